// SPDX-License-Identifier: GPL-3.0-or-later
// Click-to-painted-window times of the handlers on long texts, peak memory of
// a full run, and the time from process start to the first painted window.
//
//   window_bench                 the handler table
//   window_bench --size N        the same for one length only
//   window_bench --zoom P        the handler table of 1,000,000 characters, the window zoomed to P %
//   window_bench --startup form  prints when the window was first painted
//   window_bench --startup bare  the same for a bare window built the same way
//   window_bench --startup-compare  median start-to-paint of both, from process start
//   window_bench --keystrokes    the keystroke times only
//   window_bench --reader        the screen reader's questions only
#include "TForm1.h"
#include "WorkshopSession.h"
#include "WindowZoom.h"
#include "WorkingState.h"
#include "MemoryTuning.h"
#include "PeakMemory.h"
#include "Dialogs.h"
#include "BitBtn.h"
#include "Memo.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <random>
#include <string>
#include <vector>

namespace {

double MonotonicMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Words of letters, umlauts and digits with blanks and line breaks, as a
// teacher's text would be: length characters, a line break counting two.
QString SampleText(int length)
{
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzäöüßABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,");
    std::mt19937 random(static_cast<unsigned>(length));
    QString text;
    text.reserve(length);
    int counted = 0;
    while (counted < length) {
        const int word = 1 + static_cast<int>(random() % 10);
        for (int i = 0; i < word && counted < length; ++i, ++counted)
            text += letters[static_cast<qsizetype>(random() % letters.size())];
        if (counted + 2 <= length && random() % 12 == 0) {
            text += u'\n';
            counted += 2;
        } else if (counted < length) {
            text += u' ';
            ++counted;
        }
    }
    return text;
}

// Runs an action, lets the queued work of the event loop run and paints the
// window, in milliseconds.
template <typename Action>
double TimeToPainted(TForm1& form, Action action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    QCoreApplication::processEvents();
    form.repaint();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double TimeClick(TForm1& form, const char* button)
{
    return TimeToPainted(form, [&] { form.findChild<BitBtn*>(QString::fromLatin1(button))->click(); });
}

// Moves the caret of the input box (or selects all of it) and paints the trace that follows it.
double TimeTrace(TForm1& form, const char* kind)
{
    auto* input = form.findChild<Memo*>(QStringLiteral("InputMemo"));
    input->setFocus();
    return TimeToPainted(form, [&] {
        if (std::string(kind) == "select-all") {
            input->SetSelection(0, input->Length());
        } else {
            const int middle = input->Length() / 2 + (input->CaretPosition() == input->Length() / 2 ? 1 : 0);
            input->SetSelection(middle, middle);
        }
    });
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}


// percent: the window's zoom; its steps are printed with "@percent" after their names.
int RunHandlerTable(const std::vector<int>& sizes, int percent = 100)
{
    Dialogs silent = CurrentDialogs();
    silent.notice = [](const QString&, const QString&) {};
    SetDialogs(silent);
    const char* steps[][2] = {{"convert", "UTFBtn"},      {"group", "SeperateBtn"}, {"block", "SeperateBtn"},
                              {"base64", "BASE64Btn"},     {"trace", nullptr},       {"trace", nullptr},
                              {"select-all", nullptr},     {"reset", "RetryBtn"},    {"clear", "DelTextBtn"}};
    std::printf("%-10s %-10s %10s\n", "chars", "step", "median ms");
    for (const int length : sizes) {
        const int runs = length >= 1'000'000 ? 3 : 7;
        std::vector<std::vector<double>> times(std::size(steps));
        const QString text = SampleText(length);
        for (int run = 0; run < runs; ++run) {
            WorkshopSession session;
            TForm1 form(session);
            form.Zoom().ApplyStep(percent); // whatever the size of the offscreen screen
            form.show();
            QApplication::setActiveWindow(&form);
            form.findChild<Memo*>(QStringLiteral("InputMemo"))->SetText(text);
            form.repaint();
            for (std::size_t step = 0; step < std::size(steps); ++step) {
                if (step + 1 == std::size(steps)) // clearing needs text in the box again
                    form.findChild<Memo*>(QStringLiteral("InputMemo"))->SetText(text);
                times[step].push_back(steps[step][1] ? TimeClick(form, steps[step][1]) : TimeTrace(form, steps[step][0]));
                if (step == 0 && form.findChild<Memo*>(QStringLiteral("UTF8HEXMemo"))->Length() == 0) {
                    std::fprintf(stderr, "the conversion of %d characters was refused\n", length);
                    return 1;
                }
            }
        }
        for (std::size_t step = 0; step < std::size(steps); ++step) {
            if (step == 5) // the second caret move joins the first
                continue;
            std::vector<double> all = times[step];
            if (step == 4)
                all.insert(all.end(), times[5].begin(), times[5].end());
            const std::string name = percent == 100 ? steps[step][0] : steps[step][0] + ("@" + std::to_string(percent));
            std::printf("%-10d %-10s %10.1f\n", length, name.c_str(), Median(all));
        }
    }
    std::printf("peak-rss-kb %ld\n", PeakResidentKb());
    return 0;
}

// Keystrokes typed into the middle of one line of 1,000,000 characters, each
// from the key to the painted window; printed under name.
void TimeKeystrokes(const QString& line, const char* name)
{
    WorkshopSession session;
    TForm1 form(session);
    form.show();
    QApplication::setActiveWindow(&form);
    auto* input = form.findChild<Memo*>(QStringLiteral("InputMemo"));
    input->SetText(line);
    input->setFocus();
    input->SetSelection(500'000, 500'000);
    form.repaint();
    std::vector<double> times;
    for (int key = 0; key < 21; ++key) {
        times.push_back(TimeToPainted(form, [&] {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
            QCoreApplication::sendEvent(input, &press);
            QCoreApplication::sendEvent(input, &release);
        }));
    }
    std::printf("%s %.2f\n", name, Median(times));
}

QString LongLine()
{
    return QStringLiteral("Base64 zerlegt jeweils drei Bytes in vier Zeichen. ").repeated(20'000).left(1'000'000);
}

void TimeKeystrokes()
{
    const QString line = LongLine();
    TimeKeystrokes(line, "keystroke-ms");
    // Characters that Qt lays out itself: a tab, an emoji on the caret's row and a combining accent.
    QString mixed = line;
    mixed[1000] = u'\t';
    mixed.replace(500'010, 2, QStringLiteral("\U0001F600"));
    mixed[999'000] = QChar(0x0301);
    TimeKeystrokes(mixed, "keystroke-mixed-ms");
}

// A screen reader's questions (the character, word, sentence, row or
// paragraph at, before and after an offset) about one line of 1,000,000
// characters, at its start, middle and end: the slowest median in
// microseconds.
void TimeReaderQueries()
{
    Memo memo;
    memo.resize(600, 400);
    memo.show();
    memo.SetText(LongLine());
    QAccessibleTextInterface* reader = QAccessible::queryAccessibleInterface(&memo)->textInterface();
    using Query = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int*, int*) const;
    const Query queries[] = {&QAccessibleTextInterface::textAtOffset, &QAccessibleTextInterface::textBeforeOffset,
                             &QAccessibleTextInterface::textAfterOffset};
    double slowest = 0;
    for (const auto boundary : {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
                                QAccessible::LineBoundary, QAccessible::ParagraphBoundary}) {
        for (const Query query : queries) {
            for (const int offset : {0, 500'000, 999'999}) {
                std::vector<double> times;
                for (int run = 0; run < 11; ++run) {
                    int start = 0;
                    int end = 0;
                    QElapsedTimer timer;
                    timer.start();
                    (reader->*query)(offset, boundary, &start, &end);
                    times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e3);
                }
                slowest = std::max(slowest, Median(times));
            }
        }
    }
    std::printf("reader-query-us %.1f\n", slowest);
}

// Paints the window once, then prints the time of that paint and quits.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            QTimer::singleShot(0, [] {
                std::printf("%.3f\n", MonotonicMs());
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool painted_ = false;
};

int RunStartup(int argc, char** argv, bool form)
{
    QApplication application(argc, argv);
    FirstPaint firstPaint;
    WorkshopSession session;
    std::unique_ptr<QMainWindow> window;
    if (form) {
        window = std::make_unique<TForm1>(session);
    } else {
        window = std::make_unique<QMainWindow>();
        window->setCentralWidget(new QLabel(QStringLiteral("BASE64")));
        window->resize(973, 813);
    }
    window->installEventFilter(&firstPaint);
    window->show();
    return application.exec();
}

// Starts this program in one of the --startup modes and returns the time from
// just before the start to the first painted window.
double StartupMs(const char* self, const char* kind)
{
    const double start = MonotonicMs();
    const std::string command = std::string(self) + " --startup " + kind + " 2>/dev/null";
    FILE* child = popen(command.c_str(), "r");
    double painted = 0;
    if (!child || std::fscanf(child, "%lf", &painted) != 1)
        std::fprintf(stderr, "start-up of %s failed\n", kind);
    if (child)
        pclose(child);
    return painted - start;
}

int CompareStartup(const char* self)
{
    std::vector<double> form;
    std::vector<double> bare;
    for (int run = 0; run < 9; ++run) {
        form.push_back(StartupMs(self, "form"));
        bare.push_back(StartupMs(self, "bare"));
    }
    std::printf("startup-form-ms %.1f\nstartup-bare-ms %.1f\n", Median(form), Median(bare));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    KeepFreedMemoryForReuse(); // as the program does
    if (argc == 3 && std::string(argv[1]) == "--startup")
        return RunStartup(argc, argv, std::string(argv[2]) == "form");
    if (argc == 2 && std::string(argv[1]) == "--startup-compare")
        return CompareStartup(argv[0]);
    if (argc == 2 && std::string(argv[1]) == "--keystrokes") {
        QApplication application(argc, argv);
        TimeKeystrokes();
        return 0;
    }
    if (argc == 2 && std::string(argv[1]) == "--reader") {
        QApplication application(argc, argv);
        TimeReaderQueries();
        return 0;
    }
    std::vector<int> sizes = {7021, 100'000, 1'000'000};
    if (argc == 3 && std::string(argv[1]) == "--size")
        sizes = {std::stoi(argv[2])};
    QApplication application(argc, argv);
    if (argc == 3 && std::string(argv[1]) == "--zoom")
        return RunHandlerTable({1'000'000}, std::stoi(argv[2]));
    const int status = RunHandlerTable(sizes);
    if (status == 0) {
        TimeKeystrokes();
        TimeReaderQueries();
    }
    return status;
}
