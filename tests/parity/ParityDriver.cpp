// SPDX-License-Identifier: GPL-3.0-or-later
// The learner sequences of sequences.json through the desktop window, each
// on a fresh window: after the start and after every step, what the learner
// then sees and hears, one JSON line per sequence. The page's test runs the
// same sequences in the browser and holds the two to each other.
//   parity_driver sequences.json
#include "Announce.h"
#include "BitBtn.h"
#include "ExerciseWindow.h"
#include "FormHarness.h"
#include "Memo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <cstdio>

namespace {

// Replays a learner's steps, written as strings such as "caret:Bits:3" or "ex:type:Bits:0100", on
// real widgets through focus changes, key and mouse events and direct calls, and records the
// outcome as JSON. main builds one Driver per sequence. Run sends a step to the workshop or the
// exercise branch and lets queued events finish, then Snapshot reads the widgets. Snapshot also
// takes the notices and announcements gathered since the one before, so the two calls must
// alternate for each step to be credited with its own.
const QStringList kBoxes
    = {QStringLiteral("InputMemo"), QStringLiteral("UTF8HEXMemo"), QStringLiteral("UTF8BitstreamMemo"),
       QStringLiteral("BASE64BitstreamMemo"), QStringLiteral("BASE64Memo")};
// The position in this list is cast to Stage and back, so the order must be that of the enum's
// values.
const QStringList kStageNames = {QStringLiteral("Values"),       QStringLiteral("HexCodes"), QStringLiteral("Bits"),
                                 QStringLiteral("SixBitGroups"), QStringLiteral("Base64"),   QStringLiteral("Text")};
// Also read by position: "Decode" is 1, which gives both the radio button "DirectionRadio1" and
// the enum value to compare with.
const QStringList kDirections = {QStringLiteral("Encode"), QStringLiteral("Decode")};
const QStringList kCharsets = {QStringLiteral("Windows1252"), QStringLiteral("Utf8")};

// Stops the run on an unknown name, because the -1 of indexOf would otherwise be cast to a Stage
// that does not exist.
Stage StageNamed(const QString& name)
{
    const qsizetype index = kStageNames.indexOf(name);
    if (index < 0)
        qFatal("no stage %s", qPrintable(name));
    return static_cast<Stage>(index);
}

// There are six stage names but five boxes, so a stage's own number cannot index kBoxes; BoxIndex
// does the mapping.
QString BoxOf(Stage stage)
{
    return kBoxes[static_cast<qsizetype>(BoxIndex(stage))];
}

// The queued work of a step (the trace's update) done, as the event loop does it.
void Settle()
{
    // Several turns, since an event handled in one turn may queue work that only a later one
    // reaches.
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
}

// Owns the window of one sequence and what was heard from it. Installing the observer makes it
// process-wide state, so drivers must not overlap in time except strictly nested.
class Driver {
public:
    explicit Driver(bool exercises)
        : exercises_(exercises)
    {
        // An empty announcement says nothing (it has a screen reader forget the last): not heard.
        observer_ = SetAnnouncementObserver([this](QWidget*, const QString& text) {
            // Installed after h_ is built, so nothing announced while the window is constructed
            // counts as spoken.
            if (!text.isEmpty())
                spoken_.append(text);
        });
        // Focus and key steps rely on QApplication::focusWidget(), which needs an active window.
        QApplication::setActiveWindow(&h_.form);
    }
    // The observer captures this, and spoken_ is destroyed before h_. It must therefore be
    // replaced here, before the members go, or an announcement during the window's teardown would
    // reach a dead list.
    ~Driver() { SetAnnouncementObserver(observer_); }

    void Run(const QString& step)
    {
        // The prefix is cut off first: "ex:type:Bits:01" reaches RunExercise as "type:Bits:01".
        if (step.startsWith(QLatin1String("ex:")))
            RunExercise(step.mid(3));
        else
            RunWorkshop(step);
        Settle();
    }

    // Not repeatable: a second call without a step between them returns empty "notices" and
    // "spoken" lists.
    QJsonObject Snapshot()
    {
        QJsonObject shown{{QStringLiteral("workshop"), Workshop()}};
        // The key is there only if the sequence has an exercise step, and then in all its
        // snapshots, including the first.
        if (exercises_)
            shown[QStringLiteral("exercises")] = Exercises();
        QJsonArray notices;
        // The harness keeps its whole list of notices, so the ones already reported are skipped:
        // with 2 seen and 3 present, mid(2) leaves the third.
        for (const FormHarness::Notice& notice : std::as_const(h_.notices).mid(noticesSeen_))
            notices.append(
                QJsonObject{{QStringLiteral("text"), notice.text}, {QStringLiteral("caption"), notice.caption}});
        noticesSeen_ = h_.notices.size();
        shown[QStringLiteral("notices")] = notices;
        // The exchange hands over the announcements and leaves spoken_ empty for the next step.
        shown[QStringLiteral("spoken")] = QJsonArray::fromStringList(std::exchange(spoken_, {}));
        QWidget* focused = QApplication::focusWidget();
        // No widget may have the focus; that is recorded as an empty name.
        shown[QStringLiteral("focus")] = focused ? FocusName(focused) : QString();
        return shown;
    }

private:
    Memo* Box(Stage stage) const { return h_.MemoNamed(BoxOf(stage)); }

    void RunWorkshop(const QString& step)
    {
        // Everything after the first colon, so "type:a:b" enters "a:b".
        const QString argument = step.section(u':', 1);
        // The prefixes decide, and a step that matches none goes to the harness unchanged, such as
        // "convert". "key:" takes an optional stage: "key:HexCodes:4" types 4 into that box,
        // "key:abc" types into the input box. As colons are counted there, its text cannot contain
        // one. For "caret:" the fourth part is missing and becomes 0, which PlaceCaret ignores.
        if (step.startsWith(QLatin1String("type:")))
            h_.SetInput(argument);
        else if (step.startsWith(QLatin1String("key:")))
            TypeInto(step.count(u':') == 2 ? StageNamed(step.section(u':', 1, 1)) : Stage::Text,
                     step.section(u':', -1));
        else if (step.startsWith(QLatin1String("caret:")) || step.startsWith(QLatin1String("select:")))
            PlaceCaret(step.section(u':', 0, 0) == QLatin1String("select"), StageNamed(step.section(u':', 1, 1)),
                       step.section(u':', 2, 2).toInt(), step.section(u':', 3, 3).toInt());
        else if (step.startsWith(QLatin1String("charset:")))
            h_.form.findChild<QRadioButton*>(QStringLiteral("CharsetRadio") + argument)->setChecked(true);
        else if (step.startsWith(QLatin1String("focus:")))
            h_.form.findChild<QWidget*>(argument)->setFocus();
        else if (step == QLatin1String("press:Enter") || step == QLatin1String("press:Escape"))
            QTest::keyClick(QApplication::focusWidget(),
                            step.endsWith(QLatin1String("Enter")) ? Qt::Key_Return : Qt::Key_Escape);
        else if (step.startsWith(QLatin1String("F8:")) || step.startsWith(QLatin1String("ShiftF8:")))
            QTest::keyClick(Box(StageNamed(argument)), Qt::Key_F8,
                            step.startsWith(QLatin1String("Shift")) ? Qt::ShiftModifier : Qt::NoModifier);
        else
            h_.Run(step);
    }

    // Typed into a box: the input box at its end, a result box where its caret is.
    void TypeInto(Stage stage, const QString& text)
    {
        Memo* box = Box(stage);
        box->setFocus();
        // Work queued by the focus change is done before any key arrives, so it cannot move the
        // caret between keys.
        Settle();
        // A result box gets no End key: an earlier "caret:" step may have chosen the place where
        // the text belongs.
        if (stage == Stage::Text) {
            QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
            Settle();
        }
        QTest::keyClicks(box, text);
    }

    // The caret as a learner puts it: into the box, to its start, then by
    // the arrow keys, each a turn of the event loop of its own.
    void PlaceCaret(bool select, Stage stage, int position, int end)
    {
        Memo* box = Box(stage);
        box->setFocus();
        Settle();
        const auto press = [box](Qt::Key key, Qt::KeyboardModifiers modifiers) {
            QTest::keyClick(box, key, modifiers);
            Settle();
        };
        // A known starting point, so that the count of Right presses equals the position wherever
        // the caret was before.
        press(Qt::Key_Home, Qt::ControlModifier);
        for (int step = 0; step < position; ++step)
            press(Qt::Key_Right, Qt::NoModifier);
        // end is a position, not a length: "select:Bits:2:5" presses Right twice, then Shift+Right
        // three times. With end at or before position nothing is selected.
        for (int step = position; select && step < end; ++step)
            press(Qt::Key_Right, Qt::ShiftModifier);
    }

    // Reached only in sequences with an exercise step; the callers outside RunExercise check
    // exercises_ first.
    ExerciseWindow& Window() { return h_.form.ExercisesWindow(); }

    void RunExercise(const QString& step)
    {
        const QString argument = step.section(u':', 1, 1);
        if (step == QLatin1String("open")) {
            Window().ShowWindow();
            // Makes later focus changes and "enter" act on this window instead of the main one.
            QApplication::setActiveWindow(&Window());
        } else if (step.startsWith(QLatin1String("type:"))) {
            QLineEdit* field = Window().Field(StageNamed(argument));
            field->setFocus();
            // Typing then replaces the old answer. With an empty text no key is sent, so the old
            // answer stays, selected.
            field->selectAll();
            // From the third part on, so colons in the answer are kept.
            QTest::keyClicks(field, step.section(u':', 2));
        } else if (step == QLatin1String("enter")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else if (step == QLatin1String("check")) {
            QTest::mouseClick(Window().findChild<QAbstractButton*>(QStringLiteral("CheckBtn")), Qt::LeftButton);
        } else if (step == QLatin1String("solution")) {
            QTest::mouseClick(Window().findChild<QAbstractButton*>(QStringLiteral("SolutionBtn")), Qt::LeftButton);
        } else if (step == QLatin1String("new")) {
            QTest::mouseClick(Window().findChild<QAbstractButton*>(QStringLiteral("NextTaskBtn")), Qt::LeftButton);
        } else if (step == QLatin1String("repeat")) {
            Window().RepeatFeedback();
        } else if (step.startsWith(QLatin1String("direction:"))) {
            // click() also emits clicked(), as a learner's click does; setChecked() would emit
            // only toggled(). The argument must be one of kDirections, since its position
            // completes the button's name.
            Window()
                .findChild<QRadioButton*>(QStringLiteral("DirectionRadio%1").arg(kDirections.indexOf(argument)))
                ->click();
        } else if (step.startsWith(QLatin1String("charset:"))) {
            Window()
                .findChild<QRadioButton*>(QStringLiteral("CharsetRadio%1").arg(kCharsets.indexOf(argument)))
                ->click();
        } else if (step.startsWith(QLatin1String("task:"))) {
            // The spin box limits the number to its own range, so the task shown may differ from
            // the one asked for.
            Window().findChild<QSpinBox*>(QStringLiteral("TaskNumberBox"))->setValue(argument.toInt());
        } else {
            // A misspelt step ends the run rather than passing as a step without effect.
            qFatal("unknown step %s", qPrintable(step));
        }
    }

    QJsonObject Workshop() const
    {
        QJsonObject boxes;
        QJsonObject marks;
        for (const QString& name : kBoxes) {
            const Memo* memo = h_.MemoNamed(name);
            boxes[name] = memo->Text();
            QJsonArray ranges;
            // Each mark becomes a pair [begin, end], in the order the memo lists them; a box
            // without marks gets an empty array.
            for (const Memo::Highlight& highlight : memo->Highlights())
                ranges.append(QJsonArray{highlight.begin, highlight.end});
            marks[name] = ranges;
        }
        QJsonArray panels;
        // The panels with the counts of characters, hex codes, bits, 6-bit groups and padding
        // bits, in this order.
        for (const int panel : {1, 3, 5, 7, 9})
            panels.append(h_.Panel(panel));
        // The cast gives null both for no focus and for a focused widget that is no Memo; "path"
        // is then empty.
        const auto* focusedMemo = qobject_cast<const Memo*>(QApplication::focusWidget());
        return {{QStringLiteral("boxes"), boxes},
                {QStringLiteral("characterCount"), h_.Label(QStringLiteral("CharacterCounterLbl"))->text()},
                {QStringLiteral("panels"), panels},
                {QStringLiteral("base64Length"), h_.Base64Edit()->text()},
                {QStringLiteral("percent"), h_.Label(QStringLiteral("PercentLbl"))->text()},
                {QStringLiteral("enabled"), h_.WorkingButtonsEnabled()},
                {QStringLiteral("caption"), h_.Button(QStringLiteral("SeperateBtn"))->text()},
                {QStringLiteral("marks"), marks},
                {QStringLiteral("path"), focusedMemo ? focusedMemo->Description() : QString()}};
    }

    QJsonObject Exercises()
    {
        ExerciseWindow& window = Window();
        QJsonArray fields;
        // The fields follow the order of StagesOf for the current direction, so the array's order
        // changes when the direction does.
        for (const Stage stage : StagesOf(window.CurrentDirection())) {
            QLineEdit* field = window.Field(stage);
            fields.append(QJsonObject{{QStringLiteral("stage"), kStageNames[static_cast<qsizetype>(stage)]},
                                      {QStringLiteral("label"), FieldLabel(field)},
                                      {QStringLiteral("value"), field->text()},
                                      {QStringLiteral("readOnly"), field->isReadOnly()}});
        }
        const auto text
            = [&window](const char* name) { return window.findChild<QLabel*>(QString::fromLatin1(name))->text(); };
        return {{QStringLiteral("number"), window.findChild<QSpinBox*>(QStringLiteral("TaskNumberBox"))->value()},
                {QStringLiteral("direction"), kDirections[static_cast<qsizetype>(window.CurrentDirection())]},
                {QStringLiteral("heading"), text("TaskLabel")},
                {QStringLiteral("fields"), fields},
                {QStringLiteral("feedback"), text("FeedbackLabel")},
                {QStringLiteral("solvedCount"), text("SolvedCountLabel")}};
    }

    static QString FieldLabel(const QLineEdit* field)
    {
        // The label is found through its buddy, the link that Qt also uses for a label's shortcut
        // key; a field without one gets an empty text.
        for (const QLabel* label : field->window()->findChildren<QLabel*>()) {
            if (label->buddy() == field)
                return label->text();
        }
        return QString();
    }

    // Exercise fields are named by their stage, as in "BitsField", and other widgets by their
    // object name. focused must not be null, which Snapshot has checked.
    QString FocusName(const QWidget* focused)
    {
        if (exercises_) {
            for (const QString& name : kStageNames) {
                if (Window().Field(StageNamed(name)) == focused)
                    return name + QStringLiteral("Field");
            }
        }
        return focused->objectName();
    }

    FormHarness h_;
    bool exercises_;
    QStringList spoken_;
    qsizetype noticesSeen_ = 0;
    // What SetAnnouncementObserver returned to the constructor, put back by the destructor.
    AnnouncementObserver observer_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Checked after QApplication has taken its own options out of argc, so those do not count as
    // arguments.
    if (argc != 2)
        qFatal("usage: parity_driver sequences.json");
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", argv[1]);
    for (const QJsonValue sequence : QJsonDocument::fromJson(file.readAll()).array()) {
        const QJsonArray steps = sequence[QStringLiteral("steps")].toArray();
        // Looks ahead through all steps, because the driver must know before the first snapshot
        // whether to include the exercises.
        const bool exercises = std::any_of(steps.begin(), steps.end(), [](const QJsonValue& step) {
            return step.toString().startsWith(QLatin1String("ex:"));
        });
        // Lives for one pass of the loop, so its window and observer are gone before the next
        // sequence starts.
        Driver driver(exercises);
        // The state before any step comes first: n steps give n + 1 snapshots, and snapshot i
        // shows the state after step i.
        QJsonArray snapshots{driver.Snapshot()};
        for (const QJsonValue step : steps) {
            driver.Run(step.toString());
            snapshots.append(driver.Snapshot());
        }
        const QJsonObject line{{QStringLiteral("name"), sequence[QStringLiteral("name")]},
                               {QStringLiteral("snapshots"), snapshots}};
        // Compact output has no line breaks of its own, and those inside texts are escaped, so
        // each sequence stays on one line.
        std::fputs(QJsonDocument(line).toJson(QJsonDocument::Compact).constData(), stdout);
        std::fputc('\n', stdout);
    }
    return 0;
}
