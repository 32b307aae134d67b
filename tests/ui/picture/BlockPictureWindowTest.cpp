// SPDX-License-Identifier: GPL-3.0-or-later
// The block picture's window on a fresh main window's session: every block
// drawn as Qt's own hex, bits and Base64 make it of the same bytes, the blocks
// by button and F8, "Abspielen" row by row, the trace followed, the table a
// screen reader reads, the size on a classroom's screen and the zoom.
#include "FormHarness.h"

#include "Announce.h"
#include "BlockPictureWindow.h"
#include "Memo.h"
#include "PictureTable.h"
#include "WindowZoom.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringEncoder>
#include <QTest>

namespace {

// The table takes plain ints for its rows, so the enum's value is the row's index: Bits is row 3
// and Code, the last, row 6.
constexpr int kBits = static_cast<int>(PictureRow::Bits);
constexpr int kCode = static_cast<int>(PictureRow::Code);

// The bytes the window converts a typed text to: Windows-1252, every line break CR LF.
QByteArray BytesOf(const QString& text)
{
    // Windows-1252 gives one byte to a character, so "ä" is the single byte E4 here and two bytes
    // in Utf8CharactersOf.
    QStringEncoder windows1252("windows-1252");
    // Works on a copy, as replace changes the text in place. The text must hold bare LF only: a CR
    // LF already in it would come out as CR CR LF.
    QString crLf = text;
    crLf.replace(u'\n', QStringLiteral("\r\n"));
    return windows1252.encode(crLf);
}

// A text read in UTF-8 as Qt reads it: each character's bytes, a line break CR LF as one.
QList<QByteArray> Utf8CharactersOf(const QString& text)
{
    QList<QByteArray> characters;
    // toUcs4 joins a surrogate pair to one code point, so "😀" is one entry of four bytes. Going
    // through the QString's own units would split it in two halves that UTF-8 can't encode.
    for (const char32_t codePoint : text.toUcs4())
        characters << (codePoint == U'\n' ? QByteArray("\r\n") : QString::fromUcs4(&codePoint, 1).toUtf8());
    return characters;
}

QString BitsOf(const QByteArray& bytes)
{
    QString bits;
    // Where char is signed, a byte from 80 up would be extended to an int of 32 binary digits
    // without the cast. The padding keeps leading zeros: 0D is "1101" in base 2 and "00001101"
    // here.
    for (const char byte : bytes)
        bits += QString::number(static_cast<unsigned char>(byte), 2).rightJustified(8, u'0');
    return bits;
}

} // namespace

// Each test opens the window on its own harness with Open, moves it by keys, buttons or calls, and
// compares what the table, the labels and the announcements then say with values from Qt's
// encoders or counted by hand. Row turns a table row into one string for this, and heard keeps the
// spoken texts in order, so its last entry belongs to the latest step. Blocks count from 0 in the
// view and from 1 in the headings.
class BlockPictureWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around every test function and around every row of its data,
    // so no row sees the session, window or announcements of the one before.
    void init();
    void cleanup();
    void drawsEveryBlockAsQtEncodesIt_data();
    void drawsEveryBlockAsQtEncodesIt();
    void drawsAUtf8TextCharacterByCharacter();
    void theButtonsAndF8GoThroughTheBlocks();
    void playingBuildsThePictureRowByRow();
    void followsTheTrace_data();
    void followsTheTrace();
    void aScreenReaderReadsItAsATable();
    void fillsAClassroomScreenReadably();
    void zoomsWithTheOtherWindows();

private:
    void Open(const QStringList& actions);
    QString Row(int row) const; // the texts drawn in a row, left to right
    QPushButton* Button(const char* name) const;
    QString FocusedName() const;

    std::unique_ptr<FormHarness> h;
    // Made by Open, null until then. It works on the harness's session and form, so it must be
    // gone before h is.
    BlockPictureWindow* window = nullptr;
    QStringList heard;
    // The observer that was set before the test, kept so that cleanup can put it back.
    AnnouncementObserver before;
};

void BlockPictureWindowTest::init()
{
    h = std::make_unique<FormHarness>();
    heard.clear();
    // The observer captures this, so it must not stay installed once the test object is gone; the
    // call returns the one it replaces.
    before = SetAnnouncementObserver([this](QWidget*, const QString& text) { heard << text; });
}

void BlockPictureWindowTest::cleanup()
{
    // The observer goes first, so nothing announced while the window and the form are torn down
    // reaches heard. The window goes before the harness it refers to.
    SetAnnouncementObserver(before);
    delete window;
    window = nullptr;
    h.reset();
}

void BlockPictureWindowTest::Open(const QStringList& actions)
{
    // The actions run in the order given, and the order matters: the text is typed first, then
    // converted, then encoded. The window is made only afterwards and so starts on a finished
    // session.
    for (const QString& action : actions)
        h->Run(action);
    window = new BlockPictureWindow(h->session, &h->form);
    window->ShowWindow();
    QApplication::setActiveWindow(window);
    // Qt names a focus widget only while one of its windows is active. Without the wait,
    // FocusedName and the keys sent to the focus widget would depend on the window system's
    // timing.
    QVERIFY(QTest::qWaitForWindowActive(window));
}

QString BlockPictureWindowTest::Row(int row) const
{
    const PictureTable& table = window->Table();
    QString texts;
    // Steps by each cell's span, so a merged cell counts once, at its first column: a row of
    // groups of six columns gives four texts, the row of bits 24. A cell with no item reads "∅",
    // which keeps it apart from an item with empty text.
    for (int column = 0; column < table.columnCount(); column += table.columnSpan(row, column)) {
        const QTableWidgetItem* item = table.item(row, column);
        texts += (texts.isEmpty() ? QString() : QStringLiteral("|")) + (item ? item->text() : QStringLiteral("∅"));
    }
    return texts;
}

QPushButton* BlockPictureWindowTest::Button(const char* name) const
{
    return window->findChild<QPushButton*>(QString::fromLatin1(name));
}

QString BlockPictureWindowTest::FocusedName() const
{
    // With no focus the name is empty, so a comparison fails with a readable message where a null
    // pointer would crash.
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

void BlockPictureWindowTest::drawsEveryBlockAsQtEncodesIt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("withMarks");
    // clang-format off
    QTest::newRow("three bytes in the last block") << "Man" << true;
    // Five bytes: the second block holds "Ma", 16 bits, and needs two zero bits to fill its third
    // group.
    QTest::newRow("two bytes") << "ManMa" << true;
    QTest::newRow("one byte") << "ManM" << true;
    QTest::newRow("two bytes, without marks") << "Ma" << false;
    QTest::newRow("one byte, without marks") << "M" << false;
    // The bytes are 78 79 0D 0A 7A E4, so CR ends the first block and LF begins the second. "ä"
    // also brings a byte above 7F.
    QTest::newRow("a line break across a block's edge") << "xy\nzä" << true;
    // Taken from the program's own constant, so the row follows the start text when that is
    // changed.
    QTest::newRow("the start text") << QString::fromStdString(std::string(kStartText)) << true;
    // clang-format on
}

void BlockPictureWindowTest::drawsEveryBlockAsQtEncodesIt()
{
    QFETCH(QString, text);
    QFETCH(bool, withMarks);
    Open({"type=" + text, withMarks ? "JA" : "NEIN", "convert", "base64"});
    const QByteArray bytes = BytesOf(text);
    // Rounds up, so a rest of one or two bytes has a block of its own: 3 bytes make 1 block, 4
    // make 2.
    const qsizetype blocks = (bytes.size() + 2) / 3;
    QCOMPARE(window->View().picture.blockCount, static_cast<std::uint64_t>(blocks));
    for (qsizetype block = 0; block < blocks; ++block) {
        window->ShowBlock(static_cast<std::uint64_t>(block));
        // Three bytes make exactly four Base64 characters, so a block can be encoded apart from
        // the others and still gives its part of the whole code. At the end of the text mid
        // returns only the bytes left.
        const QByteArray three = bytes.mid(3 * block, 3);
        const QString bits = BitsOf(three);
        // Fills the last group with zeros: 8 bits get 4, 16 get 2. The outer remainder turns the 6
        // that 24 bits would give into 0.
        const QString padded = bits + QString((6 - bits.size() % 6) % 6, u'0');
        QString values;
        // A group that starts beyond the padded bits has no value but keeps its separator. "M"
        // gives 010011 and 010000, so "19|16||".
        for (qsizetype group = 0; group < 4; ++group)
            values += (group > 0 ? QStringLiteral("|") : QString())
                + (6 * group < padded.size() ? QString::number(padded.mid(6 * group, 6).toInt(nullptr, 2)) : QString());
        // Without marks the code just ends earlier: "M" is "TQ==" with them and "TQ" without.
        const QString code = QString::fromLatin1(
            three.toBase64(withMarks ? QByteArray::Base64Encoding : QByteArray::OmitTrailingEquals));

        // The separators are taken out here, so this compares the digits and not how they are
        // spread over cells. The values below keep theirs, as 1 and 9 would otherwise read like
        // 19.
        QCOMPARE(Row(static_cast<int>(PictureRow::HexCodes)).remove(u'|'),
                 QString::fromLatin1(three.toHex().toUpper()));
        QCOMPARE(Row(kBits).remove(u'|'), padded);
        QCOMPARE(Row(static_cast<int>(PictureRow::Values)), values);
        QCOMPARE(Row(kCode).remove(u'|'), code);
        // The text alone can't tell a zero of the data from a zero that fills up, so the kind
        // stored with each cell is checked too. For "M" columns 0–7 are Data, 8–11 Padding and
        // 12–23 Empty.
        for (int column = 0; column < static_cast<int>(kPictureColumns); ++column) {
            const auto kind = static_cast<CellKind>(window->Table().item(kBits, column)->data(Qt::UserRole).toInt());
            const CellKind expected = column < bits.size() ? CellKind::Data
                : column < padded.size()                   ? CellKind::Padding
                                                           : CellKind::Empty;
            QCOMPARE(kind, expected);
        }
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("PictureHeading"))->text(),
                 QString::fromStdString(window->View().picture.heading));
    }
}

// Each character over the columns of its bytes in the block, with "…" where
// it goes on or began, the bytes as Qt's UTF-8 makes them; the last block's
// heading ends at the counter's count of characters.
void BlockPictureWindowTest::drawsAUtf8TextCharacterByCharacter()
{
    // Characters of 2, 3, 4, 2 and 2 bytes, 13 in all. The block edges cut "€", "😀" and "ö" and
    // leave the last block a single byte, the second of "ö".
    const QString text = QStringLiteral("ü€😀\nö");
    // Chosen before Open types and converts, so that the conversion already runs in UTF-8.
    h->form.findChild<QRadioButton*>(QStringLiteral("CharsetRadioUtf8"))->setChecked(true);
    Open({"type=" + text, "convert", "base64"});
    const QByteArray bytes = text.toUtf8().replace("\n", "\r\n");
    const qsizetype blocks = (bytes.size() + 2) / 3;
    QCOMPARE(window->View().picture.blockCount, static_cast<std::uint64_t>(blocks));
    for (qsizetype block = 0; block < blocks; ++block) {
        window->ShowBlock(static_cast<std::uint64_t>(block));
        const qsizetype begin = 3 * block;
        const qsizetype end = std::min(begin + 3, bytes.size());
        QStringList characters;
        qsizetype at = 0;
        for (const QByteArray& character : Utf8CharactersOf(text)) {
            const qsizetype after = at + character.size();
            const QString shown = character == "\r\n" ? QStringLiteral("CR LF") : QString::fromUtf8(character);
            // Both ranges leave out their end, so a character that merely touches the block's edge
            // is not in it. Block 2 holds bytes 3–5: "€" reaches from 2 to 5 and shows as "…€",
            // "😀" from 5 to 9 and shows as "😀…".
            if (std::max(at, begin) < std::min(after, end))
                characters << (at < begin ? "…" : "") + shown + (after > end ? "…" : "");
            at = after;
        }
        // Each byte the last block lacks still has an empty cell in the row of characters, here
        // two, so the row reads "…ö||".
        for (qsizetype missing = end; missing < begin + 3; ++missing)
            characters << QString();
        QCOMPARE(Row(static_cast<int>(PictureRow::Characters)).split(u'|'), characters);
        QCOMPARE(Row(static_cast<int>(PictureRow::HexCodes)).remove(u'|'),
                 QString::fromLatin1(bytes.mid(begin, 3).toHex().toUpper()));
    }
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("PictureHeading"))->text(),
             QStringLiteral("Block 5 von 5: Zeichen %1, Byte 13").arg(h->Value(QStringLiteral("panel1"))));
}

void BlockPictureWindowTest::theButtonsAndF8GoThroughTheBlocks()
{
    // Seven bytes make three blocks, the least with a middle one where both directions are open,
    // and the last has one byte and so a note.
    Open({"type=ManManM", "convert", "base64"});
    QCOMPARE(FocusedName(), QStringLiteral("BlockPictureTable"));
    QVERIFY(!Button("PreviousBlockBtn")->isEnabled());

    // On the table, a reader hears it anew (Orca's session "picture"): the block as its name, the note as its
    // description.
    QTest::keyClick(&window->Table(), Qt::Key_F8);
    QCOMPARE(Row(kCode), QStringLiteral("T|W|F|u"));
    QCOMPARE(window->Table().accessibleName(), QStringLiteral("Block 2 von 3: Zeichen 4–6"));
    // A full block has no note. The description must be empty again, or a reader would repeat the
    // note of another block.
    QCOMPARE(window->Table().accessibleDescription(), QString());
    QTest::keyClick(&window->Table(), Qt::Key_F8);
    QCOMPARE(Row(kCode), QStringLiteral("T|Q|=|="));
    QCOMPARE(window->Table().accessibleName(), QStringLiteral("Block 3 von 3: Zeichen 7"));
    QVERIFY(window->Table().accessibleDescription().startsWith(QStringLiteral("Der letzte Block hat nur 1 Byte")));
    QTest::keyClick(&window->Table(), Qt::Key_F8, Qt::ShiftModifier);
    QCOMPARE(window->View().picture.block, 1u);

    // A button that turns itself off hands the focus to the one that goes back.
    Button("NextBlockBtn")->setFocus();
    // Space clicks a button on its release, within keyClick, so the result can be checked at once.
    QTest::keyClick(Button("NextBlockBtn"), Qt::Key_Space);
    QCOMPARE(window->View().picture.block, 2u);
    QVERIFY(!Button("NextBlockBtn")->isEnabled());
    QCOMPARE(FocusedName(), QStringLiteral("PreviousBlockBtn"));
    QVERIFY(heard.last().startsWith(QStringLiteral("Block 3 von 3: Zeichen 7. Der letzte Block hat nur 1 Byte")));
    // Twice back, from the last block to the first, where the focus has to change over the other
    // way.
    QTest::keyClick(Button("PreviousBlockBtn"), Qt::Key_Return);
    QTest::keyClick(Button("PreviousBlockBtn"), Qt::Key_Return);
    QCOMPARE(window->View().picture.block, 0u);
    QCOMPARE(FocusedName(), QStringLiteral("NextBlockBtn"));

    // Closing only hides the window: it is still asked here, and cleanup deletes it.
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
}

void BlockPictureWindowTest::playingBuildsThePictureRowByRow()
{
    Open({"type=M", "convert", "base64"});
    PictureTable& table = window->Table();
    // One sign for each row from the top, "+" shown and "-" hidden, so one comparison covers the
    // whole state of the playing.
    const auto shownRows = [&table] {
        QString rows;
        for (int row = 0; row < table.rowCount(); ++row)
            rows += table.isRowHidden(row) ? u'-' : u'+';
        return rows;
    };
    QCOMPARE(shownRows(), QStringLiteral("+++++++"));
    Button("PlayBtn")->setFocus();
    QTest::keyClick(Button("PlayBtn"), Qt::Key_Space);
    // Playing starts over from the first step, though the finished picture was on show.
    QCOMPARE(shownRows(), QStringLiteral("+------"));
    QCOMPARE(heard.last(), QStringLiteral("Schritt 1 von 6: Zeichen. Der letzte Block nimmt nur ein Zeichen: „M“."));
    QVERIFY(!Button("BackBtn")->isEnabled());

    // The access keys click a moment later, as Qt animates the press.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
    QTRY_COMPARE(shownRows(), QStringLiteral("++-----"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
    // The third step shows two rows at once, the bytes and their bits, which is why seven rows
    // need only six steps.
    QTRY_COMPARE(shownRows(), QStringLiteral("++++---"));
    // The zero bits that fill the group come with the groups.
    QCOMPARE(Row(kBits), QStringLiteral("0|1|0|0|1|1|0|1||||||||||||||||"));
    // Column 8 is the first that gets a fill bit in the next step. Until then a reader must hear
    // it as empty, not as a zero.
    QCOMPARE(table.item(kBits, 8)->data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Bits, Spalte 9: noch leer"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
    QTRY_COMPARE(shownRows(), QStringLiteral("+++++--"));
    QCOMPARE(Row(kBits), QStringLiteral("0|1|0|0|1|1|0|1|0|0|0|0||||||||||||"));
    QVERIFY(window->findChild<QLabel*>(QStringLiteral("PictureStep"))
                ->text()
                .startsWith(QStringLiteral("Schritt 4 von 6: 6-Bit-Gruppen und Padding-Bits\n")));

    // From step 4 two clicks reach the last one, where the focus moves on to the button that goes
    // back. One click there hides only the row of the code.
    Button("ForwardBtn")->setFocus();
    QTest::keyClick(Button("ForwardBtn"), Qt::Key_Space);
    QTest::keyClick(Button("ForwardBtn"), Qt::Key_Space);
    QCOMPARE(shownRows(), QStringLiteral("+++++++"));
    QCOMPARE(FocusedName(), QStringLiteral("BackBtn"));
    QTest::keyClick(Button("BackBtn"), Qt::Key_Space);
    QCOMPARE(shownRows(), QStringLiteral("++++++-"));
}

void BlockPictureWindowTest::followsTheTrace_data()
{
    QTest::addColumn<QString>("memo");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("block"); // of the byte or group at the position, counted by hand
    // "ManManM" converted, grouped and encoded: "4D 61 6E 4D 61 6E 4D", bits in eights, groups in sixes.
    // clang-format off
    QTest::newRow("input, last of block 1") << "InputMemo" << 2 << 0;
    QTest::newRow("input, first of block 2") << "InputMemo" << 3 << 1;
    QTest::newRow("hex, last of block 2") << "UTF8HEXMemo" << 16 << 1;
    QTest::newRow("hex, first of block 3") << "UTF8HEXMemo" << 18 << 2;
    QTest::newRow("bits, last of block 1") << "UTF8BitstreamMemo" << 25 << 0;
    QTest::newRow("bits, first of block 2") << "UTF8BitstreamMemo" << 27 << 1;
    // Position 54 is the last bit of group 7, the fourth of block 1. The next row starts at 56,
    // the first bit of group 8.
    QTest::newRow("groups, last of block 2") << "BASE64BitstreamMemo" << 7 * 7 + 5 << 1;
    QTest::newRow("groups, first of block 3") << "BASE64BitstreamMemo" << 7 * 8 << 2;
    QTest::newRow("code, last of block 1") << "BASE64Memo" << 3 << 0;
    QTest::newRow("code, a padding mark") << "BASE64Memo" << 11 << 2;
    // clang-format on
}

void BlockPictureWindowTest::followsTheTrace()
{
    QFETCH(QString, memo);
    QFETCH(int, position);
    QFETCH(int, block);
    Open({"type=ManManM", "convert", "toggle", "base64"});
    // Which stage of the trace each box shows; a new box in the data needs its entry here, as at()
    // throws for an unknown name.
    const std::map<QString, Stage> boxes = {{"InputMemo", Stage::Text},
                                            {"UTF8HEXMemo", Stage::HexCodes},
                                            {"UTF8BitstreamMemo", Stage::Bits},
                                            {"BASE64BitstreamMemo", Stage::SixBitGroups},
                                            {"BASE64Memo", Stage::Base64}};
    // Starts on a block other than the expected one, so a window that ignored the trace would
    // fail.
    window->ShowBlock(block == 0 ? 1 : 0);
    h->MemoNamed(memo)->SetSelection(position, position);
    // Start and end are the same position, a caret with nothing selected.
    window->ShowBlockOf(h->session.Trace(boxes.at(memo), static_cast<std::uint64_t>(position),
                                         static_cast<std::uint64_t>(position), false));
    QCOMPARE(window->View().picture.block, static_cast<std::uint64_t>(block));
    QVERIFY(window->findChild<QLabel*>(QStringLiteral("PictureHeading"))
                ->text()
                .startsWith(QStringLiteral("Block %1 von").arg(block + 1)));
}

void BlockPictureWindowTest::aScreenReaderReadsItAsATable()
{
    Open({"type=Man", "convert", "base64"});
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&window->Table());
    QVERIFY(table && table->tableInterface());
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Block 1 von 1: Zeichen 1–3"));
    QAccessibleTableInterface* cells = table->tableInterface();
    QCOMPARE(cells->rowCount(), 7);
    QCOMPARE(cells->columnCount(), 24);
    // A cell is named by its row and the first of its columns, from 0, while the words count
    // columns from 1. "Man" has the groups 010011 010110 000101 101110, so the third value, at
    // column 12, is 5.
    const QList<std::tuple<int, int, QString>> said = {
        {0, 0, "Zeichen 1, Spalten 1–8: „M“"},           {1, 8, "Hex-Code 2, Spalten 9–16: 61"},
        {2, 16, "Byte 3, Spalten 17–24: 01101110"},      {3, 5, "Bits, Spalte 6: 1, aus Byte 1"},
        {4, 6, "6-Bit-Gruppe 2, Spalten 7–12: 010110"},  {5, 12, "Wert 3, Spalten 13–18: 5"},
        {6, 18, "Base64-Zeichen 4, Spalten 19–24: „u“"},
    };
    for (const auto& [row, column, words] : said) {
        QAccessibleInterface* cell = cells->cellAt(row, column);
        QVERIFY(cell);
        QCOMPARE(cell->role(), QAccessible::Cell);
        QCOMPARE(cell->text(QAccessible::Name), words);
    }
    QCOMPARE(cells->rowDescription(4), QStringLiteral("6-Bit-Gruppen"));

    // The keys walk the cells; the reader is told which one has the focus.
    window->Table().setCurrentCell(3, 5);
    // Below bit column 5 lies a merged cell over columns 0–5. The current column becomes the
    // cell's first, not the one the key came from.
    QTest::keyClick(&window->Table(), Qt::Key_Down);
    QCOMPARE(window->Table().currentRow(), 4);
    QCOMPARE(window->Table().currentColumn(), 0 + 6 * (5 / 6)); // the group over column 6
}

void BlockPictureWindowTest::fillsAClassroomScreenReadably()
{
    Open({"type=Man", "convert", "base64"});
    // The sizes below hold for 100 %, so the zoom is set and not taken from whatever the window
    // opened with.
    window->Zoom().SetPercent(100, false);
    // At 100 % with a window manager's frame it fits 1024 × 768, every bit's cell at least 20 pt (96 dpi).
    QVERIFY2(LargestFittingStep(window->Zoom().BaseSize(), QSize(16, 38), QSize(1024, 768)) >= 100,
             qPrintable(QStringLiteral("%1 x %2").arg(window->width()).arg(window->height())));
    // In whole numbers 20 * 96 / 72 is 26 pixels.
    QVERIFY(window->Table().BitColumnWidth() >= 20 * 96 / 72);
    QVERIFY(window->Table().rowHeight(kBits) >= 20 * 96 / 72);
    QVERIFY(window->rect().contains(window->Table().geometry()));
    // A button's geometry counts from its parent, which lies inside the window, so it is moved by
    // the parent's position before the comparison.
    for (const char* button : {"PreviousBlockBtn", "NextBlockBtn", "PlayBtn", "BackBtn", "ForwardBtn"})
        QVERIFY2(window->rect().contains(Button(button)->geometry().translated(Button(button)->parentWidget()->pos())),
                 button);
}

void BlockPictureWindowTest::zoomsWithTheOtherWindows()
{
    Open({"type=Man", "convert", "base64"});
    window->Zoom().SetPercent(100, false);
    const int column = window->Table().BitColumnWidth();
    const int headerWidth = window->Table().verticalHeader()->width();
    QTest::keyClick(&window->Table(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(window->Zoom().Percent(), 125);
    // Widths are whole pixels, so the ratio can't be exact: 27 would grow to 34, which is 1.26.
    QVERIFY(qAbs(window->Table().BitColumnWidth() / qreal(column) - 1.25) < 0.05);
    QVERIFY(window->Table().verticalHeader()->width() > headerWidth);
    QCOMPARE(heard.last(), QStringLiteral("125 Prozent"));
    // The width must come back to the very pixel, so zooming there and back adds up no rounding.
    QTest::keyClick(&window->Table(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(window->Table().BitColumnWidth(), column);
}

QTEST_MAIN(BlockPictureWindowTest)
#include "BlockPictureWindowTest.moc"
