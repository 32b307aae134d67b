// SPDX-License-Identifier: GPL-3.0-or-later
#include "LookUpTables.h"

#include "Base64Stage.h"
#include "CharacterNames.h"
#include "ExerciseTables.h"
#include "ParagraphLines.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Draws the two tables a learner looks things up in, the Base64 alphabet and the codes of
// characters, on a shared grid of 16 columns. LookUpTables first works out all rows of the code
// table, then asks the PageFlow for room for both tables at once, and only then draws them with
// Alphabet and Codes. Code cells may span several columns; GridRows measures their texts and
// breaks them into rows.
constexpr int kColumns = 16;
constexpr int kColumnWidth = PageFlow::Width() / kColumns;
constexpr int kCellGap = 15; // at least between one cell's text and the next cell
constexpr int kAlphabetRowHeight = 45;
constexpr int kCodeRowHeight = 40;
constexpr int kBetweenTables = 25;

struct GridCell {
    std::string text;
    int column = 0; // the first it takes
    int columns = 1;
};
using GridRow = std::vector<GridCell>;

// A cell of the code table as the sheet's character row names the
// character: "SP 20", "CR 0D", "ä C3 A4".
std::string CellText(const CharacterCode& code)
{
    // A single byte goes through CharacterAbbreviation, so that a space or control character has
    // something to show.
    const std::string name = code.character.size() == 1 ? CharacterAbbreviation(code.character[0]) : code.character;
    return name + " " + code.hex;
}

// How many of the grid's columns a cell's text takes.
int ColumnsOf(const std::string& text)
{
    // The gap is added before rounding, so a text that just fills its columns gets one more.
    const int width = LineWidth(text, FontOf(FontRole::CodeEntry)) + kCellGap;
    // Rounds up to whole columns. The upper limit matters to GridRows: a cell wider than the grid
    // would not fit even a new row.
    return std::clamp((width + kColumnWidth - 1) / kColumnWidth, 1, kColumns);
}

// The cells of a part of the code table in rows of the grid.
std::vector<GridRow> GridRows(const std::vector<CharacterCode>& codes)
{
    std::vector<GridRow> rows;
    // Starts as if a row were full, so the first code opens one; without codes there are no rows
    // at all.
    int column = kColumns;
    for (const CharacterCode& code : codes) {
        std::string text = CellText(code);
        const int columns = ColumnsOf(text);
        // A cell is not split: at column 15, one of two columns would end at 17 and moves to a new
        // row.
        if (column + columns > kColumns) {
            rows.emplace_back();
            column = 0;
        }
        rows.back().push_back({std::move(text), column, columns});
        column += columns;
    }
    return rows;
}

// Measures a heading without placing it, for the sum in LookUpTables.
int HeadingHeight(std::string_view heading)
{
    return BreakIntoLines(heading, FontOf(FontRole::SectionHeading), PageFlow::Width()).height;
}

// 64 characters in 16 columns make 4 rows. The division drops a remainder, so the column count
// must divide 64.
constexpr int kAlphabetRows = static_cast<int>(kBase64Alphabet.size()) / kColumns;

void Alphabet(PageFlow& flow)
{
    flow.Paragraph(ItemKind::Heading, FontRole::SectionHeading, kAlphabetCaption);
    for (int row = 0; row < kAlphabetRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // Row 1, column 10 is value 26, shown as "a=26".
            const int value = row * kColumns + column;
            flow.Text(ItemKind::AlphabetEntry, FontRole::Alphabet,
                      kBase64Alphabet[static_cast<std::size_t>(value)] + ("=" + std::to_string(value)),
                      PageFlow::Left() + column * kColumnWidth, flow.Top(), kColumnWidth, kAlphabetRowHeight,
                      Align::Left);
        }
        // Once per row, after its last cell, as all cells of a row are placed at the same top.
        flow.Skip(kAlphabetRowHeight);
    }
}

void Codes(PageFlow& flow, std::string_view heading, const std::vector<GridRow>& rows)
{
    flow.Paragraph(ItemKind::Heading, FontRole::SectionHeading, heading);
    for (const GridRow& row : rows) {
        for (const GridCell& cell : row)
            flow.Text(ItemKind::CodeEntry, FontRole::CodeEntry, cell.text,
                      PageFlow::Left() + cell.column * kColumnWidth, flow.Top(), cell.columns * kColumnWidth,
                      kCodeRowHeight, Align::Left);
        flow.Skip(kCodeRowHeight);
    }
}

} // namespace

void LookUpTables(PageFlow& flow, std::string_view bytes, Charset charset, int roomBelow)
{
    const CodeTable table = CodeTableOf(bytes, charset);
    std::vector<GridRow> rows = GridRows(table.printable);
    const std::vector<GridRow> others = GridRows(table.others); // from a row of their own
    rows.insert(rows.end(), others.begin(), others.end());
    const std::string heading = CodeTableCaption(charset);
    // Must add up to exactly what is drawn below, plus the caller's roomBelow. Whoever changes a
    // height, a heading or the skip there must change this sum too, or the tables and what follows
    // may part across pages.
    flow.MakeRoom(HeadingHeight(kAlphabetCaption) + kAlphabetRows * kAlphabetRowHeight + kBetweenTables
                  + HeadingHeight(heading) + static_cast<int>(rows.size()) * kCodeRowHeight + roomBelow);
    Alphabet(flow);
    flow.Skip(kBetweenTables);
    Codes(flow, heading, rows);
}
