// SPDX-License-Identifier: GPL-3.0-or-later
// The whole pipeline on 1,000,000 characters in the window, under whatever
// memory the process is given: each step prints "done", "refused: <notice>"
// or "error: <error box>", and the program must end normally after them.
#include "FormHarness.h"
#include "HandlerErrors.h"
#include "MemoryTuning.h"
#include "PeakMemory.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    KeepFreedMemoryForReuse(); // as the program does
    QApplication application(argc, argv);
    QString error;
    SetHandlerErrorSink([&error](const std::exception& exception) { error = QString::fromLocal8Bit(exception.what()); });
    FormHarness h;
    // Words of one long line, the hardest text to lay out.
    h.SetInput(QStringLiteral("Base64 zerlegt jeweils drei Bytes in vier Zeichen. ").repeated(20'000).left(1'000'000));

    for (const char* step : {"convert", "toggle", "base64"}) {
        const qsizetype notices = h.notices.size();
        error.clear();
        h.Run(QString::fromLatin1(step));
        QString outcome = QStringLiteral("done");
        if (!error.isEmpty())
            outcome = QStringLiteral("error: ") + error;
        else if (h.notices.size() > notices)
            outcome = QStringLiteral("refused: ") + h.notices.last().text;
        std::printf("%s: %s\n", step, qPrintable(outcome));
        std::printf("peak after %s: %ld MB\n", step, PeakResidentKb() / 1024);
        std::fflush(stdout);
    }
    std::printf("alive\n");
    return 0;
}
