// SPDX-License-Identifier: GPL-3.0-or-later
#include "PercentText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

class PercentTextExample : public testing::TestWithParam<std::pair<double, std::string>> { };

TEST_P(PercentTextExample, RoundsTheExactValueOnceHalvesAwayFromZero)
{
    EXPECT_EQ(FormatPercent(GetParam().first), GetParam().second);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Examples, PercentTextExample, testing::Values(
    std::pair{0.125, std::string("0.13")},       // an exact tie: printf would give 0.12
    std::pair{133.375, std::string("133.38")},   // exact tie
    std::pair{16.0 / 11.0 * 100.0, std::string("145.45")},
    std::pair{4.0 / 3.0 * 100.0, std::string("133.33")},
    std::pair{200.0, std::string("200.00")},
    std::pair{0.0, std::string("0.00")},
    std::pair{2.675, std::string("2.67")},       // stored just below the tie
    std::pair{0.005, std::string("0.01")},       // stored just above the tie
    std::pair{99.999, std::string("100.00")},    // the carry runs into the integer part
    std::pair{1234567.891, std::string("1234567.89")}));
// clang-format on

// Rounds value to hundredths from its exact binary value with integer arithmetic.
std::string ReferenceHundredths(double value)
{
    int exponent = 0;
    const double mantissa = std::frexp(value, &exponent);
    const auto significand = static_cast<unsigned __int128>(std::ldexp(mantissa, 53));
    const int shift = 53 - exponent; // value = significand / 2^shift
    const unsigned __int128 scaled = significand * 100;
    const unsigned __int128 hundredths = scaled >> shift;
    const unsigned __int128 remainder = scaled - (hundredths << shift);
    const bool roundUp = remainder * 2 >= (static_cast<unsigned __int128>(1) << shift);
    const auto rounded = static_cast<std::uint64_t>(hundredths + (roundUp ? 1 : 0));
    const std::uint64_t cents = rounded % 100;
    return std::to_string(rounded / 100) + (cents < 10 ? ".0" : ".") + std::to_string(cents);
}

TEST(FormatPercent, EveryRatioOfInputsUpTo7021CharactersRoundsExactly)
{
    for (std::uint64_t count = 1; count <= 7021; ++count) {
        // Both divisions round up, to six-bit groups here and to blocks of three bytes below. One
        // character gives 2 and 4, so 200 and 400 percent. The ratios stay between 133 and 400,
        // which keeps the shift in the reference positive.
        const std::uint64_t withoutMarks = (8 * count + 5) / 6;
        const std::uint64_t withMarks = 4 * ((count + 2) / 3);
        for (const std::uint64_t length : {withoutMarks, withMarks}) {
            const double ratio = static_cast<double>(length) / static_cast<double>(count) * 100.0;
            ASSERT_EQ(FormatPercent(ratio), ReferenceHundredths(ratio)) << length << " / " << count;
        }
    }
}

} // namespace
