// SPDX-License-Identifier: GPL-3.0-or-later
// For any finite double below 2^100 in magnitude, FormatPercent gives the
// exact value rounded once to hundredths, halves away from zero. The oracle
// rounds the value's exact binary fraction with 128-bit integers.
#include "PercentText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using Wide = unsigned __int128;

std::string Digits(Wide value)
{
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value != 0);
    return digits;
}

// |value| = significand * 2^exponent, rounded to hundredths.
std::string ReferenceHundredths(double value)
{
    int exponent = 0;
    const double mantissa = std::frexp(std::fabs(value), &exponent);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
    exponent -= 53;
    const Wide scaled = static_cast<Wide>(significand) * 100;
    Wide hundredths = 0;
    if (exponent >= 0) {
        hundredths = scaled << exponent;
    } else if (-exponent < 127) {
        const int shift = -exponent;
        hundredths = scaled >> shift;
        const Wide remainder = scaled - (hundredths << shift);
        if (remainder * 2 >= (static_cast<Wide>(1) << shift))
            ++hundredths;
    }
    const Wide cents = hundredths % 100;
    return std::string(std::signbit(value) ? "-" : "") + Digits(hundredths / 100) + (cents < 10 ? ".0" : ".")
        + Digits(cents);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < sizeof(double))
        return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    if (!std::isfinite(value) || std::fabs(value) >= 0x1p100)
        return 0;
    const std::string formatted = FormatPercent(value);
    const std::string expected = ReferenceHundredths(value);
    if (formatted != expected) {
        std::fprintf(stderr, "FormatPercent(%a) = %s, expected %s\n", value, formatted.c_str(), expected.c_str());
        std::abort();
    }
    return 0;
}
