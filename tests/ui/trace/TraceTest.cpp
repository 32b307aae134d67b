// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormHarness.h"

#include "BitBtn.h"
#include "Memo.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QToolTip>

namespace {

// Drives a real window through the harness and checks that a caret, a selection, an F8 press or a
// hover in one text box marks the matching items in the others, along the path from character to
// hex code, bits, 6-bit groups and Base64. A test runs the form's actions, places the caret and
// then reads the highlights, the tooltip or the accessible description. The trace follows the
// caret in a later turn of the event loop, so tests poll for it with the QTRY macros before they
// make one-off checks. The order of these names matters: rows list their expected texts in it. The
// order of actions matters too, since grouping before or after encoding decides whether the bit
// box shows the padding.
const char* const kMemos[] = {"InputMemo", "UTF8HEXMemo", "UTF8BitstreamMemo", "BASE64BitstreamMemo", "BASE64Memo"};

// The text from the first to the last highlighted character of a memo.
QString Highlighted(Memo* memo)
{
    const QList<Memo::Highlight>& highlights = memo->Highlights();
    if (highlights.isEmpty())
        return QString();
    // Starts above any real position so that the first highlight sets it. The highlights need not
    // come in text order, as both ends are searched for.
    int begin = INT_MAX;
    int end = 0;
    for (const Memo::Highlight& highlight : highlights) {
        begin = std::min(begin, highlight.begin);
        end = std::max(end, highlight.end);
    }
    // The end is exclusive, and whatever lies between two highlights comes along. Marks on groups
    // 2 and 3 of "010000 010100 001000" span 7 to 20 and read "010100 001000", blank included.
    return memo->TextBetween(begin, end);
}

QString Selected(Memo* memo)
{
    // The learner's own selection, which is kept apart from the highlights the trace lays over a
    // box.
    return memo->TextBetween(memo->SelectionStart(), memo->SelectionEnd());
}

int HighlightStart(Memo* memo)
{
    const QList<Memo::Highlight>& highlights = memo->Highlights();
    // -1 stands for no trace, so a change from nothing to a mark at position 0 still counts as a
    // change.
    return highlights.isEmpty() ? -1 : highlights.first().begin;
}

// Puts the caret (or selects from anchor to position) in a memo that has the focus.
void PlaceCaret(Memo* memo, int position, int anchor = -1)
{
    memo->setFocus();
    // Without an anchor both ends fall on the position, which is a bare caret. An anchor beyond
    // the position makes a selection drawn backwards.
    memo->SetSelection(anchor < 0 ? position : anchor, position);
}

// Everything but the overlay: texts, carets, the focused memo's scroll position, captions, panels,
// flags, the working state.
QStringList WindowState(FormHarness& h)
{
    QStringList values;
    for (const char* name : kMemos) {
        Memo* memo = h.MemoNamed(QString::fromLatin1(name));
        // Anchor and caret are both recorded, so a selection that kept its text but turned its
        // direction round would show as a difference.
        values << memo->Text() << QString::number(memo->AnchorPosition()) << QString::number(memo->CaretPosition());
        if (memo->hasFocus()) // the overlay scrolls only the other memos
            values << QString::number(memo->verticalScrollBar()->value());
    }
    for (int panel = 0; panel < 10; ++panel)
        values << h.Panel(panel);
    // Some widget must have the focus here, because focusWidget() is null otherwise and its name
    // is read straight away. PlaceCaret() sees to that before the state is taken.
    values << h.Value(QStringLiteral("caption")) << h.WorkingButtonsEnabled() << h.Value(QStringLiteral("PercentLbl"))
           << h.Value(QStringLiteral("CharacterCounterLbl")) << h.Base64Edit()->text()
           << QApplication::focusWidget()->objectName();
    const WorkingState& s = h.state;
    values << QString::fromStdString(s.HexString + s.BitString + s.Base64String)
           << QStringLiteral("%1 %2 %3 %4 %5 %6")
                  .arg(s.InputCharCount)
                  .arg(s.CurrentCharCode)
                  .arg(s.WorkLength)
                  .arg(s.PaddingBitCount)
                  .arg(s.GroupCount)
                  .arg(s.RatioPercent);
    return values;
}

// Undoes the sRGB curve of each channel, then weighs the three by how bright the eye sees them:
// black gives 0, white gives 1.
double RelativeLuminance(QColor colour)
{
    const auto channel
        = [](double value) { return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

// The ratio runs from 1 for equal colours to 1.05 / 0.05 = 21 for black and white. The lighter
// colour is put on top, so the order of the arguments does not matter.
double Contrast(QColor a, QColor b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour at the top edge of the character cell at a position, as painted.
QColor PaintedAt(Memo* memo, int position)
{
    // Samples one pixel below the cell's top edge at its middle, to read the background there
    // rather than the strokes of the letter.
    const QRect cell = memo->CharacterRect(position);
    const QImage image = memo->viewport()->grab().toImage();
    const qreal scale = image.devicePixelRatio(); // 1.5 at 144 dpi
    // The cell is in logical units, while the grabbed image counts device pixels. At scale 1.5 a
    // cell with its centre at x 10 and its top at 20 is read at (15, 31.5), rounded to (15, 32).
    return image.pixelColor(QPointF(cell.center().x() * scale, (cell.top() + 1) * scale).toPoint());
}

} // namespace

// Qt Test runs the private slots as tests. A slot with a partner ending in _data runs once per row
// of that table, so a new test has to be declared here as a slot to run at all.
class TraceTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void caretsAndSelectionsTraceTheirItems_data();
    void caretsAndSelectionsTraceTheirItems();
    void longPathsListEightItems_data();
    void longPathsListEightItems();
    void onlyTheStagesShownSoFarTakePart();
    void anEditedMemoDropsOut();
    void theResetClearsEveryTrace();
    void theOverlayChangesNothingElse();
    void theTraceIsDrawnOverAnOldSelection_data();
    void theTraceIsDrawnOverAnOldSelection();
    void f8StepsThroughBlocksOfThreeBytes();
    void f8WalksEveryBoxWhateverTheLineBreaks_data();
    void f8WalksEveryBoxWhateverTheLineBreaks();
    void theOtherMemosScrollToTheTrace();
    void hoveringAnItemNamesItsPath();
    void hoveringEveryItemNamesItsExactPath_data();
    void hoveringEveryItemNamesItsExactPath();
    void aBase64CharacterTracesItsSixBits_data();
    void aBase64CharacterTracesItsSixBits();
    void everyByteTracesBackToItsCharacter_data();
    void everyByteTracesBackToItsCharacter();
    void highlightsAndSelectionsAreReadable_data();
    void highlightsAndSelectionsAreReadable();

private:
    // Replaced by init() before every row, so a box fetched through Box() must not be kept from
    // one row to the next.
    std::unique_ptr<FormHarness> h;
    Memo* Box(const char* name) const { return h->MemoNamed(QString::fromLatin1(name)); }
    void RunAB();
    void RunWithPaddingShown(const QString& input);
};

// Qt Test calls this before each test and each data row, so no row sees the text or the trace of
// another. If a check in here fails, the test itself is not run.
void TraceTest::init()
{
    h = std::make_unique<FormHarness>();
    QApplication::setActiveWindow(&h->form);
    // Focus and key presses need an active window, and activation is up to the window system,
    // hence the wait.
    QVERIFY(QTest::qWaitForWindowActive(&h->form));
}

// Groups before it encodes: the bit box then reads "01000001 01000010" without the two padding
// bits, while the 6-bit groups already hold them. Use RunWithPaddingShown() where the bit box must
// show them.
void TraceTest::RunAB()
{
    h->Run(QStringLiteral("type=AB"));
    h->Run(QStringLiteral("convert"));
    h->Run(QStringLiteral("toggle"));
    h->Run(QStringLiteral("base64"));
}

// Converted and encoded, then toggled so that the bit box shows the padding too.
void TraceTest::RunWithPaddingShown(const QString& input)
{
    h->Run(QStringLiteral("type=") + input);
    h->Run(QStringLiteral("convert"));
    h->Run(QStringLiteral("base64"));
    // This single toggle also puts the blanks between hex codes and bytes, which position sums
    // such as 3 * byte and 9 * byte rely on.
    h->Run(QStringLiteral("toggle"));
}

void TraceTest::caretsAndSelectionsTraceTheirItems_data()
{
    QTest::addColumn<QStringList>("run");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("highlighted"); // in the order of kMemos; the source has none
    // -1 leaves the number unchecked.
    QTest::addColumn<int>("sixBitTints");         // how many, where it matters
    // An empty path leaves the description unchecked.
    QTest::addColumn<QString>("path");            // the source's description, where it matters

    // Grouped, then encoded: the bit box shows no padding.
    const QStringList groupedAB{"type=AB", "convert", "toggle", "base64"};
    // Encoded, then grouped: the bit box shows the padding too.
    const auto withPadding = [](const char* input) {
        return QStringList{QStringLiteral("type=") + QString::fromUtf8(input), "convert", "base64", "toggle"};
    };
    // In the groups each bit is tinted by its byte: A's last two, B's eight, then two padding bits.
    // clang-format off
    QTest::newRow("the caret on B, its path through every box")
        << groupedAB << "InputMemo" << 1 << 1
        << QStringList{"", "42", "01000010", "010100 001000", "UI="} << 4
        << "Zeichen 2 „B“ = Hex 42 = Bits 01000010 → 6-Bit-Gruppen 2–3 (010100, 001000, darin 2 Padding-Bits) "
           "→ Base64 „U“, „I“, Padding-Zeichen „=“";
    // Q is group 1, the first six bits of 01000001. The last two bits, 01, belong to U and must
    // stay unmarked in the bit box.
    QTest::newRow("Q back to A: its six bits, not A's eight")
        << groupedAB << "BASE64Memo" << 0 << 0 << QStringList{"A", "41", "010000", "010000", ""} << -1 << "";
    // Selects the "=" of "QUI=". It leads to the two padding bits and to the whole group that
    // holds them, but to no character and no hex code.
    QTest::newRow("the mark belongs to the padding")
        << withPadding("AB") << "BASE64Memo" << 3 << 4 << QStringList{"", "", "00", "001000", ""} << -1 << "";
    // The bytes are 41 0D 0A 42. The break takes bits 8 to 23, which touch groups 2 to 4 (bits 6
    // to 23), so "Q0K" out of "QQ0KQg==" is marked.
    QTest::newRow("a line break is one item of two bytes")
        << withPadding("A\nB") << "InputMemo" << 1 << 1
        << QStringList{"", "0D 0A", "00001101 00001010", "010000 110100 001010", "Q0K"} << -1 << "";
    // In "41 0D 0A 42" positions 3 to 8 cover both bytes of the break, which come back as one
    // character in the input box.
    QTest::newRow("bytes traced back to the input box")
        << withPadding("A\nB") << "UTF8HEXMemo" << 3 << 8
        << QStringList{"\n", "", "00001101 00001010", "010000 110100 001010", "Q0K"} << -1 << "";
    QTest::newRow("a selection made backwards traces the same")
        << withPadding("A\nB") << "UTF8HEXMemo" << 8 << 3
        << QStringList{"\n", "", "00001101 00001010", "010000 110100 001010", "Q0K"} << -1 << "";
    // Position 9 lies inside group 2, at positions 7 to 12. Its bits 6 to 11 are the last two of
    // 4D and the first four of 61, so the expected bits have the byte blank between them.
    QTest::newRow("a caret in a 6-bit group picks the whole group")
        << withPadding("Man") << "BASE64BitstreamMemo" << 9 << 9
        << QStringList{"Ma", "4D 61", "01 0110", "", "W"} << -1 << "";
    // After a text of another padding case: what the new text has, nothing of the old one.
    const QStringList manAfterA = withPadding("A") + QStringList{"reset"} + withPadding("Man");
    const QString nOfMan = "Zeichen 3 „n“ = Hex 6E = Bits 01101110 → 6-Bit-Gruppen 3–4 (000101, 101110) → Base64 "
                           "„F“, „u“";
    QTest::newRow("a padded text, then an unpadded one")
        << manAfterA << "InputMemo" << 2 << 2 << QStringList{"", "6E", "01101110", "000101 101110", "Fu"} << -1 << nOfMan;
    // The earlier text went through every stage, the new one is only converted. The trace must
    // stop at the bits, with nothing marked in the groups or the Base64 box and no such part in
    // the description.
    QTest::newRow("a padded text, then one only converted")
        << withPadding("A") + QStringList{"reset", "type=Man", "convert"} << "InputMemo" << 2 << 2
        << QStringList{"", "6E", "01101110", "", ""} << -1 << "Zeichen 3 „n“ = Hex 6E = Bits 01101110";
    QTest::newRow("an unpadded text, then a padded one")
        << withPadding("Man") + QStringList{"reset"} + groupedAB << "InputMemo" << 1 << 1
        << QStringList{"", "42", "01000010", "010100 001000", "UI="} << 4
        << "Zeichen 2 „B“ = Hex 42 = Bits 01000010 → 6-Bit-Gruppen 2–3 (010100, 001000, darin 2 Padding-Bits) "
           "→ Base64 „U“, „I“, Padding-Zeichen „=“";
    QTest::newRow("a padded text shown, then another grouped before its padding")
        << withPadding("A") + QStringList{"reset"} + groupedAB << "InputMemo" << 1 << 1
        << QStringList{"", "42", "01000010", "010100 001000", "UI="} << 4
        << "Zeichen 2 „B“ = Hex 42 = Bits 01000010 → 6-Bit-Gruppen 2–3 (010100, 001000, darin 2 Padding-Bits) "
           "→ Base64 „U“, „I“, Padding-Zeichen „=“";
    // "A" pads with four bits and gives "QQ==", "AB" pads with two and gives "QUI=". If the old
    // padding lingered, the mark would lead to more than the bits 00.
    QTest::newRow("two marks, then one")
        << withPadding("A") + QStringList{"reset"} + withPadding("AB") << "BASE64Memo" << 3 << 4
        << QStringList{"", "", "00", "001000", ""} << -1 << "";
    QTest::newRow("three texts, the last one unpadded")
        << withPadding("A") + QStringList{"reset"} + withPadding("AB") + QStringList{"reset"} + withPadding("Man")
        << "InputMemo" << 2 << 2 << QStringList{"", "6E", "01101110", "000101 101110", "Fu"} << -1 << nOfMan;
    // clang-format on
}

void TraceTest::caretsAndSelectionsTraceTheirItems()
{
    QFETCH(QStringList, run);
    QFETCH(QString, memo);
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(QStringList, highlighted);
    QFETCH(int, sixBitTints);
    QFETCH(QString, path);
    // The actions share one window, so what a text leaves behind after "reset" can still spoil the
    // next one; the rows with two or three texts look for just that.
    for (const QString& action : run)
        h->Run(action);

    PlaceCaret(h->MemoNamed(memo), position, anchor);

    QStringList seen;
    // QTRY_COMPARE evaluates this again on each try, so the list is emptied and read anew from all
    // five boxes; otherwise the tries would pile up in it.
    const auto read = [&] {
        seen.clear();
        for (const char* name : kMemos)
            seen << Highlighted(Box(name));
        return seen;
    };
    QTRY_COMPARE(read(), highlighted);
    // For B in "AB" there are four tints: group 2 splits into 01 from A and 0100 from B, group 3
    // into 0010 from B and the padding 00.
    if (sixBitTints >= 0)
        QCOMPARE(Box("BASE64BitstreamMemo")->Highlights().size(), sixBitTints);
    // The path is read where a screen reader finds it, in the accessible description of the box
    // that holds the caret.
    if (!path.isEmpty())
        QCOMPARE(QAccessible::queryAccessibleInterface(h->MemoNamed(memo))->text(QAccessible::Description), path);
}

void TraceTest::longPathsListEightItems_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("hexList");

    // clang-format off
    QTest::newRow("eight characters") << 8 << QStringLiteral("Hex 41 42 43 44 45 46 47 48 =");
    // One item past the limit: eight codes are still written out, then an ellipsis and the total
    // of nine.
    QTest::newRow("nine characters") << 9 << QStringLiteral("Hex 41 42 43 44 45 46 47 48 … (9 insgesamt) =");
    // clang-format on
}

void TraceTest::longPathsListEightItems()
{
    QFETCH(int, selected);
    QFETCH(QString, hexList);
    // Ten characters, so that both selections end inside the text and a path that took in the
    // whole text would show.
    h->Run(QStringLiteral("type=ABCDEFGHIJ"));
    h->Run(QStringLiteral("convert"));

    PlaceCaret(Box("InputMemo"), selected, 0);

    // Waits for the trace to arrive, because the description below is read just once.
    QTRY_VERIFY(!Highlighted(Box("UTF8HEXMemo")).isEmpty());
    const QString path = QAccessible::queryAccessibleInterface(Box("InputMemo"))->text(QAccessible::Description);
    QVERIFY2(path.contains(hexList), qPrintable(path));
}

void TraceTest::onlyTheStagesShownSoFarTakePart()
{
    h->Run(QStringLiteral("type=AB"));
    h->Run(QStringLiteral("convert"));

    PlaceCaret(Box("InputMemo"), 1);

    QTRY_COMPARE(Highlighted(Box("UTF8BitstreamMemo")), QStringLiteral("01000010"));
    QCOMPARE(Highlighted(Box("UTF8HEXMemo")), QStringLiteral("42"));
    QCOMPARE(QAccessible::queryAccessibleInterface(Box("InputMemo"))->text(QAccessible::Description),
             QStringLiteral("Zeichen 2 „B“ = Hex 42 = Bits 01000010"));

    // The Base64 stage pads the bits; the bit box shows them only after the next toggle.
    h->Run(QStringLiteral("base64"));
    PlaceCaret(Box("BASE64Memo"), 3); // the mark
    // The group box shows its padded group as soon as the text is encoded. The mark has no
    // counterpart in the bit box yet, as that still shows the bits without padding.
    QTRY_COMPARE(Highlighted(Box("BASE64BitstreamMemo")), QStringLiteral("001000"));
    QCOMPARE(Highlighted(Box("UTF8BitstreamMemo")), QString());
    h->Run(QStringLiteral("toggle"));
    PlaceCaret(Box("BASE64Memo"), 3);
    QTRY_COMPARE(Highlighted(Box("UTF8BitstreamMemo")), QStringLiteral("00"));
}

void TraceTest::anEditedMemoDropsOut()
{
    RunAB();
    PlaceCaret(Box("BASE64Memo"), 0);
    // Proves that the hex box takes part before the edit; without this the empty result further
    // down would say nothing.
    QTRY_COMPARE(Highlighted(Box("UTF8HEXMemo")), QStringLiteral("41"));

    Box("UTF8HEXMemo")->setFocus();
    // One typed character is enough: the box no longer shows what the program wrote, so its
    // positions cannot be matched to bytes.
    QTest::keyClick(Box("UTF8HEXMemo"), Qt::Key_X);
    PlaceCaret(Box("BASE64Memo"), 1);

    // Waits for the new trace first. Checking the hex box for emptiness before that could pass
    // merely because nothing had been drawn yet.
    QTRY_COMPARE(Highlighted(Box("BASE64BitstreamMemo")), QStringLiteral("010100"));
    QCOMPARE(Highlighted(Box("UTF8HEXMemo")), QString());
    PlaceCaret(Box("UTF8HEXMemo"), 1);
    // An edited box drops out as a source too: a caret in it clears the trace elsewhere. This also
    // wipes the marks of U, so the same expected text further down can only come from a new trace.
    QTRY_COMPARE(Highlighted(Box("BASE64BitstreamMemo")), QString());

    // The input box drops out once it no longer holds the converted text.
    Box("InputMemo")->setFocus();
    QTest::keyClick(Box("InputMemo"), Qt::Key_Z);
    PlaceCaret(Box("BASE64Memo"), 1);
    QTRY_COMPARE(Highlighted(Box("BASE64BitstreamMemo")), QStringLiteral("010100"));
    QCOMPARE(Highlighted(Box("InputMemo")), QString());
}

void TraceTest::theResetClearsEveryTrace()
{
    RunAB();
    PlaceCaret(Box("BASE64Memo"), 0);
    // There must be a trace to clear, or the checks after the reset would hold from the start.
    QTRY_COMPARE(Highlighted(Box("UTF8HEXMemo")), QStringLiteral("41"));

    h->Run(QStringLiteral("reset"));

    for (const char* name : kMemos)
        QTRY_COMPARE(Box(name)->Highlights().size(), 0);
}

void TraceTest::theOverlayChangesNothingElse()
{
    // Long enough that boxes have room to scroll, so an overlay that moved the learner's box would
    // be noticed. 3000 is a multiple of three, so there is no padding.
    h->Run(QStringLiteral("type=") + QString(3000, u'x'));
    h->Run(QStringLiteral("convert"));
    h->Run(QStringLiteral("toggle"));
    h->Run(QStringLiteral("base64"));
    Memo* bits = Box("UTF8BitstreamMemo");
    PlaceCaret(bits, 100);
    bits->verticalScrollBar()->setValue(3);

    // The learner's keys move the caret at once; the overlay follows in the next turn of the event loop.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_End, Qt::Key_Home, Qt::Key_Up}) {
        QTest::keyClick(bits, key);
        // Taken right after the key press and before the event loop runs again: the caret has
        // moved, the overlay has not followed yet. Anything that processes events in between would
        // make the comparison below meaningless.
        const QStringList before = WindowState(*h);
        const int traced = HighlightStart(Box("BASE64Memo"));
        // A moved mark in the Base64 box is the sign that the overlay has run. Each key must
        // therefore land on bits of another Base64 character than before, or this wait times out.
        QTRY_VERIFY(HighlightStart(Box("BASE64Memo")) != traced);
        QCOMPARE(WindowState(*h), before);
    }
}

void TraceTest::theTraceIsDrawnOverAnOldSelection_data()
{
    QTest::addColumn<QString>("memo");

    for (const char* memo : kMemos)
        // clang-format off
        QTest::newRow(memo) << memo;
    // clang-format on
}

// The learner selected all of a box earlier; the trace from another box must
// still be seen there, drawn over that selection.
void TraceTest::theTraceIsDrawnOverAnOldSelection()
{
    QFETCH(QString, memo);
    h->Run(QStringLiteral("type=Hallo Welt"));
    h->Run(QStringLiteral("convert"));
    h->Run(QStringLiteral("base64"));
    Memo* old = h->MemoNamed(memo);
    // Anchor 0 and the caret at the end select the whole text.
    PlaceCaret(old, old->Length(), 0);
    // The trace has to come from another box, since the box that holds the caret gets no marks
    // itself.
    Memo* source = old == Box("InputMemo") ? Box("UTF8HEXMemo") : Box("InputMemo");

    // There was no toggle, so the hex codes stand without blanks and the code of character 6
    // starts at 2 * 6 = 12.
    PlaceCaret(source, source == Box("InputMemo") ? 6 : 12); // on "W", or on its code 57

    QTRY_VERIFY(!old->Highlights().isEmpty());
    QCOMPARE(Selected(old), old->Text()); // the selection stays as the learner made it
    for (const Memo::Highlight& highlight : old->Highlights()) {
        // Both ends of a mark are sampled, so a selection colour showing through on part of it
        // would be caught. The end is exclusive, hence the - 1 for the last character.
        QCOMPARE(PaintedAt(old, highlight.begin), highlight.format.background().color());
        QCOMPARE(PaintedAt(old, highlight.end - 1), highlight.format.background().color());
    }
}

void TraceTest::f8StepsThroughBlocksOfThreeBytes()
{
    h->Run(QStringLiteral("type=ABCDEFG"));
    h->Run(QStringLiteral("convert"));
    h->Run(QStringLiteral("toggle"));
    h->Run(QStringLiteral("base64"));
    Memo* hex = Box("UTF8HEXMemo");
    // Position 4 is inside "42", in the middle of the first block. The first press must select the
    // block around the caret, not the one after it.
    PlaceCaret(hex, 4);

    QTest::keyClick(hex, Qt::Key_F8);
    // The selection changes with the key press itself and is compared at once; the marks in other
    // boxes come later and are waited for.
    QCOMPARE(Selected(hex), QStringLiteral("41 42 43"));
    QTest::keyClick(hex, Qt::Key_F8);
    QCOMPARE(Selected(hex), QStringLiteral("44 45 46"));
    QTRY_COMPARE(Highlighted(Box("BASE64Memo")), QStringLiteral("REVG"));
    QTest::keyClick(hex, Qt::Key_F8);
    QCOMPARE(Selected(hex), QStringLiteral("47"));
    QTRY_COMPARE(Highlighted(Box("BASE64Memo")), QStringLiteral("Rw==")); // the last block with its marks
    QTest::keyClick(hex, Qt::Key_F8);                                     // the last block stays
    QCOMPARE(Selected(hex), QStringLiteral("47"));
    QTest::keyClick(hex, Qt::Key_F8, Qt::ShiftModifier);
    QCOMPARE(Selected(hex), QStringLiteral("44 45 46"));

    Memo* code = Box("BASE64Memo");
    // Position 9 of "QUJDREVGRw==" is in the last block, at 8 to 11. Going back also starts with
    // the block around the caret, then moves to the one before.
    PlaceCaret(code, 9);
    QTest::keyClick(code, Qt::Key_F8, Qt::ShiftModifier);
    QCOMPARE(Selected(code), QStringLiteral("Rw=="));
    QTest::keyClick(code, Qt::Key_F8, Qt::ShiftModifier);
    QCOMPARE(Selected(code), QStringLiteral("REVG"));
    QTRY_COMPARE(Highlighted(Box("InputMemo")), QStringLiteral("DEF"));
}

void TraceTest::f8WalksEveryBoxWhateverTheLineBreaks_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("memo");

    // The CR of a line break first, second and last in a block of three bytes (then its LF opens the next).
    const QStringList inputs = {QStringLiteral("abc\ndefg"), QStringLiteral("abcd\nefg"), QStringLiteral("ab\ncdefg"),
                                QStringLiteral("ab\n\ncd\ne")};
    for (const QString& input : inputs) {
        // Crosses the inputs with the boxes. The line breaks are shown as bars to keep the row
        // names on one line.
        for (const char* memo : kMemos)
            // clang-format off
            QTest::addRow("%s in %s", qPrintable(QString(input).replace(u'\n', u'|')), memo) << input << memo;
    }
    // clang-format on
}

// Every press moves on to the next block, from the first to the last and
// back: the hex codes the trace shows are the block's bytes, a line break's
// two bytes taken whole where the input box shows it as one character.
void TraceTest::f8WalksEveryBoxWhateverTheLineBreaks()
{
    QFETCH(QString, input);
    QFETCH(QString, memo);
    h->Run(QStringLiteral("type=") + input);
    h->Run(QStringLiteral("convert"));
    h->Run(QStringLiteral("base64"));
    const QByteArray bytes = input.toLatin1().replace("\n", "\r\n");
    // Rounds up, so that a short last block counts: 9 bytes make 3 blocks, 11 bytes make 4.
    const int blocks = static_cast<int>((bytes.size() + 2) / 3);
    const auto expectedHex = [&](int block) {
        int first = 3 * block;
        int end = std::min(3 * block + 3, static_cast<int>(bytes.size()));
        if (memo == QLatin1String("InputMemo")) { // a line break is one character there
            // For "ab|cdefg" the second block starts with the LF at byte 3 and is widened to 0D 0A
            // 63 64. An LF has its CR in front of it, so the start cannot fall below 0.
            if (bytes.at(first) == '\n')
                --first;
            // The first block of the same input ends with the CR at byte 2 and becomes 61 62 0D
            // 0A, so the break belongs to both blocks. A CR is followed by its LF, so the end
            // stays within the bytes.
            if (bytes.at(end - 1) == '\r')
                ++end;
        }
        // Written without blanks, as the hex box shows its codes before a toggle.
        return QString::fromLatin1(bytes.mid(first, end - first).toHex().toUpper());
    };
    Memo* stepping = h->MemoNamed(memo);
    Memo* hex = Box("UTF8HEXMemo");
    // The box being stepped through shows its block as a selection and not as a mark, so the hex
    // box is read differently when it is that box.
    const auto tracedHex = [&] { return stepping == hex ? Selected(hex) : Highlighted(hex); };
    PlaceCaret(stepping, 0);

    QList<int> walk;
    for (int block = 0; block < blocks; ++block)
        walk << block;
    // With 3 blocks the walk is 0 1 2 2 1 0: one press more than there are blocks going forward,
    // then back to the first.
    walk << blocks - 1; // the last block stays
    for (int block = blocks - 2; block >= 0; --block)
        walk << block;
    for (int press = 0; press < walk.size(); ++press) {
        // Presses 0 to blocks go forward, the last of them staying put. With 3 blocks, presses 4
        // and 5 hold Shift.
        const bool back = press > blocks;
        QTest::keyClick(stepping, Qt::Key_F8, back ? Qt::ShiftModifier : Qt::NoModifier);
        QTRY_COMPARE(tracedHex(), expectedHex(walk.at(press)));
    }
}

void TraceTest::theOtherMemosScrollToTheTrace()
{
    // 3003 bytes divide by three, so the last Base64 character is a real one and not a mark, and
    // it leads to the very end of the other boxes.
    h->Run(QStringLiteral("type=") + QString(3000, u'x') + QStringLiteral("END"));
    h->Run(QStringLiteral("convert"));
    h->Run(QStringLiteral("base64"));
    Memo* code = Box("BASE64Memo");
    // The box starts at the top, so a later value above 0 comes from the trace.
    QCOMPARE(Box("UTF8BitstreamMemo")->verticalScrollBar()->value(), 0);

    PlaceCaret(code, code->Length() - 1);

    QTRY_VERIFY(Box("UTF8BitstreamMemo")->verticalScrollBar()->value() > 0);
    QVERIFY(Box("UTF8HEXMemo")->verticalScrollBar()->value() > 0);
    QVERIFY(Box("BASE64BitstreamMemo")->verticalScrollBar()->value() > 0);
    // What is on screen of the groups is tinted, and nothing far from it.
    const QList<Memo::Highlight> tints = Box("BASE64BitstreamMemo")->Highlights();
    QVERIFY(!tints.isEmpty());
    // The text makes 4004 groups; tinting them all would take thousands of highlights, far above
    // this bound.
    QVERIFY(tints.size() < 200);
}

void TraceTest::hoveringAnItemNamesItsPath()
{
    RunAB();
    Memo* code = Box("BASE64Memo");
    const QRect cell = code->CharacterRect(3); // the mark
    // The tooltip event is sent directly, so the test need not move the mouse or sit out the hover
    // delay. Both the point in the box and the same point on the screen have to be given.
    QHelpEvent hover(QEvent::ToolTip, cell.center(), code->viewport()->mapToGlobal(cell.center()));

    QCoreApplication::sendEvent(code->viewport(), &hover);

    // The path names the padding bits although the bit box does not show them in this state, since
    // RunAB() groups before it encodes.
    QTRY_COMPARE(QToolTip::text(),
                 QStringLiteral("Padding-Bits 00 → 6-Bit-Gruppe 3 (001000, darin 2 Padding-Bits) → "
                                "Base64 „I“, Padding-Zeichen „=“"));
    // Nothing to name beyond the text.
    const QPoint below(cell.center().x(), code->viewport()->height() - 2);
    QHelpEvent away(QEvent::ToolTip, below, code->viewport()->mapToGlobal(below));
    QCoreApplication::sendEvent(code->viewport(), &away);
    QTRY_VERIFY(!QToolTip::isVisible());
}

void TraceTest::hoveringEveryItemNamesItsExactPath_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QList<int>>("positions"); // every position of the items that name this path
    QTest::addColumn<QString>("path");         // empty over a separator blank

    // "AB": hex "41 42", bits "01000001 01000010 00", groups "010000 010100 001000", "QUI=".
    const QString abA = "Zeichen 1 „A“ = Hex 41 = Bits 01000001 → 6-Bit-Gruppen 1–2 (010000, 010100) "
                        "→ Base64 „Q“, „U“";
    const QString abB = "Zeichen 2 „B“ = Hex 42 = Bits 01000010 → 6-Bit-Gruppen 2–3 (010100, 001000, darin 2 "
                        "Padding-Bits) → Base64 „U“, „I“, Padding-Zeichen „=“";
    const QString abPadding = "Padding-Bits 00 → 6-Bit-Gruppe 3 (001000, darin 2 Padding-Bits) → Base64 „I“, "
                              "Padding-Zeichen „=“";
    // Seen from the Base64 side an item is one group: Q names group 1 alone, while A, whose eight
    // bits reach into the next group, names two.
    const QString abQ = "Zeichen 1 „A“ = Hex 41 = Bits 01000001 → 6-Bit-Gruppe 1 (010000) → Base64 „Q“";
    // U holds bits 6 to 11, two from A and four from B, so its path starts with both characters.
    const QString abU = "Zeichen 1–2 „AB“ = Hex 41 42 = Bits 01000001 01000010 → 6-Bit-Gruppe 2 (010100) "
                        "→ Base64 „U“";
    const QString abI = "Zeichen 2 „B“ = Hex 42 = Bits 01000010 → 6-Bit-Gruppe 3 (001000, darin 2 Padding-Bits) "
                        "→ Base64 „I“, Padding-Zeichen „=“";
    // clang-format off
    QTest::newRow("AB: A in the input") << "AB" << "InputMemo" << QList<int>{0} << abA;
    QTest::newRow("AB: B in the input") << "AB" << "InputMemo" << QList<int>{1} << abB;
    QTest::newRow("AB: 41") << "AB" << "UTF8HEXMemo" << QList<int>{0, 1} << abA;
    QTest::newRow("AB: 42") << "AB" << "UTF8HEXMemo" << QList<int>{3, 4} << abB;
    QTest::newRow("AB: blank between hex codes") << "AB" << "UTF8HEXMemo" << QList<int>{2} << QString();
    // A byte and its blank take nine places: A is at 0 to 7, the blank at 8, B from 9, the padding
    // from 18. Both ends of an item are hovered, to catch a border that is off by one.
    QTest::newRow("AB: A's bits") << "AB" << "UTF8BitstreamMemo" << QList<int>{0, 3, 7} << abA;
    QTest::newRow("AB: B's bits") << "AB" << "UTF8BitstreamMemo" << QList<int>{9, 12, 16} << abB;
    QTest::newRow("AB: padding bits") << "AB" << "UTF8BitstreamMemo" << QList<int>{18, 19} << abPadding;
    QTest::newRow("AB: blanks between bytes") << "AB" << "UTF8BitstreamMemo" << QList<int>{8, 17} << QString();
    QTest::newRow("AB: group 1") << "AB" << "BASE64BitstreamMemo" << QList<int>{0, 5} << abQ;
    QTest::newRow("AB: group 2") << "AB" << "BASE64BitstreamMemo" << QList<int>{7, 12} << abU;
    QTest::newRow("AB: group 3") << "AB" << "BASE64BitstreamMemo" << QList<int>{14, 19} << abI;
    QTest::newRow("AB: blanks between groups") << "AB" << "BASE64BitstreamMemo" << QList<int>{6, 13} << QString();
    QTest::newRow("AB: Q") << "AB" << "BASE64Memo" << QList<int>{0} << abQ;
    QTest::newRow("AB: U") << "AB" << "BASE64Memo" << QList<int>{1} << abU;
    QTest::newRow("AB: I") << "AB" << "BASE64Memo" << QList<int>{2} << abI;
    QTest::newRow("AB: =") << "AB" << "BASE64Memo" << QList<int>{3} << abPadding;

    // "ABCD": hex "41 42 43 44", bits "01000001 01000010 01000011 01000100 0000",
    // groups "010000 010100 001001 000011 010001 000000", "QUJDRA==".
    const QString a = "Zeichen 1 „A“ = Hex 41 = Bits 01000001 → 6-Bit-Gruppen 1–2 (010000, 010100) → Base64 „Q“, „U“";
    const QString b = "Zeichen 2 „B“ = Hex 42 = Bits 01000010 → 6-Bit-Gruppen 2–3 (010100, 001001) → Base64 „U“, „J“";
    const QString c = "Zeichen 3 „C“ = Hex 43 = Bits 01000011 → 6-Bit-Gruppen 3–4 (001001, 000011) → Base64 „J“, „D“";
    // D has bits 24 to 31, which fill group 5 and the first two places of group 6; four padding
    // bits complete that group to 36 bits.
    const QString d = "Zeichen 4 „D“ = Hex 44 = Bits 01000100 → 6-Bit-Gruppen 5–6 (010001, 000000, darin 4 "
                      "Padding-Bits) → Base64 „R“, „A“, Padding-Zeichen „==“";
    const QString padding = "Padding-Bits 0000 → 6-Bit-Gruppe 6 (000000, darin 4 Padding-Bits) → Base64 „A“, "
                            "Padding-Zeichen „==“";
    // Indexed from 0 by group. The same text serves the group and its Base64 character, as both
    // stand for the same six bits.
    const QStringList groups = {
        "Zeichen 1 „A“ = Hex 41 = Bits 01000001 → 6-Bit-Gruppe 1 (010000) → Base64 „Q“",
        "Zeichen 1–2 „AB“ = Hex 41 42 = Bits 01000001 01000010 → 6-Bit-Gruppe 2 (010100) → Base64 „U“",
        "Zeichen 2–3 „BC“ = Hex 42 43 = Bits 01000010 01000011 → 6-Bit-Gruppe 3 (001001) → Base64 „J“",
        "Zeichen 3 „C“ = Hex 43 = Bits 01000011 → 6-Bit-Gruppe 4 (000011) → Base64 „D“",
        "Zeichen 4 „D“ = Hex 44 = Bits 01000100 → 6-Bit-Gruppe 5 (010001) → Base64 „R“",
        "Zeichen 4 „D“ = Hex 44 = Bits 01000100 → 6-Bit-Gruppe 6 (000000, darin 4 Padding-Bits) → Base64 „A“, "
        "Padding-Zeichen „==“"};
    const QStringList bytes = {a, b, c, d};
    // The steps are one place per character, three per hex code with its blank and nine per byte
    // with its blank.
    for (int byte = 0; byte < 4; ++byte) {
        QTest::addRow("ABCD: character %d", byte + 1) << "ABCD" << "InputMemo" << QList<int>{byte} << bytes[byte];
        QTest::addRow("ABCD: hex code %d", byte + 1)
            << "ABCD" << "UTF8HEXMemo" << QList<int>{3 * byte, 3 * byte + 1} << bytes[byte];
        QTest::addRow("ABCD: bits of byte %d", byte + 1)
            << "ABCD" << "UTF8BitstreamMemo" << QList<int>{9 * byte, 9 * byte + 7} << bytes[byte];
    }
    QTest::newRow("ABCD: padding bits") << "ABCD" << "UTF8BitstreamMemo" << QList<int>{36, 39} << padding;
    QTest::newRow("ABCD: hex blanks") << "ABCD" << "UTF8HEXMemo" << QList<int>{2, 5, 8} << QString();
    QTest::newRow("ABCD: bit blanks") << "ABCD" << "UTF8BitstreamMemo" << QList<int>{8, 17, 26, 35} << QString();
    // A group and its blank take seven places, so group 6 starts at 35; a Base64 character takes
    // one.
    for (int group = 0; group < 6; ++group) {
        QTest::addRow("ABCD: group %d", group + 1)
            << "ABCD" << "BASE64BitstreamMemo" << QList<int>{7 * group, 7 * group + 5} << groups[group];
        QTest::addRow("ABCD: Base64 character %d", group + 1)
            << "ABCD" << "BASE64Memo" << QList<int>{group} << groups[group];
    }
    QTest::newRow("ABCD: group blanks") << "ABCD" << "BASE64BitstreamMemo" << QList<int>{6, 13, 20, 27, 34}
                                        << QString();
    QTest::newRow("ABCD: ==") << "ABCD" << "BASE64Memo" << QList<int>{6, 7} << padding;
    // clang-format on
}

void TraceTest::hoveringEveryItemNamesItsExactPath()
{
    QFETCH(QString, input);
    QFETCH(QString, memo);
    QFETCH(QList<int>, positions);
    QFETCH(QString, path);
    RunWithPaddingShown(input);
    Memo* box = h->MemoNamed(memo);
    const auto hover = [box](int position) {
        const QPoint point = box->CharacterRect(position).center();
        QHelpEvent event(QEvent::ToolTip, point, box->viewport()->mapToGlobal(point));
        QCoreApplication::sendEvent(box->viewport(), &event);
    };

    for (const int position : positions) {
        // Positions 0 and 1 lie on an item in every box, as the first blank comes at 2 in the hex
        // codes, so a tooltip is bound to appear.
        hover(position == 0 ? 1 : 0); // another item's tooltip first, so that a blank must hide it
        QTRY_VERIFY(QToolTip::isVisible());
        hover(position);
        if (path.isEmpty()) {
            // The position goes into the message because one row covers several blanks.
            QTRY_VERIFY2(!QToolTip::isVisible(), qPrintable(QString::number(position)));
        } else {
            QTRY_COMPARE(QToolTip::text(), path);
            QVERIFY(QToolTip::isVisible());
        }
    }
}

void TraceTest::aBase64CharacterTracesItsSixBits_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("bits"); // highlighted in the bit box
    QTest::addColumn<QString>("hex");  // the bytes they come from

    // "Man": 01001101 01100001 01101110 -> 010011 010110 000101 101110 = "TWFu".
    // clang-format off
    QTest::newRow("first of a block") << "Man" << 0 << "010011" << "4D";
    // Two bits of 4D and four of 61; the blank is the one the bit box puts between the bytes.
    QTest::newRow("second of a block") << "Man" << 1 << "01 0110" << "4D 61";
    // The last four bits of 61 and the first two of 6E.
    QTest::newRow("third of a block") << "Man" << 2 << "0001 01" << "61 6E";
    QTest::newRow("fourth of a block") << "Man" << 3 << "101110" << "6E";
    // "Ma": 01001101 01100001 00 -> "TWE=": the third character holds two padding bits.
    QTest::newRow("third, with padding bits") << "Ma" << 2 << "0001 00" << "61";
    QTest::newRow("a mark: the padding only") << "Ma" << 3 << "00" << "";
    // clang-format on
}

// The bit box shows exactly the six bits of a Base64 character, the hex box the bytes they come from.
void TraceTest::aBase64CharacterTracesItsSixBits()
{
    QFETCH(QString, input);
    QFETCH(int, position);
    QFETCH(QString, bits);
    QFETCH(QString, hex);
    RunWithPaddingShown(input);

    PlaceCaret(Box("BASE64Memo"), position);

    // This box is polled because every row expects something in it. The hex text may be empty,
    // which would also match before the trace has come.
    QTRY_COMPARE(Highlighted(Box("UTF8BitstreamMemo")), bits);
    QCOMPARE(Highlighted(Box("UTF8HEXMemo")), hex);
}

void TraceTest::everyByteTracesBackToItsCharacter_data()
{
    QTest::addColumn<QString>("input");

    // clang-format off
    QTest::newRow("lines of every length") << "Hallo\nWelt\n\nÄ€ß\nx";
    QTest::newRow("line breaks at each place of a block") << "a\nbc\nd\n\nef";
    // Six bytes, 0D 0A three times, in two blocks: a CR stands first, then third, then second in
    // its block, and one block boundary cuts a break in two.
    QTest::newRow("only line breaks") << "\n\n\n";
    // clang-format on
}

// Traced back from each hex code and from each Base64 character, the input box
// shows exactly the characters that hold the bytes, a line break's CR and LF
// both leading to the line break itself, never to the next line.
void TraceTest::everyByteTracesBackToItsCharacter()
{
    QFETCH(QString, input);
    RunWithPaddingShown(input);
    // The model: the character that holds each byte, a line break holding two.
    QList<int> characterOf;
    // "a|b" gives 0, 1, 1, 2. Apart from the line break a character counts as one byte, so new
    // inputs may hold only characters the program codes in a single byte, as it does those of the
    // first row.
    for (int character = 0; character < input.size(); ++character)
        characterOf << QList<int>(input.at(character) == u'\n' ? 2 : 1, character);
    const auto characters = [&](int firstByte, int lastByte) {
        return input.mid(characterOf[firstByte], characterOf[lastByte] - characterOf[firstByte] + 1);
    };
    const int bytes = static_cast<int>(characterOf.size());

    for (int byte = 0; byte < bytes; ++byte) {
        // A hex code and its blank take three places, so this is the first digit of the byte.
        PlaceCaret(Box("UTF8HEXMemo"), 3 * byte);
        // The bits differ from byte to byte; the last byte takes the padding bits along.
        const QString bits = Box("UTF8BitstreamMemo")->Text().mid(9 * byte, byte + 1 < bytes ? 8 : -1);
        QTRY_COMPARE(Highlighted(Box("InputMemo")) + u'|' + Highlighted(Box("UTF8BitstreamMemo")),
                     characters(byte, byte) + u'|' + bits);
    }
    // Rounds up to whole groups: 4 bytes are 32 bits and make 6 codes. The marks after them are
    // not walked.
    const int codes = (8 * bytes + 5) / 6;
    for (int code = 0; code < codes; ++code) {
        PlaceCaret(Box("BASE64Memo"), code);
        const int firstByte = 6 * code / 8;
        // Code 1 covers bits 6 to 11 and so bytes 0 and 1. With 4 bytes the last code ends at bit
        // 35, which would be byte 4; the limit keeps it at byte 3, as the rest is padding.
        const int lastByte = std::min(bytes - 1, (6 * code + 5) / 8);
        // Both at once: the input may show the same line break for two codes in a row.
        const QString hex = Box("UTF8HEXMemo")->Text().mid(3 * firstByte, 3 * (lastByte - firstByte) + 2);
        QTRY_COMPARE(Highlighted(Box("InputMemo")) + u'|' + Highlighted(Box("UTF8HEXMemo")),
                     characters(firstByte, lastByte) + u'|' + hex);
    }
}

void TraceTest::highlightsAndSelectionsAreReadable_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("memo");

    // clang-format off
    QTest::newRow("input box") << "BASE64Memo" << 0 << "InputMemo";
    QTest::newRow("hex codes") << "InputMemo" << 0 << "UTF8HEXMemo";
    QTest::newRow("bits") << "InputMemo" << 0 << "UTF8BitstreamMemo";
    // A reaches into group 2, which also holds bits of B, so the tints of both bytes are on show.
    QTest::newRow("6-bit groups: both bytes") << "InputMemo" << 0 << "BASE64BitstreamMemo";
    QTest::newRow("6-bit groups: the padding") << "BASE64Memo" << 3 << "BASE64BitstreamMemo";
    QTest::newRow("Base64 code") << "InputMemo" << 0 << "BASE64Memo";
    // clang-format on
}

// Measures, as painted, every highlight of the trace against its memo's
// background and text, and the learner's selection against the background.
void TraceTest::highlightsAndSelectionsAreReadable()
{
    QFETCH(QString, source);
    QFETCH(int, caret);
    QFETCH(QString, memo);
    h->Run(QStringLiteral("type=AB"));
    h->Run(QStringLiteral("convert"));
    h->Run(QStringLiteral("base64"));
    Memo* traced = h->MemoNamed(memo);
    // Polishing applies the style, which can change the palette, so it has to come before the
    // colours are read.
    traced->ensurePolished();
    const QColor background = traced->palette().color(QPalette::Base);
    const QColor text = traced->palette().color(QPalette::Text);

    PlaceCaret(h->MemoNamed(source), caret);
    QTRY_VERIFY(!traced->Highlights().isEmpty());
    QList<QColor> traceColours;
    for (const Memo::Highlight& highlight : traced->Highlights()) {
        const QColor painted = PaintedAt(traced, highlight.begin);
        // Makes sure the sampled pixel is the mark's own background, so the ratios below measure
        // what is seen and not a stray stroke.
        QCOMPARE(painted, highlight.format.background().color());
        const double againstBackground = Contrast(painted, background);
        const double ownText = Contrast(painted, highlight.format.foreground().color());
        // The contrast with the box's normal text is only logged. What counts is the text colour
        // the mark brings along.
        qInfo("%s: trace %s on %s: %.2f:1 against the background, %.2f:1 against its text, %.2f:1 with its own "
              "text",
              qPrintable(memo), qPrintable(painted.name()), qPrintable(background.name()), againstBackground,
              Contrast(painted, text), ownText);
        // The usual accessibility limits: 3:1 for a coloured area against its surroundings, 4.5:1
        // for text on it.
        QVERIFY(againstBackground >= 3.0);
        QVERIFY(ownText >= 4.5);
        traceColours << painted;
    }

    // Anchor 1 and position 0 select the first character and move the focus here, so the colour
    // measured is that of a selection in the active box.
    PlaceCaret(traced, 0, 1);
    const QColor selection = PaintedAt(traced, 0);
    const double selectionContrast = Contrast(selection, background);
    qInfo("%s: selection %s: %.2f:1 against the background", qPrintable(memo), qPrintable(selection.name()),
          selectionContrast);
    QVERIFY(selectionContrast >= 3.0);
    QVERIFY(!traceColours.contains(selection)); // the learner's selection is not the trace's colour
}

// The class with Q_OBJECT stands in a .cpp file, so the code moc makes for it has to be included
// after the class.
QTEST_MAIN(TraceTest)
#include "TraceTest.moc"
