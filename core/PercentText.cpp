// SPDX-License-Identifier: GPL-3.0-or-later
#include "PercentText.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace {

// Enough fractional digits to write any double exactly.
constexpr int kExactFractionDigits = 1074;

// Adds one unit in the last place of a string of decimal digits that starts
// with a spare '0', so a carry never needs a new digit.
void IncrementDigits(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
}

} // namespace

std::string FormatPercent(double value, std::string_view decimalSeparator)
{
    // printf writes a double's exact decimal value when asked for enough digits
    // (glibc's and the browser build's musl alike; std::to_chars for doubles is
    // missing from the latter's C++ library).
    std::array<char, 400 + kExactFractionDigits> buffer;
    const int written = std::snprintf(buffer.data(), buffer.size(), "%.*f", kExactFractionDigits, value);
    const std::string_view exact(buffer.data(), written > 0 ? static_cast<std::size_t>(written) : 0);
    if (!std::isfinite(value))
        return std::string(exact);

    const bool negative = exact.front() == '-';
    const std::size_t point = exact.find('.');
    const std::string_view integerPart = exact.substr(negative ? 1 : 0, point - (negative ? 1 : 0));

    // The hundredths as digits, rounded up when the exact remainder is at least half.
    std::string hundredths = "0";
    hundredths.append(integerPart).append(exact.substr(point + 1, 2));
    if (exact[point + 3] >= '5')
        IncrementDigits(hundredths);

    const std::size_t integerEnd = hundredths.size() - 2;
    const std::size_t integerStart = hundredths[0] == '0' && integerEnd > 1 ? 1 : 0;
    std::string text = negative ? "-" : "";
    text.append(hundredths, integerStart, integerEnd - integerStart)
        .append(decimalSeparator)
        .append(hundredths, integerEnd, 2);
    return text;
}
