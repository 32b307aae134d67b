// SPDX-License-Identifier: GPL-3.0-or-later
// The whole pipeline on 1,000,000 characters in the window, under whatever
// memory the process is given. Before each step it prints "edge <step> <MB>":
// the address space in use plus what the program estimates the step needs,
// the limit from which on the step should be done. Then each step prints
// "done", "refused: <notice>" or "error: <error box>"; after a step that is
// not done the run stops, and the program must end normally.
#include "FormHarness.h"
#include "MemoryHeadroom.h"
#include "MemoryTuning.h"
#include "PeakMemory.h"
#include "ReplacedDialogs.h"
#include "Stages.h"

#include <QApplication>

#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace {

constexpr std::uint64_t kMegabyte = 1024 * 1024;

std::uint64_t AddressSpaceInUse()
{
    std::ifstream statm("/proc/self/statm");
    std::uint64_t pages = 0;
    statm >> pages;
    return pages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

// The characters a step would put on display, as the window reckons them.
std::uint64_t CharactersShownBy(const FormHarness& h, const std::string& step, std::uint64_t inputLength)
{
    if (step == "convert")
        return CharactersShownByConversion(inputLength);
    return step == "toggle" ? CharactersShownByToggle(h.state) : CharactersShownByBase64Stage(h.state);
}

} // namespace

int main(int argc, char** argv)
{
    KeepFreedMemoryForReuse(); // as the program does
    QApplication application(argc, argv);
    QString error;
    const ReplacedDialogs recordedErrors([&error](Dialogs& dialogs) {
        dialogs.handlerError
            = [&error](const std::exception& exception) { error = QString::fromLocal8Bit(exception.what()); };
    });
    FormHarness h;
    // Words of one long line, the hardest text to lay out; one byte a character.
    const QString input
        = QStringLiteral("Base64 zerlegt jeweils drei Bytes in vier Zeichen. ").repeated(20'000).left(1'000'000);
    h.SetInput(input);

    for (const std::string step : {"convert", "toggle", "base64"}) {
        const std::uint64_t edge = AddressSpaceInUse() + MemoryNeededToShow(CharactersShownBy(h, step, input.size()));
        std::printf("edge %s %llu\n", step.c_str(), static_cast<unsigned long long>(edge / kMegabyte));
        const qsizetype notices = h.notices.size();
        error.clear();
        h.Run(QString::fromStdString(step));
        QString outcome = QStringLiteral("done");
        if (!error.isEmpty())
            outcome = QStringLiteral("error: ") + error;
        else if (h.notices.size() > notices)
            outcome = QStringLiteral("refused: ") + h.notices.last().text;
        std::printf("%s: %s\n", step.c_str(), qPrintable(outcome));
        std::printf("peak after %s: %ld MB\n", step.c_str(), PeakResidentKb() / 1024);
        std::fflush(stdout);
        if (outcome != QLatin1String("done"))
            break;
    }
    std::printf("alive\n");
    return 0;
}
