// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The value in fixed point with exactly two decimals and the separator given
// (a shell passes its locale's), rounded once from the exact value of the
// double, halves away from zero. (printf rounds exact ties to even, and
// rounding to six significant digits first would round twice.)
std::string FormatPercent(double value, std::string_view decimalSeparator = ".");
