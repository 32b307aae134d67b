// SPDX-License-Identifier: GPL-3.0-or-later
// Click-to-painted-window times of the handlers on long texts, the core's
// own work for each button (its floor), peak memory of a full run, and the
// time from process start to the first painted window.
//
//   window_bench                 the handler table, its floors, the keystrokes and the screen reader
//   window_bench --size N        the handler table and its floors for one length only
//   window_bench --lines         the same for 1,000,000 characters in 100,000 pasted lines
//   window_bench --zoom P        the handler table of 1,000,000 characters, the window zoomed to P %
//   window_bench --startup form  prints when the window was first painted
//   window_bench --startup bare  the same for a bare window built the same way
//   window_bench --startup-compare  median start-to-paint of both, from process start
//   window_bench --keystrokes    the keystroke times only
//   window_bench --reader        the screen reader's questions only
#include "BitBtn.h"
#include "Dialogs.h"
#include "InputText.h"
#include "Memo.h"
#include "MemoryTuning.h"
#include "PeakMemory.h"
#include "TForm1.h"
#include "WindowZoom.h"
#include "WorkingState.h"
#include "WorkshopSession.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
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
    static const QString letters
        = QStringLiteral("abcdefghijklmnopqrstuvwxyzäöüßABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,");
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

// 1,000,000 characters in 100,000 lines of eight letters, each ending with a
// line break (which counts two), as a class list pasted in would be.
QString ManyLines()
{
    std::mt19937 random(100'000);
    QString text;
    text.reserve(900'000);
    for (int line = 0; line < 100'000; ++line) {
        for (int letter = 0; letter < 8; ++letter)
            text += QChar(u'a' + static_cast<char16_t>(random() % 26));
        text += u'\n';
    }
    return text;
}

// How the input box takes a text: written by the program, or pasted by the
// learner, the caret after it.
enum class Entry { Written, Pasted };

struct Input {
    std::string name; // as the table prints it
    QString text;
    Entry entry;
};

void Enter(TForm1& form, const Input& input)
{
    auto* memo = form.findChild<Memo*>(QStringLiteral("InputMemo"));
    if (input.entry == Entry::Written) {
        memo->SetText(input.text);
        return;
    }
    memo->Clear();
    QGuiApplication::clipboard()->setText(input.text);
    memo->setFocus();
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::sendEvent(memo, &paste);
}

// Runs an action, lets the queued work of the event loop run and paints the
// window, in milliseconds.
template <typename Action> double TimeToPainted(TForm1& form, Action action)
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

constexpr const char* kSteps[][2] = {{"convert", "UTFBtn"},   {"group", "SeperateBtn"}, {"block", "SeperateBtn"},
                                     {"base64", "BASE64Btn"}, {"trace", nullptr},       {"trace", nullptr},
                                     {"select-all", nullptr}, {"reset", "RetryBtn"},    {"clear", "DelTextBtn"}};

void SilenceNotices()
{
    Dialogs silent = CurrentDialogs();
    silent.notice = [](const QString&, const QString&) {};
    SetDialogs(silent);
}

// Every step once on a fresh window, at percent, each time added to times;
// false if the conversion was refused.
bool TimeSteps(const Input& input, int percent, std::vector<std::vector<double>>& times)
{
    WorkshopSession session;
    TForm1 form(session);
    form.Zoom().ApplyStep(percent); // whatever the size of the offscreen screen
    form.show();
    QApplication::setActiveWindow(&form);
    Enter(form, input);
    form.repaint();
    for (std::size_t step = 0; step < std::size(kSteps); ++step) {
        if (step + 1 == std::size(kSteps)) // clearing needs text in the box again
            Enter(form, input);
        times[step].push_back(kSteps[step][1] ? TimeClick(form, kSteps[step][1]) : TimeTrace(form, kSteps[step][0]));
        if (step == 0 && form.findChild<Memo*>(QStringLiteral("UTF8HEXMemo"))->Length() == 0)
            return false;
    }
    return true;
}

// The median of each step, the two caret moves as one; steps printed with
// "@percent" after their names where the window is zoomed.
void PrintSteps(const std::string& name, int percent, const std::vector<std::vector<double>>& times)
{
    for (std::size_t step = 0; step < std::size(kSteps); ++step) {
        if (step == 5) // the second caret move joins the first
            continue;
        std::vector<double> all = times[step];
        if (step == 4)
            all.insert(all.end(), times[5].begin(), times[5].end());
        char label[32];
        std::snprintf(label, sizeof label, percent == 100 ? "%s" : "%s@%d", kSteps[step][0], percent);
        std::printf("%-10s %-10s %10.1f\n", name.c_str(), label, Median(all));
    }
}

// The core's own work for each button, as the window asks for it: the
// floor that no window can go below. Printed as "floor", the input's name,
// the step and its median.
void PrintFloors(const Input& input, int runs)
{
    const InputBytes bytes = ReadInputText(input.text.toStdString());
    std::vector<double> convert, group, block, base64;
    for (int run = 0; run < runs; ++run) {
        WorkshopSession session;
        const auto timed = [](auto operation) {
            QElapsedTimer timer;
            timer.start();
            operation();
            return static_cast<double>(timer.nsecsElapsed()) / 1e6;
        };
        convert.push_back(timed([&] { session.Convert(bytes); }));
        group.push_back(timed([&] { session.ToggleSeparators(); }));
        block.push_back(timed([&] { session.ToggleSeparators(); }));
        base64.push_back(timed([&] { session.EncodeBase64(); }));
    }
    for (const auto& [step, times] : {std::pair{"convert", &convert}, std::pair{"group", &group},
                                      std::pair{"block", &block}, std::pair{"base64", &base64}})
        std::printf("floor %-10s %-10s %10.2f\n", input.name.c_str(), step, Median(*times));
}

// percent: the window's zoom.
int RunHandlerTable(const std::vector<Input>& inputs, int percent = 100)
{
    SilenceNotices();
    std::printf("%-10s %-10s %10s\n", "chars", "step", "median ms");
    for (const Input& input : inputs) {
        const int runs = input.text.size() >= 500'000 ? 3 : 7;
        std::vector<std::vector<double>> times(std::size(kSteps));
        for (int run = 0; run < runs; ++run) {
            if (!TimeSteps(input, percent, times)) {
                std::fprintf(stderr, "the conversion of %s characters was refused\n", input.name.c_str());
                return 1;
            }
        }
        PrintSteps(input.name, percent, times);
        if (percent == 100)
            PrintFloors(input, 2 * runs + 1);
    }
    std::printf("peak-rss-kb %ld\n", PeakResidentKb());
    return 0;
}

Input Sample(int length)
{
    return {std::to_string(length), SampleText(length), Entry::Written};
}

Input PastedLines()
{
    return {"lines", ManyLines(), Entry::Pasted};
}

// Keystrokes typed at caret (-1: where the entry leaves it) into input,
// each from the key to the painted window; printed under name.
void TimeKeystrokes(const Input& input, int caret, const char* name)
{
    WorkshopSession session;
    TForm1 form(session);
    form.show();
    QApplication::setActiveWindow(&form);
    Enter(form, input);
    auto* memo = form.findChild<Memo*>(QStringLiteral("InputMemo"));
    memo->setFocus();
    if (caret >= 0)
        memo->SetSelection(caret, caret);
    form.repaint();
    std::vector<double> times;
    for (int key = 0; key < 21; ++key) {
        times.push_back(TimeToPainted(form, [&] {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
            QCoreApplication::sendEvent(memo, &press);
            QCoreApplication::sendEvent(memo, &release);
        }));
    }
    std::printf("%s %.2f\n", name, Median(times));
}

QString LongLine()
{
    return QStringLiteral("Base64 zerlegt jeweils drei Bytes in vier Zeichen. ").repeated(20'000).left(1'000'000);
}

// In the middle of one line of 1,000,000 characters, and after 100,000 pasted lines.
void TimeKeystrokes()
{
    const QString line = LongLine();
    TimeKeystrokes({"line", line, Entry::Written}, 500'000, "keystroke-ms");
    // Characters that Qt lays out itself: a tab, an emoji on the caret's row and a combining accent.
    QString mixed = line;
    mixed[1000] = u'\t';
    mixed.replace(500'010, 2, QStringLiteral("\U0001F600"));
    mixed[999'000] = QChar(0x0301);
    TimeKeystrokes({"mixed", mixed, Entry::Written}, 500'000, "keystroke-mixed-ms");
    TimeKeystrokes(PastedLines(), -1, "keystroke-lines-ms");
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
    QApplication application(argc, argv);
    if (argc == 3 && std::string(argv[1]) == "--zoom")
        return RunHandlerTable({Sample(1'000'000)}, std::stoi(argv[2]));
    if (argc == 3 && std::string(argv[1]) == "--size")
        return RunHandlerTable({Sample(std::stoi(argv[2]))});
    if (argc == 2 && std::string(argv[1]) == "--lines")
        return RunHandlerTable({PastedLines()});
    const int status = RunHandlerTable({Sample(7021), Sample(100'000), Sample(1'000'000), PastedLines()});
    if (status == 0) {
        TimeKeystrokes();
        TimeReaderQueries();
    }
    return status;
}
