// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The value in fixed point with exactly two decimals and '.' as separator,
// rounded once from the exact value of the double, halves away from zero.
// (printf rounds exact ties to even, and rounding to six significant digits
// first would round twice.)
std::string FormatPercent(double value);
