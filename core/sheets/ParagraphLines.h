// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SheetFonts.h"

#include <string>
#include <string_view>
#include <vector>

// A paragraph broken into lines in tenths of a millimetre, as Qt's word
// wrap has always broken the desktop's sheets: a line takes word after word
// while they fit, each character as wide as its face's advance and kerning
// make it (HarfBuzz's, in Qt and in the browsers alike); a line may end after
// blanks, or where Unicode's line breaking (UAX #14, as Qt has it) allows,
// such as after a hyphen before a letter. A word wider than a line has a
// line of its own and stands out past its end.
struct ParagraphLines {
    std::vector<std::string> lines; // without the blanks they end in
    std::vector<int> tops;          // each line's, from the paragraph's top: on whole tenths
    double lineHeight = 0;
    int height = 0; // of the whole paragraph, rounded up to a whole tenth
};

ParagraphLines BreakIntoLines(std::string_view utf8, const SheetFont& font, int width);
// How wide a text is on one line, in tenths of a millimetre rounded up, its
// last character's overhang included: whether it fits a cell of a table.
int LineWidth(std::string_view utf8, const SheetFont& font);
