// SPDX-License-Identifier: GPL-3.0-or-later
// The sheets as the core lays them out for every shell: each box under what
// it comes from, the blocks on their pages as the desktop's PDF files have
// always had them, the solutions, and paragraphs broken where Qt breaks them.
#include "ClassSetLayout.h"
#include "Exercise.h"
#include "ParagraphLines.h"
#include "Sheet.h"
#include "SheetFonts.h"
#include "WorksheetLayout.h"
#include "WorkshopSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <ostream>

namespace {

// Places are sums and halves of doubles, so two that should be equal are compared within this
// distance and not with ==.
constexpr double kTolerance = 1e-6; // mm

double Centre(const SheetRect& rect)
{
    return rect.left + rect.width / 2;
}

double Right(const SheetRect& rect)
{
    return rect.left + rect.width;
}

// Boxes are empty on the sheet and filled in on its solution. Taking both kinds lets the same
// checks on rows and blocks run over all pages of a laid-out sheet.
bool IsBox(const SheetItem& item)
{
    return item.kind == ItemKind::EmptyBox || item.kind == ItemKind::FilledBox;
}

// A row name, what one of its boxes holds under it, and the boxes or given
// characters beside it with the bit cells in the boxes.
struct Row {
    std::string name;
    std::vector<SheetRect> items;
    // One given character beside the name is enough to set it. BlocksOf takes such a row as the
    // first of a block, and the test of the hints expects no words under it.
    bool given = false;
    std::string hint;
    std::vector<SheetItem> cells;
};

// Under means starting at the name's left edge and exactly where the name's rectangle ends, so a
// hint set with a gap would count as missing.
bool Under(const SheetItem& item, const SheetItem& name)
{
    return std::abs(item.rect.left - name.rect.left) < kTolerance
        && std::abs(item.rect.top - (name.rect.top + name.rect.height)) < kTolerance;
}

std::vector<Row> RowsOf(const SheetPage& page)
{
    // The page is a flat list of items with no link between a name and its boxes, so the rows are
    // found again by place: what has the same top as the name belongs to it. The items keep the
    // order they have on the page, and the checks that compare neighbours or index by byte rely on
    // that order running from left to right.
    std::vector<Row> rows;
    for (const SheetItem& name : page.items) {
        if (name.kind != ItemKind::RowName)
            continue;
        Row row{name.text, {}, false, {}, {}};
        for (const SheetItem& item : page.items) {
            const bool beside = std::abs(item.rect.top - name.rect.top) < kTolerance;
            if ((IsBox(item) || item.kind == ItemKind::Given) && beside) {
                row.items.push_back(item.rect);
                row.given = row.given || item.kind == ItemKind::Given;
            }
            if (item.kind == ItemKind::BitCells && beside)
                row.cells.push_back(item);
            // The hint does not share the name's top as the boxes do, so it needs a test of its
            // own.
            if (item.kind == ItemKind::RowHint && Under(item, name))
                row.hint = item.text;
        }
        rows.push_back(row);
    }
    return rows;
}

// The blocks of three bytes on a page: a row of given characters and the four rows below it.
std::vector<std::vector<Row>> BlocksOf(const SheetPage& page)
{
    const std::vector<Row> rows = RowsOf(page);
    std::vector<std::vector<Row>> blocks;
    // Adding 4 on the left, and not subtracting it from the size, keeps a page of fewer than five
    // rows from wrapping the unsigned size round. With ten rows the last start tried is row 5,
    // whose block ends with row 9. A given row with fewer than four rows after it forms no block.
    for (std::size_t row = 0; row + 4 < rows.size(); ++row) {
        if (rows[row].given)
            blocks.emplace_back(rows.begin() + static_cast<std::ptrdiff_t>(row),
                                rows.begin() + static_cast<std::ptrdiff_t>(row + 5));
    }
    return blocks;
}

// Below each item of the row above, as far as both rows go (an "=" has no value, a 6-bit group none of its own).
void ExpectCentredUnder(const std::vector<SheetRect>& above, const std::vector<SheetRect>& below,
                        const std::string& where)
{
    // The shorter row sets the number of pairs, so boxes left over in the longer one are not
    // checked here. Apart from the shared centre, the lower box must really start further down,
    // which an exchange of two rows would break.
    for (std::size_t index = 0; index < std::min(above.size(), below.size()); ++index) {
        EXPECT_NEAR(Centre(below[index]), Centre(above[index]), kTolerance) << where << ", box " << index;
        EXPECT_GT(below[index].top, above[index].top) << where << ", box " << index;
    }
}

// The boxes of a row at equal distances, the "=" marks on in the columns of the groups.
void ExpectEvenlySpaced(const Row& row, const std::string& where)
{
    // The distance between the first two items is the measure for the others. Starting at 2 means
    // that a row of one or two items has nothing to compare, and that items[1] is not read where
    // it does not exist.
    for (std::size_t index = 2; index < row.items.size(); ++index)
        EXPECT_NEAR(Centre(row.items[index]) - Centre(row.items[index - 1]),
                    Centre(row.items[1]) - Centre(row.items[0]), kTolerance)
            << where << ", " << row.name << ", box " << index;
}

// Each given character stands over whole bytes, from the left of its first byte's bits to the right of its last's.
void ExpectOverWholeBoxes(const std::vector<SheetRect>& given, const std::vector<SheetRect>& bytes,
                          const std::string& where)
{
    // The two edges are looked for separately, since they may belong to different boxes: a
    // character of two bytes starts with the left edge of one box and ends with the right edge of
    // the next.
    for (const SheetRect& character : given) {
        const auto starts = [&](const SheetRect& box) { return std::abs(box.left - character.left) < kTolerance; };
        const auto ends = [&](const SheetRect& box) { return std::abs(Right(box) - Right(character)) < kTolerance; };
        EXPECT_TRUE(std::any_of(bytes.begin(), bytes.end(), starts)) << where << ", at " << character.left;
        EXPECT_TRUE(std::any_of(bytes.begin(), bytes.end(), ends)) << where << ", at " << character.left;
    }
}

std::vector<std::string> Names(const std::vector<Row>& block)
{
    // The names in their order from the top, so that one comparison checks both which rows a block
    // has and how they follow each other.
    std::vector<std::string> names;
    for (const Row& row : block)
        names.push_back(row.name);
    return names;
}

ExerciseTask TaskOf(std::string_view word, Charset charset)
{
    // Searching by word keeps the tests independent of a task's number; the numbers start at 1.
    for (int number = 1; number <= ExerciseTaskCount(); ++number) {
        ExerciseTask task = ExerciseTaskNumbered(number, charset);
        if (task.word == word)
            return task;
    }
    // A fatal assertion cannot be used in a function that returns a value, so a missing word is
    // recorded as a failure and an empty task is handed back.
    ADD_FAILURE() << "no task of " << word;
    return {};
}

std::vector<ExerciseTask> Tasks(std::initializer_list<int> numbers, Charset charset)
{
    // Keeps the order of the numbers given, on which the expected pages and the lines of the
    // solutions depend.
    std::vector<ExerciseTask> tasks;
    for (const int number : numbers)
        tasks.push_back(ExerciseTaskNumbered(number, charset));
    return tasks;
}

LaidOutSheet WorksheetOf(const std::string& text, bool withMarks)
{
    // The text goes in byte by byte in the default character set, so a character beyond ASCII has
    // to be written as its Windows-1252 byte. The comma is the decimal mark, seen in figures such
    // as "133,33" on the solution.
    return LayOutWorksheet(MakeWorksheet(text, withMarks, kWorksheetRows), ",");
}

// The worksheet the workshop makes of a text typed while UTF-8 is chosen.
LaidOutSheet Utf8WorksheetOf(const std::string& text)
{
    WorkshopSession session;
    session.ChooseCharset(Charset::Utf8);
    const WorkshopSession::WorksheetRequest request = session.WorksheetOf(ReadInputTextIn(text, Charset::Utf8));
    // A refusal fails the test but does not end it, as the function still has to return a sheet.
    EXPECT_FALSE(request.refusal);
    return LayOutWorksheet(request.sheet, ",");
}

// The sheet is made by a function and not stored, so that it is laid out while its test runs.
// Failures recorded on the way, such as a word without a task, are then reported for that test and
// not while the cases are being listed.
struct Sheet {
    const char* name;
    std::function<LaidOutSheet()> make;
};

// A case by its name in a failure's message.
std::ostream& operator<<(std::ostream& out, const Sheet& sheet)
{
    // The cases derived from Sheet are printed through this one as well, by conversion to their
    // base.
    return out << sheet.name;
}

template <typename Case> std::string NameOf(const testing::TestParamInfo<Case>& info)
{
    // GoogleTest accepts letters, digits and underscores in such a name and wants it unique within
    // the suite, which is why the cases are named in one word.
    return info.param.name;
}

// ---- Each box centred under the item it comes from.

struct Blocks : Sheet {
    // Counted over all pages. "Man Man" has seven bytes and so three blocks, which a worksheet
    // shows twice, empty and again in its solution: 2 * 3. A class set's solution has lines of
    // text and no blocks, so its blocks count once.
    int blocks; // three bytes each
};

class EveryBox : public testing::TestWithParam<Blocks> { };

TEST_P(EveryBox, IsCentredUnderWhatItComesFrom)
{
    const LaidOutSheet sheet = GetParam().make();
    int blocks = 0;
    for (std::size_t page = 0; page < sheet.pages.size(); ++page) {
        for (const std::vector<Row>& block : BlocksOf(sheet.pages[page])) {
            // The counter goes up while the place is put into words, so this line has to run
            // exactly once per block for the total at the end to be right.
            const std::string where = "page " + std::to_string(page + 1) + ", block " + std::to_string(++blocks);
            for (const Row& row : block)
                ExpectEvenlySpaced(row, where);
            // The first row tells the direction: encoding starts from the characters, decoding
            // from the Base64 code. The row numbers used below depend on this, so the names are
            // checked first in both branches.
            if (block[0].name == "Zeichen") {
                EXPECT_EQ(Names(block),
                          (std::vector<std::string>{"Zeichen", "Hex-Codes", "Bits", "6-Bit-Gruppen", "Base64"}));
                ExpectOverWholeBoxes(block[0].items, block[2].items, where + ", characters over their bytes");
                // Bits and groups are not paired with each other in either branch, since three
                // bytes make four groups and the two rows do not match box for box.
                ExpectCentredUnder(block[1].items, block[2].items, where + ", bits under hex codes");
                ExpectCentredUnder(block[3].items, block[4].items, where + ", Base64 under groups");
            } else {
                EXPECT_EQ(Names(block),
                          (std::vector<std::string>{"Base64", "Werte", "6-Bit-Gruppen", "Bits", "Hex-Codes"}));
                ExpectCentredUnder(block[0].items, block[1].items, where + ", values under the code");
                ExpectCentredUnder(block[1].items, block[2].items, where + ", groups under values");
                ExpectCentredUnder(block[3].items, block[4].items, where + ", hex codes under bits");
            }
        }
    }
    // Without this count a sheet on which no block was recognised would pass, as the loops above
    // would have had nothing to check.
    EXPECT_EQ(blocks, GetParam().blocks);
}

// A filled box's characters stand a square of 5 mm each, side by side in its middle.
TEST_P(EveryBox, WritesItsAnswerASquareACharacter)
{
    // The loop binds to a member of the sheet that make() returns, which keeps the whole temporary
    // alive until the loop ends.
    for (const SheetPage& page : GetParam().make().pages) {
        for (const SheetItem& box : page.items) {
            if (box.kind != ItemKind::FilledBox)
                continue;
            const std::vector<WrittenCharacter> squares = WrittenSquares(box);
            // Fatal, because the loop below reads the text and the squares by the same index. The
            // size is in bytes, which equals the number of characters here, as the answers are hex
            // digits, bits, Base64 characters and figures, all ASCII.
            ASSERT_EQ(squares.size(), box.text.size()) << box.text;
            for (std::size_t index = 0; index < squares.size(); ++index) {
                EXPECT_EQ(squares[index].text, box.text.substr(index, 1));
                EXPECT_DOUBLE_EQ(squares[index].rect.width, 5.0);
                if (index > 0) {
                    EXPECT_NEAR(squares[index].rect.left, Right(squares[index - 1].rect), kTolerance);
                }
            }
            // The outer edges of the first and last square give the middle of the writing. It may
            // be off the box's middle by up to 0.1 mm, whereas the squares have to join each other
            // within kTolerance.
            EXPECT_NEAR((squares.front().rect.left + Right(squares.back().rect)) / 2, Centre(box.rect), 0.1)
                << box.text;
        }
    }
}

// Under each row's name, what one of its boxes holds; the characters given and the counters need no words.
TEST_P(EveryBox, HasItsRowSayWhatItHolds)
{
    // From a row's name to the words expected under it. A row that is not listed must have no
    // hint, so a new row with words of its own needs an entry here.
    const std::map<std::string, std::string> holds
        = {{"Hex-Codes", "je Kästchen zwei Hex-Ziffern"}, {"Bits", "je Kästchen acht Bits"},
           {"6-Bit-Gruppen", "je Kästchen sechs Bits"},   {"Base64", "je Kästchen ein Zeichen"},
           {"Werte", "je Kästchen ein Wert (0–63)"},      {"Text", "je Kästchen ein Zeichen"}};
    int rows = 0;
    for (const SheetPage& page : GetParam().make().pages) {
        for (const Row& row : RowsOf(page)) {
            // The counters' names are told apart from the other rows by the colon at their end.
            const bool counter = row.name.ends_with(':');
            const auto words = holds.find(row.name);
            // Being given comes before being listed: "Base64" is in the table, yet in a decoding
            // block its characters are printed already and the row must stay without words.
            if (row.given || counter || words == holds.end()) {
                EXPECT_EQ(row.hint, "") << row.name;
                continue;
            }
            EXPECT_EQ(row.hint, words->second) << row.name;
            ++rows;
        }
    }
    // Each block has four rows to fill in below the given one. It is a lower bound because rows
    // outside the blocks, such as "Text", can carry a hint too, and it keeps the test from passing
    // when no hint was looked at.
    EXPECT_GE(rows, 4 * GetParam().blocks);
}

// In a box of bits a faint cell per bit, over the squares its bits are written in: borders 5 mm apart,
// inside the box; no other box has cells.
TEST_P(EveryBox, OfBitsHasAFaintCellPerBit)
{
    for (const SheetPage& page : GetParam().make().pages) {
        for (const Row& row : RowsOf(page)) {
            // The number of bits follows from the row's name. Zero marks the other rows, which
            // must have no cells at all.
            const std::size_t bits = row.name == "Bits" ? 8 : row.name == "6-Bit-Gruppen" ? 6 : 0;
            if (bits == 0) {
                EXPECT_TRUE(row.cells.empty()) << row.name;
                continue;
            }
            // One item of cells for each box. The check is fatal because the loop reads both lists
            // by the same index.
            ASSERT_EQ(row.cells.size(), row.items.size()) << row.name;
            for (std::size_t box = 0; box < row.items.size(); ++box) {
                const SheetRect& outline = row.items[box];
                const std::vector<double> borders = CellBorders(row.cells[box]);
                // Only the borders between the cells are counted, so eight bits have seven and six
                // bits have five.
                ASSERT_EQ(borders.size(), bits - 1) << row.name << ", box " << box;
                // The left edge of the first square, found from the middle of the box: eight
                // squares of 5 mm are 40 mm wide and start 20 mm left of it. Border number 0 then
                // lies one square further right.
                const double first = Centre(outline) - static_cast<double>(bits) * kSquareMm / 2;
                for (std::size_t border = 0; border < borders.size(); ++border)
                    EXPECT_NEAR(borders[border], first + static_cast<double>(border + 1) * kSquareMm, 0.1)
                        << row.name << ", box " << box << ", border " << border;
                // The squares must leave some room on both sides, so that the outermost cells do
                // not touch the outline of the box.
                EXPECT_GT(first, outline.left) << row.name << ", box " << box;
                EXPECT_LT(first + static_cast<double>(bits) * kSquareMm, Right(outline)) << row.name << ", box " << box;
                EXPECT_NEAR(row.cells[box].rect.top, outline.top, kTolerance);
                EXPECT_NEAR(row.cells[box].rect.height, outline.height, kTolerance);
            }
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Sheets, EveryBox,
    testing::Values(Blocks{{"WorksheetOfThreeFullBlocks", [] { return WorksheetOf("Man Man", true); }}, 2 * 3},
                    Blocks{{"WorksheetWithoutMarks", [] { return WorksheetOf("Hallo Welt", false); }}, 2 * 4},
                    Blocks{{"ClassSetEncoding",
                            [] {
                                // Arm, Ei and Affe have three, two and four bytes, which gives
                                // one, one and two blocks. Each task starts blocks of its own, so
                                // the nine bytes are not run together into three.
                                return LayOutClassSet(Tasks({1, 2, 3}, Charset::Windows1252), Direction::Encode);
                            }},
                           1 + 1 + 2},
                    Blocks{{"ClassSetDecoding",
                            [] {
                                return LayOutClassSet(Tasks({1, 2, 3}, Charset::Windows1252), Direction::Decode);
                            }},
                           1 + 1 + 2},
                    Blocks{{"ClassSetInUtf8",
                            [] { return LayOutClassSet({TaskOf("Größe", Charset::Utf8)}, Direction::Encode); }},
                           3}),
    NameOf<Blocks>);
// clang-format on

// ---- A character of two UTF-8 bytes over the boxes of both bytes, in
// both blocks where two share it.

struct Spans {
    const char* name;
    // Takes the word, so that the same expectations can be put to a class set and to a worksheet
    // of one text.
    std::function<LaidOutSheet(const std::string&)> lay;
    std::string word;
    // Per block, each character with the first and last of its bytes in the block.
    std::vector<std::vector<std::tuple<std::string, int, int>>> blocks;
};

std::ostream& operator<<(std::ostream& out, const Spans& spans)
{
    return out << spans.name;
}

LaidOutSheet ClassSetOf(const std::string& word)
{
    return LayOutClassSet({TaskOf(word, Charset::Utf8)}, Direction::Encode);
}

class AWordInUtf8 : public testing::TestWithParam<Spans> { };

TEST_P(AWordInUtf8, HasEachCharacterOverTheBoxesOfItsBytes)
{
    // "Größe" in UTF-8 is 47 72 C3, B6 C3 9F and 65. The "ö" is split between the first two blocks
    // and therefore given twice, over box 2 of the first and box 0 of the second, while "ß" lies
    // whole over boxes 1 and 2.
    const LaidOutSheet sheet = GetParam().lay(GetParam().word);
    // Only the first page is read, so the words have to be short enough for all their blocks to
    // stand on it.
    const SheetPage& page = sheet.pages.front();
    const std::vector<std::vector<Row>> blocks = BlocksOf(page);
    // Fatal, since the expected blocks are read by the same index as the ones found.
    ASSERT_EQ(blocks.size(), GetParam().blocks.size());
    std::vector<SheetItem> given;
    for (const SheetItem& item : page.items) {
        if (item.kind == ItemKind::Given)
            given.push_back(item);
    }
    // Runs on across the blocks and is not set back for the next one, so the given characters have
    // to be on the page in reading order.
    std::size_t next = 0;
    for (std::size_t block = 0; block < blocks.size(); ++block) {
        // Row 2 holds the boxes of eight bits, one per byte, because the sheets of these cases all
        // go from characters to code.
        const std::vector<SheetRect>& bytes = blocks[block][2].items;
        for (const auto& [text, first, last] : GetParam().blocks[block]) {
            ASSERT_LT(next, given.size());
            const SheetItem& character = given[next++];
            EXPECT_EQ(character.text, text) << "block " << block;
            EXPECT_NEAR(character.rect.left, bytes[static_cast<std::size_t>(first)].left, kTolerance) << text;
            EXPECT_NEAR(Right(character.rect), Right(bytes[static_cast<std::size_t>(last)]), kTolerance) << text;
        }
    }
    // Catches a given character that no block expects, for instance a split one printed once too
    // often.
    EXPECT_EQ(next, given.size());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Words, AWordInUtf8,
    testing::Values(Spans{"ClassSetGroesse",
                          ClassSetOf,
                          "Größe",
                          {{{"G", 0, 0}, {"r", 1, 1}, {"ö", 2, 2}}, {{"ö", 0, 0}, {"ß", 1, 2}}, {{"e", 0, 0}}}},
                    Spans{"ClassSetRaetsel",
                          ClassSetOf,
                          "Rätsel",
                          {{{"R", 0, 0}, {"ä", 1, 2}}, {{"t", 0, 0}, {"s", 1, 1}, {"e", 2, 2}}, {{"l", 0, 0}}}},
                    Spans{"WorksheetGroesse",
                          Utf8WorksheetOf,
                          "Größe",
                          {{{"G", 0, 0}, {"r", 1, 1}, {"ö", 2, 2}}, {{"ö", 0, 0}, {"ß", 1, 2}}, {{"e", 0, 0}}}},
                    Spans{"WorksheetWithABlankAndTheEuro",
                          Utf8WorksheetOf,
                          "5 €",
                          {{{"5", 0, 0}, {"SP", 1, 1}, {"€", 2, 2}}, {{"€", 0, 1}}}}),
    NameOf<Spans>);
// clang-format on

// ---- The blocks on their pages, as the desktop's PDF files of the same
// texts have them: per page its blocks, A for the alphabet, C for the code
// table, Z for the counters, F for a page that goes on with the sheet of the
// page before.

struct Pages : Sheet {
    // In "4 5F 5F 0ACZF 5 5F 4F 0ZF" the first four pages are the sheet, with 4 + 5 + 5 = 14
    // blocks and then the tables and counters. The solution starts at the page without an F and
    // has its 14 blocks as 5 + 5 + 4.
    const char* pages;
};

std::string PagesOf(const LaidOutSheet& sheet)
{
    std::string pages;
    for (const SheetPage& page : sheet.pages) {
        // Compares the whole text of a heading, so a table whose heading is reworded would drop
        // out of the result without any other sign.
        const auto heading = [&](std::string_view text) {
            return std::any_of(page.items.begin(), page.items.end(), [&](const SheetItem& item) {
                return item.kind == ItemKind::Heading && item.text == text;
            });
        };
        // The first item decides whether a page goes on with a sheet. The test for an empty page
        // has to come first, as front() needs an item.
        const bool goesOn = !page.items.empty() && page.items.front().text.ends_with(" (Fortsetzung)");
        const bool codes = heading("Hex-Codes in Windows-1252") || heading("Hex-Codes in UTF-8");
        // The letters come in the fixed order A, C, Z, F, whatever the order on the page, and a
        // blank parts the pages. A page with none of these things still appears, as "0".
        pages += (pages.empty() ? "" : " ") + std::to_string(BlocksOf(page).size())
            + (heading("Das Base64-Alphabet") ? "A" : "") + (codes ? "C" : "") + (heading("Zähler") ? "Z" : "")
            + (goesOn ? "F" : "");
    }
    return pages;
}

class TheBlocks : public testing::TestWithParam<Pages> { };

TEST_P(TheBlocks, BreakIntoPagesAsTheDesktopsSheetsDid)
{
    const LaidOutSheet sheet = GetParam().make();
    EXPECT_EQ(PagesOf(sheet), GetParam().pages);
    for (std::size_t page = 0; page < sheet.pages.size(); ++page) {
        for (const SheetItem& item : sheet.pages[page].items) {
            // No item may reach into the outer 15 mm on any of the four sides, whether it is text,
            // a box or a table cell.
            EXPECT_GE(item.rect.top, 15.0) << "page " << page + 1 << ": " << item.text;
            EXPECT_LE(item.rect.top + item.rect.height, kPageHeightMm - 15.0)
                << "page " << page + 1 << ": " << item.text;
            EXPECT_GE(item.rect.left, 15.0) << "page " << page + 1 << ": " << item.text;
            EXPECT_LE(Right(item.rect), kPageWidthMm - 15.0) << "page " << page + 1 << ": " << item.text;
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Sheets, TheBlocks,
    testing::Values(
        Pages{{"FourteenBlocks", [] { return WorksheetOf("Base64 macht aus drei Bytes vier Zeichen.", true); }},
              "4 5F 5F 0ACZF 5 5F 4F 0ZF"},
        Pages{{"AsManyBlocksAsASheetHolds", [] { return WorksheetOf(std::string(84, 'x'), true); }},
              "4 5F 5F 5F 5F 4ACF 0ZF 4 5F 5F 5F 5F 4F 0ZF"},
        Pages{{"OneBlock", [] { return WorksheetOf("AB", false); }}, "1ACZ 1Z"},
        Pages{{"ALongWordOverTwoPages",
               [] {
                   // The second page carries no F, so it starts the sheet of the second task: two
                   // blocks for the first word, 4 + 1 for the second, whose tables move to its
                   // second page. The closing 0 is the page of solutions.
                   return LayOutClassSet(Tasks({220, 221}, Charset::Utf8), Direction::Encode);
               }},
              "2AC 4 1ACF 0"},
        Pages{{"ThreeBlocksAndTheTablesOnOnePage",
               [] { return LayOutClassSet({TaskOf("Frühling", Charset::Windows1252)}, Direction::Encode); }},
              "3AC 0"},
        Pages{{"TheTablesOnTheBackOfThreeBlocksDecoded",
               [] { return LayOutClassSet({TaskOf("Frühling", Charset::Windows1252)}, Direction::Decode); }},
              "3 0ACF 0"}),
    NameOf<Pages>);
// clang-format on

// A line of text no wider than its place: a row's words do not reach its boxes, nor a cell of a table the next.
TEST_P(TheBlocks, SetEveryTextWithinItsPlace)
{
    for (const SheetPage& page : GetParam().make().pages) {
        for (const SheetItem& item : page.items) {
            // Headings and paragraphs are not held to this limit, the text in a box is set in
            // squares that have a test of their own, and bit cells are lines and no text.
            if (item.kind == ItemKind::Heading || item.kind == ItemKind::Paragraph || IsBox(item)
                || item.kind == ItemKind::BitCells)
                continue;
            // The width of a line is measured in tenths of a millimetre, the place in millimetres.
            // Rounding keeps a width such as 17.9999999 mm from counting as 179 tenths instead of
            // 180.
            EXPECT_LE(LineWidth(item.text, FontOf(item.font)), std::lround(item.rect.width * 10)) << item.text;
        }
    }
}

// ---- The code table: the printable ASCII characters, sixteen a row as
// an ASCII table has them, named as the sheet's character row names them,
// then each other character of the sheet in its character set, once; all on
// the page of the alphabet.

struct Codes : Sheet {
    std::vector<std::string> others; // the cells after the printable ASCII
};

class TheCodeTable : public testing::TestWithParam<Codes> { };

std::string Hex(int byte)
{
    // Takes 0 to 255; a greater number would read beyond the sixteen digits. The calls here stay
    // between 20 and 7E.
    constexpr char kDigits[] = "0123456789ABCDEF";
    return {kDigits[byte / 16], kDigits[byte % 16]};
}

TEST_P(TheCodeTable, HoldsEveryCharacterAPupilLooksUp)
{
    const LaidOutSheet sheet = GetParam().make();
    std::vector<std::string> expected;
    // From the blank to the tilde there are 95 characters, codes 32 to 126. The blank would be
    // invisible in its cell and is written "SP", so the first entries are "SP 20" and "! 21".
    for (int code = ' '; code <= '~'; ++code)
        expected.push_back((code == ' ' ? std::string("SP") : std::string(1, static_cast<char>(code))) + " "
                           + Hex(code));
    // The others follow in the order in which the text first uses them and not by code: "ü FC"
    // comes before "ß DF".
    expected.insert(expected.end(), GetParam().others.begin(), GetParam().others.end());
    int pages = 0;
    for (const SheetPage& page : sheet.pages) {
        std::vector<SheetItem> cells;
        std::copy_if(page.items.begin(), page.items.end(), std::back_inserter(cells),
                     [](const SheetItem& item) { return item.kind == ItemKind::CodeEntry; });
        // Most pages have no table. Those that do are counted, and the check at the end wants
        // exactly one, so neither a missing table nor a repeated one passes.
        if (cells.empty())
            continue;
        ++pages;
        std::vector<std::string> texts;
        for (const SheetItem& cell : cells)
            texts.push_back(cell.text);
        EXPECT_EQ(texts, expected);
        const bool alphabet = std::any_of(page.items.begin(), page.items.end(),
                                          [](const SheetItem& item) { return item.kind == ItemKind::AlphabetEntry; });
        EXPECT_TRUE(alphabet);
        // The comparison of the texts above does not stop the test, so the loop must also cope
        // with a table that is too short.
        for (std::size_t cell = 0; cell < 95 && cell < cells.size(); ++cell) {
            // The first row gives the left edge of each column. Since the table starts at code 20,
            // the column is the second hex digit: "A", 41, is cell 33, in column 1 and two rows
            // below the first.
            const SheetRect& first = cells[cell % 16].rect;
            EXPECT_NEAR(cells[cell].rect.left, first.left, kTolerance) << cells[cell].text;
            EXPECT_NEAR(cells[cell].rect.top, cells[0].rect.top + static_cast<double>(cell / 16) * first.height,
                        kTolerance)
                << cells[cell].text;
        }
        // Cell 94 is the tilde, the last of the ASCII characters. Its row has a free place left,
        // and the others must not start there.
        for (std::size_t cell = 95; cell < cells.size(); ++cell) // the others from a row of their own on
            EXPECT_GT(cells[cell].rect.top, cells[94].rect.top) << cells[cell].text;
    }
    EXPECT_EQ(pages, 1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Sheets, TheCodeTable,
    testing::Values(Codes{{"WorksheetOfPrintableAscii", [] { return WorksheetOf("Man", true); }}, {}},
                    Codes{{"WorksheetOfUmlautsALineBreakAndTheEuro",
                           [] {
                               // The literal is split because a hex escape takes in all hex digits
                               // that follow: "\xDFe" would be read as one number and not as "ß"
                               // and "e". The bytes are Windows-1252, where 80 is the euro sign.
                               return WorksheetOf("Gr\xFC\xDF"
                                                  "e\r\n5 \x80",
                                                  true);
                           }},
                          {"ü FC", "ß DF", "CR 0D", "LF 0A", "€ 80"}},
                    Codes{{"ClassSetInWindows1252",
                           [] { return LayOutClassSet({TaskOf("Größe", Charset::Windows1252)}, Direction::Encode); }},
                          {"ö F6", "ß DF"}},
                    Codes{{"ClassSetInUtf8",
                           [] { return LayOutClassSet({TaskOf("Größe", Charset::Utf8)}, Direction::Decode); }},
                          {"ö C3 B6", "ß C3 9F"}},
                    Codes{{"WorksheetInUtf8", [] { return Utf8WorksheetOf("Größe 5 €"); }},
                          {"ö C3 B6", "ß C3 9F", "€ E2 82 AC"}}),
    NameOf<Codes>);
// clang-format on

// ---- The solutions: the worksheet's boxes filled in, the class set's rows.

struct Solution : Sheet {
    std::string heading;            // the solution's first item, on a page of its own
    std::vector<std::string> texts; // of the boxes or the lines, from that page on
};

class TheSolution : public testing::TestWithParam<Solution> { };

TEST_P(TheSolution, HoldsTheAnswersFromAPageOfItsOwnOn)
{
    const LaidOutSheet sheet = GetParam().make();
    // The solution is found by its heading as the first item of a page, so a heading further down
    // on a page would not be found, which is what a page of its own asks for.
    const auto first = std::find_if(sheet.pages.begin(), sheet.pages.end(), [](const SheetPage& page) {
        return !page.items.empty() && page.items.front().text == GetParam().heading;
    });
    // Both checks are fatal: without a solution page the loops would have no proper range, and a
    // solution on the very first page would mean that no sheet comes before it.
    ASSERT_NE(first, sheet.pages.end());
    ASSERT_NE(first, sheet.pages.begin());
    // The expected texts themselves tell which kind of solution it is. Answers in boxes, such as
    // "4D", have no blank, while a class set starts with its heading, which has some. A new case
    // must keep to this with its first text.
    const bool boxes = GetParam().texts.front().find(' ') == std::string::npos;
    std::vector<std::string> texts;
    for (auto page = first; page != sheet.pages.end(); ++page) {
        for (const SheetItem& item : page->items) {
            if (boxes ? IsBox(item) : item.kind == ItemKind::Heading || item.kind == ItemKind::Paragraph)
                texts.push_back(item.text);
        }
    }
    // For "Man" the bits 01001101 01100001 01101110 are cut anew into 010011 010110 000101 101110,
    // the values 19, 22, 5 and 46, and so "TWFu". The last box sets the length of the code against
    // the bytes: 4 to 3 gives 133,33, and the 3 characters for the two bytes of "AB" without marks
    // give 150,00.
    EXPECT_EQ(texts, GetParam().texts);
    // The pages handed to a pupil must not give an answer away, so none of their boxes may be
    // filled.
    for (auto page = sheet.pages.begin(); page != first; ++page) {
        EXPECT_TRUE(std::none_of(page->items.begin(), page->items.end(),
                                 [](const SheetItem& item) { return item.kind == ItemKind::FilledBox; }));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Sheets, TheSolution,
    testing::Values(Solution{{"WorksheetOfMan", [] { return WorksheetOf("Man", true); }},
                             "Lösung: Base64 von Hand",
                             {"4D",     "61",     "6E",     "01001101", "01100001", "01101110", "010011",
                              "010110", "000101", "101110", "T",        "W",        "F",        "u",
                              "3",      "3",      "24",     "0",        "4",        "4",        "133,33"}},
                    Solution{{"WorksheetWithoutMarks", [] { return WorksheetOf("AB", false); }},
                             "Lösung: Base64 von Hand",
                             {"41", "42", "01000001", "01000010", "010000", "010100", "001000", "Q", "U", "I", "2", "2",
                              "16", "2", "3", "3", "150,00"}},
                    Solution{{"WorksheetInUtf8", [] { return Utf8WorksheetOf("ä"); }},
                             "Lösung: Base64 von Hand",
                             {"C3", "A4", "11000011", "10100100", "110000", "111010", "010000", "w", "6", "Q", "=", "1",
                              "2", "16", "2", "3", "4", "200,00"}},
                    Solution{{"ClassSetEncoding",
                              [] {
                                  return LayOutClassSet(Tasks({1, 2, 3}, Charset::Windows1252), Direction::Encode);
                              }},
                             "Lösungen des Klassensatzes",
                             {"Lösungen des Klassensatzes", "Aufgabe: Wort → Base64 | Hex-Codes",
                              "1: Arm → QXJt | 41 72 6D", "2: Ei → RWk= | 45 69", "3: Affe → QWZmZQ== | 41 66 66 65"}},
                    Solution{{"ClassSetDecoding",
                              [] {
                                  // Decoding adds the values of the code. "RWk=" has three, 17 22
                                  // 36, as the mark at its end stands for none.
                                  return LayOutClassSet(Tasks({1, 2, 3}, Charset::Windows1252), Direction::Decode);
                              }},
                             "Lösungen des Klassensatzes",
                             {"Lösungen des Klassensatzes", "Aufgabe: Code → Text | Werte | Hex-Codes",
                              "1: QXJt → Arm | 16 23 9 45 | 41 72 6D", "2: RWk= → Ei | 17 22 36 | 45 69",
                              "3: QWZmZQ== → Affe | 16 22 25 38 25 16 | 41 66 66 65"}}),
    NameOf<Solution>);
// clang-format on

// ---- What a sheet says a pupil needs: the alphabet's values, how to check a class-set sheet.

// RFC 4648, table 1: the characters of the values 0 to 63.
constexpr std::string_view kRfcAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

class TheAlphabet : public testing::TestWithParam<Sheet> { };

TEST_P(TheAlphabet, GivesEveryCharacterItsValue)
{
    // Collected over all pages together, so a sheet that printed the alphabet twice would fail
    // just as one with a character missing.
    std::vector<std::string> entries;
    for (const SheetPage& page : GetParam().make().pages)
        for (const SheetItem& item : page.items)
            if (item.kind == ItemKind::AlphabetEntry)
                entries.push_back(item.text);
    std::vector<std::string> expected;
    // The brackets make "=" and the number a string first, to which the character is then joined.
    // Without them the character would be added to the pointer of the literal. The entries run
    // from "A=0" to "/=63".
    for (std::size_t value = 0; value < kRfcAlphabet.size(); ++value)
        expected.push_back(kRfcAlphabet[value] + ("=" + std::to_string(value)));
    EXPECT_EQ(entries, expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sheets, TheAlphabet, testing::Values(
    Sheet{"Worksheet", [] { return WorksheetOf("Man", true); }},
    Sheet{"ClassSetSheet",
          [] { return LayOutClassSet({TaskOf("Arm", Charset::Windows1252)}, Direction::Decode); }}),
    NameOf<Sheet>);
// clang-format on

struct CheckLines {
    const char* name;
    Charset charset;
    Direction direction;
    std::string charsetLine; // under the pupil's name
    std::string checkLine;   // under the tables
};

std::ostream& operator<<(std::ostream& out, const CheckLines& lines)
{
    return out << lines.name;
}

class AClassSetSheet : public testing::TestWithParam<CheckLines> { };

TEST_P(AClassSetSheet, SaysItsCharacterSetAndHowToCheckItInTheProgram)
{
    const CheckLines& lines = GetParam();
    // The number has to be the one named in the expected lines, "Aufgabe 7".
    const ExerciseTask task = ExerciseTaskNumbered(7, lines.charset);
    const LaidOutSheet sheet = LayOutClassSet({task}, lines.direction);
    std::vector<std::string> paragraphs;
    // Only the first page is searched, so both lines must stand on it together with the task.
    for (const SheetItem& item : sheet.pages.front().items)
        if (item.kind == ItemKind::Paragraph)
            paragraphs.push_back(item.text);
    const auto holds = [&](const std::string& line) {
        // A paragraph has to match as a whole, so a line with further words before or after it is
        // not found.
        return std::find(paragraphs.begin(), paragraphs.end(), line) != paragraphs.end();
    };
    EXPECT_TRUE(holds(lines.charsetLine)) << lines.charsetLine;
    EXPECT_TRUE(holds(lines.checkLine)) << lines.checkLine;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sheets, AClassSetSheet, testing::Values(
    CheckLines{"EncodingInWindows1252", Charset::Windows1252, Direction::Encode, "Zeichensatz: Windows-1252",
               "Prüfen im Programm: Übungen (F2), Aufgabe 7, Kodieren, Zeichensatz Windows-1252."},
    CheckLines{"DecodingInWindows1252", Charset::Windows1252, Direction::Decode, "Zeichensatz: Windows-1252",
               "Prüfen im Programm: Übungen (F2), Aufgabe 7, Dekodieren, Zeichensatz Windows-1252."},
    CheckLines{"EncodingInUtf8", Charset::Utf8, Direction::Encode, "Zeichensatz: UTF-8",
               "Prüfen im Programm: Übungen (F2), Aufgabe 7, Kodieren, Zeichensatz UTF-8."},
    CheckLines{"DecodingInUtf8", Charset::Utf8, Direction::Decode, "Zeichensatz: UTF-8",
               "Prüfen im Programm: Übungen (F2), Aufgabe 7, Dekodieren, Zeichensatz UTF-8."}),
    NameOf<CheckLines>);
// clang-format on

// ---- A long text: the sheet holds its first 28 blocks, in UTF-8 only whole characters, and says so.

struct Cut {
    const char* name;
    Charset charset;
    std::string text;
    // At most 84, which is 28 blocks of three bytes. It is less where the next character would not
    // fit whole: after 83 letters "ä" would take bytes 84 and 85, so the sheet stops at 83 and
    // leaves a byte unused.
    std::uint64_t shownBytes;
    std::string line; // the sheet's words on the cut; none if the text fits
};

std::ostream& operator<<(std::ostream& out, const Cut& cut)
{
    return out << cut.name;
}

class ALongText : public testing::TestWithParam<Cut> { };

TEST_P(ALongText, IsCutBeforeTheFirstCharacterThatDoesNotFit)
{
    const Cut& cut = GetParam();
    const Worksheet sheet = MakeWorksheet(cut.text, true, kWorksheetRows, cut.charset);
    // This counts bytes, while the sheet's own line counts characters: 42 times "ä" fills all 84
    // bytes and is announced as 42 of 43 characters.
    EXPECT_EQ(sheet.shownBytes, cut.shownBytes);
    std::vector<std::string> lines;
    for (const SheetPage& page : LayOutWorksheet(sheet, ",").pages)
        for (const SheetItem& item : page.items)
            if (item.text.starts_with("Das Blatt zeigt"))
                lines.push_back(item.text);
    EXPECT_EQ(lines, cut.line.empty() ? std::vector<std::string>{} : std::vector<std::string>(2, cut.line))
        << "once on the sheet and once on its solution's first page";
}

std::string Times(std::size_t count, const std::string& piece)
{
    // The count is of pieces and not of bytes: 42 times "ä" is a text of 84 bytes in UTF-8.
    std::string text;
    for (std::size_t index = 0; index < count; ++index)
        text += piece;
    return text;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sheets, ALongText, testing::Values(
    Cut{"Windows1252Fits", Charset::Windows1252, Times(84, "a"), 84, ""},
    Cut{"Windows1252OneOver", Charset::Windows1252, Times(85, "a"), 84,
        "Das Blatt zeigt die ersten 84 von 85 Zeichen des Eingabetexts."},
    Cut{"Utf8Fits", Charset::Utf8, Times(82, "a") + "ä", 84, ""},
    Cut{"Utf8CharacterAcrossTheEdge", Charset::Utf8, Times(83, "a") + "ä", 83,
        "Das Blatt zeigt die ersten 83 von 84 Zeichen des Eingabetexts."},
    Cut{"Utf8CharacterEndingAtTheEdge", Charset::Utf8, Times(42, "ä") + "b", 84,
        "Das Blatt zeigt die ersten 42 von 43 Zeichen des Eingabetexts."},
    Cut{"Utf8FourBytesAcrossTheEdge", Charset::Utf8, Times(82, "a") + "😀", 82,
        "Das Blatt zeigt die ersten 82 von 83 Zeichen des Eingabetexts."}),
    NameOf<Cut>);
// clang-format on

// ---- Paragraphs broken where the desktop's Qt broke them, as high as Qt made them.

struct Wrapped {
    const char* name;
    FontRole font;
    std::string text;
    std::vector<std::string> lines;
    // One line of the normal text is 44 high and two are 89, so adding up line heights that were
    // already rounded would come out one tenth short.
    int height; // tenths of a millimetre
};

std::string Repeated(std::string_view piece, int times)
{
    // The pieces bring their own blanks, so a text made of "AVA " ends with one, and the word
    // after it can follow directly.
    std::string text;
    for (int time = 0; time < times; ++time)
        text += piece;
    return text;
}

std::ostream& operator<<(std::ostream& out, const Wrapped& wrapped)
{
    return out << wrapped.name;
}

class AParagraph : public testing::TestWithParam<Wrapped> { };

TEST_P(AParagraph, BreaksWhereQtBreaksIt)
{
    // The width is in tenths of a millimetre like the height, so the lines are 180 mm wide.
    const ParagraphLines paragraph = BreakIntoLines(GetParam().text, FontOf(GetParam().font), 1800);
    // A blank at which a line breaks belongs to neither line, while a hyphen stays at the end of
    // the first: "Base64-" and then "Zeichen". A word wider than the line is kept whole on a line
    // of its own.
    EXPECT_EQ(paragraph.lines, GetParam().lines);
    EXPECT_EQ(paragraph.height, GetParam().height);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, AParagraph,
    testing::Values(
        Wrapped{"KernedIntoOneLine",
                FontRole::Text,
                "Eingabetext: „Vater Tante " + Repeated("AVA ", 16) + "Wolle“",
                {"Eingabetext: „Vater Tante " + Repeated("AVA ", 16) + "Wolle“"},
                44},
        Wrapped{"OneWordTooMany",
                FontRole::Text,
                "Eingabetext: „Vater Tante " + Repeated("AVA ", 17) + "Wolle“",
                {"Eingabetext: „Vater Tante " + Repeated("AVA ", 16) + "AVA", "Wolle“"},
                89},
        Wrapped{"AfterAHyphen",
                FontRole::Text,
                "Eingabetext: „" + Repeated("Bit ", 24) + "i Base64-Zeichen“",
                {"Eingabetext: „" + Repeated("Bit ", 24) + "i Base64-", "Zeichen“"},
                89},
        Wrapped{"AfterABlankBeforeASlash",
                FontRole::Text,
                "Eingabetext: „Base64-Zeichen, 6-Bit-Gruppen und Null-Bits: das Alphabet hat 64 Zeichen (A–Z, a–z, "
                "0–9, + und /) – im Text.“",
                {"Eingabetext: „Base64-Zeichen, 6-Bit-Gruppen und Null-Bits: das Alphabet hat 64 Zeichen (A–Z, a–z, "
                 "0–9, + und",
                 "/) – im Text.“"},
                89},
        Wrapped{"AWordWiderThanALine",
                FontRole::Text,
                "Eingabetext: „" + Repeated("W", 50) + "“",
                {"Eingabetext:", "„" + Repeated("W", 50) + "“"},
                89},
        Wrapped{
            "TheClassSetsInstructions",
            FontRole::SmallText,
            "Schreibe zu jedem Zeichen seinen Hex-Code und seine acht Bits. Teile die Bits in Gruppen zu sechs, "
            "die letzte mit Null-Bits aufgefüllt, und suche zu jeder Gruppe das Base64-Zeichen. Fülle den Code mit "
            "„=“ auf, bis seine Länge durch vier teilbar ist. In jedes Kästchen kommt ein Zeichen.",
            {"Schreibe zu jedem Zeichen seinen Hex-Code und seine acht Bits. Teile die Bits in Gruppen zu sechs, "
             "die letzte mit Null-Bits",
             "aufgefüllt, und suche zu jeder Gruppe das Base64-Zeichen. Fülle den Code mit „=“ auf, bis seine Länge "
             "durch vier teilbar ist. In",
             "jedes Kästchen kommt ein Zeichen."},
            121}),
    [](const testing::TestParamInfo<Wrapped>& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
