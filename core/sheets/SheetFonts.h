// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FaceMetrics.h"
#include "Sheet.h"

#include <string_view>

enum class Family { Serif, Sans, Mono };

// A font a sheet's text is set in. Its size is a whole number of tenths of
// a millimetre, as the sheets have always been laid out (11 pt: 3.9 mm).
struct SheetFont {
    Family family = Family::Serif;
    bool bold = false;
    double sizeMm = 0;
};

SheetFont FontOf(FontRole role);
// "Liberation Serif": the faces measured, metric twins of Times New Roman,
// Arial and Courier New, which a browser may take in their place.
std::string_view FamilyName(Family family);
Face FaceOf(const SheetFont& font);
