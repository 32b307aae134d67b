// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads of a line edit, beside what it reads of Qt's own
// plain text edit holding the same line: every character, word, sentence and
// line at every offset, and the whole text as one run of attributes. Qt 6.4's
// own line edit searches some words for ever and reports empty runs.
#include "LineEditAccessible.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>

Q_DECLARE_METATYPE(QAccessible::TextBoundaryType)

namespace {

// Null when the widget has no accessible interface or that one has no text; the tests check for it
// before they ask.
QAccessibleTextInterface* TextOf(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->textInterface() : nullptr;
}

// What a text interface answers at an offset, as one comparable text.
using Ask = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int*, int*) const;
// Range and text go into one string, such as 0-3 "Man", so one comparison covers all three. The -1
// shows where a call left start or end untouched.
QString Answer(QAccessibleTextInterface* text, Ask ask, int offset, QAccessible::TextBoundaryType type)
{
    int start = -1;
    int end = -1;
    const QString found = (text->*ask)(offset, type, &start, &end);
    return QStringLiteral("%1-%2 \"%3\"").arg(start).arg(end).arg(found);
}

} // namespace

// No expected answer is written down for boundaries and selections: a line edit and a plain text
// edit get the same text and caret, both are asked the same through QAccessibleTextInterface, and
// the plain text edit's answer counts. A text or selection to be covered is therefore just one
// more row of data. The run of attributes and the password field are checked against fixed values.
class LineEditAccessibleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyBoundaryAsQtsTextEditTellsIt_data();
    void everyBoundaryAsQtsTextEditTellsIt();
    void theWholeTextIsOneRun();
    void selectionsAsQtsTextEditTellsAndTakesThem_data();
    void selectionsAsQtsTextEditTellsAndTakesThem();
    void passwordsKeepQtsOwn();
};

void LineEditAccessibleTest::initTestCase()
{
    // Must come before a line edit is first asked for its interface, as Qt keeps the one it has
    // made for an object.
    InstallLineEditAccessibility();
}

void LineEditAccessibleTest::everyBoundaryAsQtsTextEditTellsIt_data()
{
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("a word") << "Man";
    QTest::newRow("after a low quotation mark") << "„Das";
    QTest::newRow("hex codes") << "41 72 6D";
    // Blanks at both ends give word boundaries that no word touches, at offset 0 and at the end.
    QTest::newRow("bits, blanks at both ends") << " 01000001 0111 ";
    QTest::newRow("sentences") << "Kodiere „Arm“ in Base64. Dekodiere „RWk=“!";
    // With no text, only the offsets -2, -1 and 0 are asked.
    QTest::newRow("empty") << "";
    // clang-format on
}

void LineEditAccessibleTest::everyBoundaryAsQtsTextEditTellsIt()
{
    QFETCH(QString, text);
    QLineEdit line(text);
    QPlainTextEdit oracle(text);
    // The text edit tells lines as they are laid out, so a wrapped text would have several where
    // the line edit has one.
    oracle.resize(2000, 200); // one row
    line.setCursorPosition(1);
    QTextCursor caret = oracle.textCursor();
    // The line edit limits its caret to the text by itself; for the cursor it is done here, as the
    // empty text has no position 1.
    caret.setPosition(std::min<int>(1, static_cast<int>(text.size())));
    oracle.setTextCursor(caret);
    QAccessibleTextInterface* answer = TextOf(&line);
    QAccessibleTextInterface* expected = TextOf(&oracle);
    QVERIFY(answer && expected);
    QCOMPARE(answer->characterCount(), expected->characterCount());
    QCOMPARE(answer->text(0, answer->characterCount()), text);

    QStringList differing;
    for (const auto type : {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
                            QAccessible::LineBoundary, QAccessible::ParagraphBoundary}) {
        // Accessibility reads -2 as the caret and -1 as the end of the text, which is why both
        // carets were set alike. The last offset lies behind the last character, where a reader
        // also asks.
        for (int offset = -2; offset <= text.size(); ++offset) {
            for (const auto& [name, ask] : {std::pair{"at", &QAccessibleTextInterface::textAtOffset},
                                            {"before", &QAccessibleTextInterface::textBeforeOffset},
                                            {"after", &QAccessibleTextInterface::textAfterOffset}}) {
                const QString got = Answer(answer, ask, offset, type);
                const QString want = Answer(expected, ask, offset, type);
                // Differences are gathered, not checked one by one, so a failure lists every
                // offset and boundary at once.
                if (got != want)
                    differing << QStringLiteral("%1 %2 boundary %3: %4, Qt's text edit %5")
                                     .arg(QString::fromLatin1(name))
                                     .arg(offset)
                                     .arg(type)
                                     .arg(got, want);
            }
        }
    }
    QVERIFY2(differing.isEmpty(), qPrintable(differing.join(u'\n')));
}

// A reader builds what it says from the runs; an empty run loses a character.
void LineEditAccessibleTest::theWholeTextIsOneRun()
{
    QLineEdit line(QStringLiteral("41 72 6D"));
    QAccessibleTextInterface* text = TextOf(&line);
    QVERIFY(text);
    // Every one of the eight characters must report the same run, 0 to 8. The -1 makes a call that
    // sets nothing fail.
    for (int offset = 0; offset < 8; ++offset) {
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, 8);
    }
}

void LineEditAccessibleTest::selectionsAsQtsTextEditTellsAndTakesThem_data()
{
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");

    QTest::newRow("none") << 4 << 4;
    QTest::newRow("forward") << 3 << 8;
    // Covers the same characters as the row above, "t RWk", but the caret stands at 3 and not at
    // 8.
    QTest::newRow("backward") << 8 << 3;
    QTest::newRow("the whole line") << 0 << 11;
}

// A selection the learner made, as a screen reader reads it, and one a screen
// reader sets, as the line then has it: each as in Qt's own text edit.
void LineEditAccessibleTest::selectionsAsQtsTextEditTellsAndTakesThem()
{
    QFETCH(int, anchor);
    QFETCH(int, position);
    const QString line = QStringLiteral("QXJt RWk= x");
    QLineEdit edit(line);
    QPlainTextEdit model(line);
    edit.setCursorPosition(anchor);
    // A negative length selects backwards: from 8 to 3 it is -5, and the caret ends at 3. With
    // nothing to select, the caret set above is enough.
    if (position != anchor)
        edit.setSelection(anchor, position - anchor);
    QTextCursor cursor = model.textCursor();
    // The first call moves anchor and caret together, the second only the caret, so the selection
    // has the same direction as in the line edit.
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    model.setTextCursor(cursor);
    QAccessibleTextInterface* text = TextOf(&edit);
    QAccessibleTextInterface* oracle = TextOf(&model);
    QVERIFY(text && oracle);

    QCOMPARE(text->selectionCount(), oracle->selectionCount());
    QCOMPARE(text->cursorPosition(), oracle->cursorPosition());
    const auto selected = [](QAccessibleTextInterface* of) {
        int start = -1;
        int end = -1;
        of->selection(0, &start, &end);
        return QPair<int, int>(start, end);
    };
    // The range of selection 0 is compared only where there is one.
    if (oracle->selectionCount() > 0)
        QCOMPARE(selected(text), selected(oracle));

    // The end is left out: 2 to 6 selects "Jt R". Both widgets go through the same three calls, so
    // each starts from what the one before left.
    text->setSelection(0, 2, 6);
    oracle->setSelection(0, 2, 6);
    QCOMPARE(edit.selectedText(), model.textCursor().selectedText());
    text->removeSelection(0);
    oracle->removeSelection(0);
    QCOMPARE(edit.hasSelectedText(), model.textCursor().hasSelection());
    // Added after the removal, so it is the only selection: 5 to 9, "RWk=".
    text->addSelection(5, 9);
    oracle->addSelection(5, 9);
    QCOMPARE(edit.selectedText(), model.textCursor().selectedText());
}

void LineEditAccessibleTest::passwordsKeepQtsOwn()
{
    QLineEdit secret(QStringLiteral("geheim"));
    // Set before the interface is first asked for, so the field is already a password field when
    // Qt makes it.
    secret.setEchoMode(QLineEdit::Password);
    QAccessibleTextInterface* text = TextOf(&secret);
    QVERIFY(text);
    QVERIFY(!text->text(0, text->characterCount()).contains(QStringLiteral("geheim")));
}

// Makes the QApplication the widgets need and runs the slots. The moc file comes after it because
// a class with Q_OBJECT in a .cpp needs its meta-object code in the same file.
QTEST_MAIN(LineEditAccessibleTest)

#include "LineEditAccessibleTest.moc"
