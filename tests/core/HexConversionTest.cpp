// SPDX-License-Identifier: GPL-3.0-or-later
#include "HexConversion.h"
#include "Stages.h"

#include <gtest/gtest.h>

namespace {

// Checks that Convert replaces the hex and bit texts of the working state, while its two steps,
// AppendHexCodes and AppendBitPattern, extend what is already there. Hex digits come from the
// characters and bit patterns from the hex digits, four bits for each.
struct ConversionCase {
    std::string input;
    std::string hex;
    std::string bits;
};

class HexConversionExample : public testing::TestWithParam<ConversionCase> { };

TEST_P(HexConversionExample, GivesTwoHexDigitsAndEightBitsPerCharacter)
{
    const ConversionCase& example = GetParam();
    WorkingState state;
    // Old contents must not survive, since the append steps alone would keep them.
    state.HexString = "stale";
    state.BitString = "stale";

    Convert(state, example.input);

    EXPECT_EQ(state.HexString, example.hex);
    EXPECT_EQ(state.BitString, example.bits);
    // The code left over is that of the last character, so no example may be empty. The cast keeps
    // bytes from 0x80 up from comparing as negative.
    EXPECT_EQ(state.CurrentCharCode, static_cast<unsigned char>(example.input.back()));
    EXPECT_EQ(state.InputCharCount, example.input.size());
    EXPECT_EQ(HexCodeCount(state), example.input.size());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Examples, HexConversionExample, testing::Values(
    ConversionCase{"ABC", "414243", "010000010100001001000011"},
    ConversionCase{"A", "41", "01000001"},
    ConversionCase{"\xE4", "E4", "11100100"},           // ä
    ConversionCase{"\xDF", "DF", "11011111"},           // ß
    ConversionCase{"\x80", "80", "10000000"},           // €
    ConversionCase{"A\r\nB", "410D0A42", "01000001000011010000101001000010"},
    ConversionCase{" ", "20", "00100000"},
    ConversionCase{std::string(1, '\0'), "00", "00000000"}));
// clang-format on

TEST(AppendHexCodes, AppendsToWhatIsThere)
{
    WorkingState state;
    state.HexString = "41";

    AppendHexCodes(state, "\xFF\x0F");

    EXPECT_EQ(state.HexString, "41FF0F");
    EXPECT_EQ(state.CurrentCharCode, 0x0F);
}

TEST(AppendBitPattern, SkipsCharactersWithoutARow)
{
    WorkingState state;
    state.BitString = "1";

    // Only 4 and F have rows, so 0100 and 1111 follow the 1; the lower-case a is skipped too.
    AppendBitPattern(state, "4a:G F");

    EXPECT_EQ(state.BitString, "101001111");
}

} // namespace
