// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// A sheet laid out on A4 pages for a pen, every item in its place, in
// millimetres from the top left corner of its page: the desktop paints it,
// the page in the browser places it, and both print the same sheet.

inline constexpr double kPageWidthMm = 210.0;
inline constexpr double kPageHeightMm = 297.0;
// Each character a learner writes has a school exercise book's square.
inline constexpr double kSquareMm = 5.0;

enum class ItemKind {
    Heading,       // a line of a sheet's heading or of a section's
    Paragraph,     // a line of a paragraph
    RowName,       // before a row of boxes, or a counter's box
    RowHint,       // under a row's name: what one of its boxes holds
    Given,         // what the learner starts from, over the boxes of what comes from it
    EmptyBox,      // to write in
    FilledBox,     // a box of a solution page with its answer
    BitCells,      // a faint cell per bit in the box that follows it, a square each (CellBorders)
    AlphabetEntry, // a character of the Base64 alphabet and its value
    CodeEntry,     // a cell of the code table: a character and its hex codes, "A 41"
    Unit,          // after a box: the ratio's "%"
};

// What a text is set in; FontOf (SheetFonts.h) says in which font.
enum class FontRole {
    Heading,
    ContinuedHeading,
    SectionHeading,
    Text,
    TaskSentence,
    SmallText,
    Note,
    RowName,
    RowHint,
    Given,
    BoxText,
    Alphabet,
    CodeEntry,
    SolutionRow,
};

enum class Align { Left, Centre };

struct SheetRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// A text stands on one line, vertically centred in its rectangle (a line of
// a paragraph fills its rectangle exactly), at the left or in the middle. A
// box is its rectangle's outline; a filled box's text goes a character to a
// square (WrittenSquares).
struct SheetItem {
    ItemKind kind = ItemKind::Paragraph;
    std::string text; // UTF-8
    SheetRect rect;
    FontRole font = FontRole::Text;
    Align align = Align::Left;
};

struct SheetPage {
    std::vector<SheetItem> items;
};

struct LaidOutSheet {
    std::string title; // of the document, as a PDF file or a printer's queue names it
    std::vector<SheetPage> pages;
};

struct WrittenCharacter {
    std::string text;
    SheetRect rect; // centred in it, in the box's font
};
// A filled box's characters, each in a square of its own, the squares in the middle of the box.
std::vector<WrittenCharacter> WrittenSquares(const SheetItem& box);
// The squares of so many characters in the middle of a box, as WrittenSquares places them.
SheetRect SquaresIn(const SheetRect& box, std::size_t characters);
// Where the lines between a BitCells item's squares go, in millimetres from the page's left edge.
std::vector<double> CellBorders(const SheetItem& cells);
