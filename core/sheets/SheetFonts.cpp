// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetFonts.h"

#include <cmath>

namespace {

// A whole number of tenths of a millimetre the nearest to the points.
SheetFont Font(Family family, int points, bool bold)
{
    // Rounding happens in tenths, before the division by 10: 11 points are 38.8 tenths, so 39,
    // which gives 3.9 mm. Measure in ParagraphLines.cpp relies on whole tenths when it multiplies
    // the size by 10 again.
    return {family, bold, std::round(points * 254.0 / 72.0) / 10.0};
}

} // namespace

SheetFont FontOf(FontRole role)
{
    switch (role) {
    case FontRole::Heading: return Font(Family::Serif, 16, true);
    case FontRole::ContinuedHeading: return Font(Family::Serif, 12, true);
    case FontRole::SectionHeading: return Font(Family::Sans, 10, true);
    case FontRole::Text: return Font(Family::Serif, 11, false);
    case FontRole::TaskSentence: return Font(Family::Serif, 15, true);
    case FontRole::SmallText: return Font(Family::Serif, 10, false);
    case FontRole::Note: return Font(Family::Serif, 9, false);
    case FontRole::RowName: return Font(Family::Sans, 9, true);
    case FontRole::RowHint: return Font(Family::Sans, 8, false);
    case FontRole::Given: return Font(Family::Mono, 13, true);
    case FontRole::BoxText: return Font(Family::Mono, 12, false);
    case FontRole::Alphabet:
    case FontRole::CodeEntry: return Font(Family::Mono, 9, false);
    case FontRole::SolutionRow: return Font(Family::Mono, 8, false);
    }
    // Only a value outside the enumerators gets here, and its font has size 0. Without a default
    // label a compiler can warn of a role that has no case.
    return {};
}

std::string_view FamilyName(Family family)
{
    // The views point at string literals, so they stay valid for the whole run.
    switch (family) {
    case Family::Serif: return "Liberation Serif";
    case Family::Sans: return "Liberation Sans";
    case Family::Mono: return "Liberation Mono";
    }
    return {};
}

// The size plays no part here: a face's metrics are in its own units, and Measure scales them to
// the font's size.
Face FaceOf(const SheetFont& font)
{
    switch (font.family) {
    case Family::Serif: return font.bold ? Face::SerifBold : Face::SerifRegular;
    case Family::Sans: return font.bold ? Face::SansBold : Face::SansRegular;
    case Family::Mono: return font.bold ? Face::MonoBold : Face::MonoRegular;
    }
    return Face::SerifRegular;
}
