// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Memo.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

namespace {

// A memo as the window has them, 400 x 200 pixels.
struct ShownMemo {
    // The widget under test. Each test builds its own ShownMemo, so text, caret, scroll position
    // and undo history never carry over from one test to the next.
    Memo memo;

    ShownMemo()
    {
        // A font of one advance for all digits lets Columns() predict the rows by a division.
        memo.setStyleSheet(QStringLiteral("Memo { font: bold 16px \"Liberation Mono\"; }"));
        memo.resize(400, 200);
        memo.show();
    }

    // The font's advance in a run of characters, as text is drawn.
    qreal Advance() const { return QFontMetricsF(memo.font()).horizontalAdvance(QString(64, u'0')) / 64; }
    qreal RowHeight() const { return memo.CharacterRect(0).height(); }
    qreal Margin() const { return memo.document()->documentMargin(); }
    // The whole cells that fit between the two margins; the cast drops the partly fitting one. It
    // measures the viewport, not the widget, because a vertical scroll bar takes width from it, so
    // callers set the text first and ask afterwards.
    int Columns() const
    {
        return static_cast<int>((memo.viewport()->width() - 2 * Margin()) / Advance());
    }
    // Where each row starts: positions whose cell is at the left margin.
    QList<int> RowStarts() const
    {
        // Position 0 always counts as a start. The comparison is of whole pixels and holds for
        // texts of a single paragraph as well as for several.
        QList<int> starts;
        for (int position = 0; position < memo.Length(); ++position) {
            if (memo.CharacterRect(position).left() == memo.CharacterRect(0).left())
                starts << position;
        }
        return starts;
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(&memo, key, modifiers); }
    int Caret() const { return memo.CaretPosition(); }
    void PlaceCaret(int position) { memo.SetSelection(position, position); }
};

} // namespace

// The expected positions are computed from the font's advance, the margin and the viewport's width
// rather than written down as pixels, so the tests hold for other font renderings. Positions count
// UTF-16 units, with a line break as one, although Text() gives it as CR LF.
class MemoTest : public QObject {
    Q_OBJECT

private slots:
    void keepsOneText_data();
    void keepsOneText();
    void rowsFollowFromTheFontMetrics();
    void groupedTextsKeepTheirGroupsWhole();
    void aLongParagraphIsNotLaidOutByQt();
    void cursorKeysMoveByRows();
    void editingKeys();
    void copiesExactlyTheSelection();
    void aClickPlacesTheCaret();
    void charactersOfOtherWidthsAreMeasured();
    void screenReadersReadTheLayout();
    void theCaretStaysInView();
};

void MemoTest::keepsOneText_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("a block of 200,000 bits") << QString(200'000, u'0');
    QTest::newRow("grouped bits") << QStringLiteral("01000001 ").repeated(20'000).trimmed();
    // The text ends in a line break, so a lost empty last paragraph would show.
    QTest::newRow("prose with line breaks") << QStringLiteral("Die dümmsten Bauern\r\nernten die dicksten Kartoffeln.\r\n");
}

void MemoTest::keepsOneText()
{
    QFETCH(QString, text);
    ShownMemo shown;

    shown.memo.SetText(text);

    QCOMPARE(shown.memo.Text(), text);
    QCOMPARE(shown.memo.toPlainText().count(u'\n'), text.count(u'\n'));
    // What assistive tools read has to agree with the memo's own text, except that a line break is
    // one character there; otherwise their offsets would drift by one with each line.
    QAccessibleTextInterface* reader = QAccessible::queryAccessibleInterface(&shown.memo)->textInterface();
    QVERIFY(reader);
    QCOMPARE(reader->characterCount(), shown.memo.Length());
    QCOMPARE(reader->text(0, reader->characterCount()), QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void MemoTest::rowsFollowFromTheFontMetrics()
{
    ShownMemo shown;
    shown.memo.SetText(QString(1000, u'0'));

    const int columns = shown.Columns();
    // Division rounded up, for the last row may be partly filled: with 38 columns, (1000 + 37) /
    // 38 = 27 rows, the last holding 12 characters.
    const int rows = (1000 + columns - 1) / columns;
    const QSizeF size = shown.memo.document()->documentLayout()->documentSize();

    QCOMPARE(size.height(), 2 * shown.Margin() + rows * shown.RowHeight());
    QCOMPARE(shown.memo.CharacterRect(columns).top(), shown.memo.CharacterRect(0).top() + shown.RowHeight());
    QCOMPARE(shown.memo.CharacterRect(columns).left(), shown.memo.CharacterRect(0).left());
    // Cells are reported in whole pixels, rounded down from the exact sum. Adding up rounded
    // advances instead would drift along the row.
    QCOMPARE(shown.memo.CharacterRect(columns - 1).left(), qFloor(shown.Margin() + (columns - 1) * shown.Advance()));
}

void MemoTest::groupedTextsKeepTheirGroupsWhole()
{
    ShownMemo shown;
    shown.memo.SetText(QStringLiteral("01000001 ").repeated(200).trimmed());

    const QList<int> starts = shown.RowStarts();

    // Without this the loop could pass on position 0 alone, which is divisible by 9 whatever the
    // wrapping does.
    QVERIFY(starts.size() > 10);
    for (const int start : starts)
        QCOMPARE(start % 9, 0); // every row begins with a whole group
}

void MemoTest::aLongParagraphIsNotLaidOutByQt()
{
    ShownMemo shown;

    shown.memo.SetText(QString(1'000'000, u'1'));
    // Painting and typing both follow the setting of the text, so that neither can bring about
    // Qt's layout unnoticed.
    shown.memo.repaint();
    QTest::keyClick(&shown.memo, Qt::Key_A);

    // Qt's own layout of the paragraph stays empty: its rows come from the font metrics.
    QCOMPARE(shown.memo.document()->firstBlock().layout()->lineCount(), 0);
    QCOMPARE(shown.memo.Length(), 1'000'001);
}

void MemoTest::cursorKeysMoveByRows()
{
    ShownMemo shown;
    shown.memo.SetText(QString(500, u'0'));
    shown.memo.setFocus();
    const int columns = shown.Columns();
    // With 38 columns the caret goes from 3 to 41, 79 and back to 41; Home then gives 38 and End
    // 75.
    shown.PlaceCaret(3);

    shown.Key(Qt::Key_Down);
    QCOMPARE(shown.Caret(), 3 + columns);
    shown.Key(Qt::Key_Down);
    QCOMPARE(shown.Caret(), 3 + 2 * columns);
    shown.Key(Qt::Key_Up);
    QCOMPARE(shown.Caret(), 3 + columns);
    shown.Key(Qt::Key_Home);
    QCOMPARE(shown.Caret(), columns);
    shown.Key(Qt::Key_End);
    // End stops before the row's last character, since the position after it is already the start
    // of the next row.
    QCOMPARE(shown.Caret(), 2 * columns - 1);
    shown.Key(Qt::Key_Left, Qt::ShiftModifier);
    shown.Key(Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(shown.memo.SelectedText(), QStringLiteral("00"));
    shown.Key(Qt::Key_Right);
    QCOMPARE(shown.Caret(), 2 * columns - 1); // the selection collapses to its end
    shown.Key(Qt::Key_Up);
    shown.Key(Qt::Key_Up); // the first row: nowhere further up
    QCOMPARE(shown.Caret(), columns - 1);
    shown.Key(Qt::Key_PageDown);
    // From the first row this means at least three rows down, more than a single cursor step.
    QVERIFY(shown.Caret() > 3 * columns);
}

void MemoTest::editingKeys()
{
    ShownMemo shown;
    shown.memo.SetText(QStringLiteral("ab\U0001F600cd"));
    shown.memo.setFocus();
    shown.PlaceCaret(2);

    shown.Key(Qt::Key_Right); // over the emoji, one character of two UTF-16 units
    QCOMPARE(shown.Caret(), 4);
    // Both halves of the surrogate pair must go at once; removing one unit would leave a broken
    // character.
    shown.Key(Qt::Key_Backspace);
    QCOMPARE(shown.memo.Text(), QStringLiteral("abcd"));
    QTest::keyClicks(&shown.memo, QStringLiteral("X"));
    // The caret stands behind the X in "abXcd", so Delete takes the c.
    shown.Key(Qt::Key_Delete);
    QCOMPARE(shown.memo.Text(), QStringLiteral("abXd"));
    shown.Key(Qt::Key_Return);
    QCOMPARE(shown.memo.Text(), QStringLiteral("abX\r\nd"));
    // One undo takes back just the line break, not the typing before it.
    shown.memo.undo();
    QCOMPARE(shown.memo.Text(), QStringLiteral("abXd"));
}

void MemoTest::copiesExactlyTheSelection()
{
    ShownMemo shown;
    shown.memo.SetText(QStringLiteral("erste Zeile\r\nzweite\u00A0Zeile"));
    // The break at position 11 counts once: 6 to 18 covers "Zeile", the break and "zweite", 5 + 1
    // + 6 characters.
    shown.memo.SetSelection(6, 18);

    shown.memo.copy();

    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Zeile\nzweite"));
    shown.memo.SetSelection(12, 24);
    shown.memo.cut();
    // The no-break space has to survive, where QTextDocument::toPlainText() would turn it into an
    // ordinary blank.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("zweite\u00A0Zeile"));
    QCOMPARE(shown.memo.Text(), QStringLiteral("erste Zeile\r\n"));
}

void MemoTest::aClickPlacesTheCaret()
{
    ShownMemo shown;
    shown.memo.SetText(QString(300, u'0'));
    const QRect cell = shown.memo.CharacterRect(157);

    // The cell's rectangle is in viewport coordinates, so the click goes to the viewport. Two
    // pixels from the left edge is clearly nearer to the position before the character than to the
    // one after it.
    QTest::mouseClick(shown.memo.viewport(), Qt::LeftButton, Qt::NoModifier, cell.topLeft() + QPoint(2, 3));

    QCOMPARE(shown.Caret(), 157);
}

void MemoTest::charactersOfOtherWidthsAreMeasured()
{
    ShownMemo shown;
    shown.memo.SetText(QStringLiteral("a\tb"));

    // A tab reaches to the next tab stop, far more than one column.
    QVERIFY(shown.memo.CharacterRect(2).left() - shown.memo.CharacterRect(1).left() > 2 * shown.Advance());
    shown.memo.setFocus();
    shown.PlaceCaret(0);
    shown.Key(Qt::Key_End);
    // No row follows here, so End goes behind the last character, unlike in a wrapped row.
    QCOMPARE(shown.Caret(), 3);
}

void MemoTest::screenReadersReadTheLayout()
{
    ShownMemo shown;
    shown.memo.SetText(QString(300, u'0'));
    QAccessibleInterface* memo = QAccessible::queryAccessibleInterface(&shown.memo);
    QAccessibleTextInterface* reader = memo->textInterface();

    const QRect extent = reader->characterRect(150);

    // Accessibility works in screen coordinates, the memo in those of its viewport. The next check
    // goes the opposite way, from a point back to the offset.
    QCOMPARE(extent.topLeft(), shown.memo.viewport()->mapToGlobal(shown.memo.CharacterRect(150).topLeft()));
    QCOMPARE(reader->offsetAtPoint(extent.topLeft() + QPoint(2, 3)), 150);
    QVERIFY(memo->state().multiLine);
    QVERIFY(memo->state().editable);
    // An edit through the accessible interface has to reach the memo's text itself.
    memo->editableTextInterface()->replaceText(0, reader->characterCount(), QStringLiteral("AB"));
    QCOMPARE(shown.memo.Text(), QStringLiteral("AB"));
}

void MemoTest::theCaretStaysInView()
{
    ShownMemo shown;
    shown.memo.SetText(QString(20'000, u'0'));
    shown.memo.setFocus();

    shown.Key(Qt::Key_End, Qt::ControlModifier);

    // The rectangle moves with scrolling, so it lies inside the viewport only if the memo has
    // followed the caret. The caret is at Length() here, behind the last character, and still
    // needs a cell.
    const QRect caret = shown.memo.CharacterRect(shown.Caret());
    QVERIFY(shown.memo.verticalScrollBar()->value() > 0);
    QVERIFY(shown.memo.viewport()->rect().contains(caret));
}

// The plain main is enough, as the tests query the accessible interface directly and wait for no
// accessibility events.
QTEST_MAIN(MemoTest)
#include "MemoTest.moc"
