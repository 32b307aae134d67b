// SPDX-License-Identifier: GPL-3.0-or-later
#include "Base64Stage.h"
#include "Stages.h"

#include <gtest/gtest.h>

namespace {

// The conversion and the Base64 stage, as the window runs them.
struct Encoded {
    // After both stages, so BitString already holds the padding. It has no blanks, unlike
    // groupedBits, which is the text EncodeBase64 returns.
    WorkingState state;
    std::string groupedBits;
};

Encoded Encode(std::string_view input, bool withMarks)
{
    Encoded result;
    // Has to run first: it fills the bit text that EncodeBase64 pads and encodes.
    Convert(result.state, input);
    result.groupedBits = EncodeBase64(result.state, withMarks);
    return result;
}

struct StageCase {
    std::string input;
    bool withMarks;
    std::string groupedBits;
    unsigned paddingBits;
    std::string base64;
    unsigned groups;
};

class Base64StageExample : public testing::TestWithParam<StageCase> { };

TEST_P(Base64StageExample, PadsGroupsAndEncodes)
{
    const StageCase& example = GetParam();

    const Encoded encoded = Encode(example.input, example.withMarks);

    EXPECT_EQ(encoded.groupedBits, example.groupedBits);
    EXPECT_EQ(encoded.state.PaddingBitCount, example.paddingBits);
    EXPECT_EQ(encoded.state.Base64String, example.base64);
    EXPECT_EQ(encoded.state.GroupCount, example.groups);
    // The padding is part of BitString: "AB" has 16 bits and 2 padding bits, which makes 18.
    EXPECT_EQ(encoded.state.BitString.size() % 6, 0u);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Examples, Base64StageExample, testing::Values(
    StageCase{"ABC", true, "010000 010100 001001 000011", 0, "QUJD", 4},
    StageCase{"ABC", false, "010000 010100 001001 000011", 0, "QUJD", 4},
    StageCase{"AB", true, "010000 010100 001000", 2, "QUI=", 3},
    StageCase{"AB", false, "010000 010100 001000", 2, "QUI", 3},
    StageCase{"A", true, "010000 010000", 4, "QQ==", 2},
    StageCase{"A", false, "010000 010000", 4, "QQ", 2}));
// clang-format on

class Rfc4648Vector : public testing::TestWithParam<std::pair<std::string, std::string>> { };

TEST_P(Rfc4648Vector, EncodesLikeTheStandard)
{
    // The vectors end in blocks of one, two and three bytes, so two marks, one and none are all
    // covered. The byte 7E ends in 111110, value 62, and so reaches '+'.
    EXPECT_EQ(Encode(GetParam().first, true).state.Base64String, GetParam().second);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Vectors, Rfc4648Vector, testing::Values(
    std::pair<std::string, std::string>{"f", "Zg=="},
    std::pair<std::string, std::string>{"fo", "Zm8="},
    std::pair<std::string, std::string>{"foo", "Zm9v"},
    std::pair<std::string, std::string>{"foob", "Zm9vYg=="},
    std::pair<std::string, std::string>{"fooba", "Zm9vYmE="},
    std::pair<std::string, std::string>{"foobar", "Zm9vYmFy"},
    std::pair<std::string, std::string>{"\x14\xFB\x9C\x03\xD9\x7E", "FPucA9l+"},
    std::pair<std::string, std::string>{"\x14\xFB\x9C\x03\xD9", "FPucA9k="},
    std::pair<std::string, std::string>{"\x14\xFB\x9C\x03", "FPucAw=="}));
// clang-format on

TEST(SixBitGroupChars, PairsEverySixBitValueWithItsAlphabetCharacter)
{
    // The index is the value of the key's bits: 011010 is 26. The entries checked are the first
    // capital, the first small letter and the last two.
    EXPECT_EQ(SixBitGroupChars[0].Key(), "000000");
    EXPECT_EQ(SixBitGroupChars[0].character, 'A');
    EXPECT_EQ(SixBitGroupChars[26].Key(), "011010");
    EXPECT_EQ(SixBitGroupChars[26].character, 'a');
    EXPECT_EQ(SixBitGroupChars[62].Key(), "111110");
    EXPECT_EQ(SixBitGroupChars[62].character, '+');
    EXPECT_EQ(SixBitGroupChars[63].Key(), "111111");
    EXPECT_EQ(SixBitGroupChars[63].character, '/');
}

TEST(PadToSixBits, AppendsZerosUpToAMultipleOfSix)
{
    // Lengths such as 1 and 6 cannot come from whole bytes; the function is tested here on its
    // own, for any length.
    for (const auto& [length, padding] : {std::pair{0u, 0u}, {1u, 5u}, {6u, 0u}, {8u, 4u}, {16u, 2u}, {24u, 0u}}) {
        WorkingState state;
        state.BitString = std::string(length, '1');
        // Padding is at most 5, so a 9 left over would show that the count was added to or not
        // written at all.
        state.PaddingBitCount = 9;

        PadToSixBits(state);

        EXPECT_EQ(state.PaddingBitCount, padding) << length;
        EXPECT_EQ(state.BitString, std::string(length, '1') + std::string(padding, '0'));
        // WorkLength counts the padded text: 8 bits and 4 zeros give 12.
        EXPECT_EQ(state.WorkLength, length + padding);
    }
}

TEST(EncodeSixBitGroups, EmptyBitTextStillMakesOnePass)
{
    WorkingState state;
    // Text from an earlier run, which must be gone even though there is nothing to encode.
    state.Base64String = "old";

    EncodeSixBitGroups(state);

    EXPECT_EQ(state.Base64String, "");
    // The pass over an empty text counts as a group, though it appends no character.
    EXPECT_EQ(state.GroupCount, 1u);
}

TEST(EncodeSixBitGroups, ChunkWithoutKeyAppendsNothingButCounts)
{
    WorkingState state;
    state.GroupCount = 5; // only the reset sets it back
    // Three chunks: 010000 is 'Q', 01x000 is no key, and 0100 is too short to be one. All three
    // count, so 5 becomes 8.
    state.BitString = "010000"
                      "01x000"
                      "0100";

    EncodeSixBitGroups(state);

    EXPECT_EQ(state.Base64String, "Q");
    EXPECT_EQ(state.GroupCount, 8u);
}

TEST(AppendPaddingMarks, MarksOnlyTwoAndFourPaddingBits)
{
    // Indexed by the number of padding bits. Whole bytes leave only 0, 2 or 4; the odd counts are
    // tried to show that they add no mark.
    const char* expected[] = {"", "", "=", "", "==", ""};
    for (std::uint8_t padding = 0; padding < 6; ++padding) {
        WorkingState state;
        state.Base64String = "QQ";
        state.PaddingBitCount = padding;

        AppendPaddingMarks(state);

        // Converted to int because a std::uint8_t would be printed as a character.
        EXPECT_EQ(state.Base64String, std::string("QQ") + expected[padding]) << int{padding};
    }
}

TEST(ComputeRatioPercent, TakesTheQuotientFirst)
{
    WorkingState state;
    state.InputCharCount = 3;

    const double ratio = ComputeRatioPercent(state, 4);

    // 4 / 3 rounds to 0x1.5555555555555p0; times 100 that is 133.333333333333325931...,
    // which rounds to 0x1.0aaaaaaaaaaaap7. The product first, 400 / 3, rounds up to ...ab.
    EXPECT_EQ(ratio, 0x1.0aaaaaaaaaaaap7);
    // This is the next double up, the result of multiplying first. The comparisons are exact,
    // since a tolerance would hide the order of the two steps.
    EXPECT_NE(ratio, 0x1.0aaaaaaaaaaabp7);
    // The ratio is returned and also kept in the state; both must be the same value.
    EXPECT_EQ(state.RatioPercent, ratio);
}

TEST(ComputeRatioPercent, ExactTieOfTheEightHundredCharacterRun)
{
    WorkingState state;
    state.InputCharCount = 800;

    // 1067 / 800 is 1.33375, which has no exact binary form, yet times 100 it rounds to exactly
    // 133.375. That lies halfway between 133.37 and 133.38, so rounding to hundredths meets a true
    // tie.
    EXPECT_EQ(ComputeRatioPercent(state, 1067), 133.375);
}

TEST(Base64Stage, EightHundredCharactersWithoutMarksGive1067Characters)
{
    const Encoded encoded = Encode(std::string(800, 'x'), false);

    // 800 bytes are 6400 bits; 2 padding bits make 6402, which is 1067 groups of six. This is the
    // code length used in the tie test above.
    EXPECT_EQ(encoded.state.Base64String.size(), 1067u);
}

} // namespace
