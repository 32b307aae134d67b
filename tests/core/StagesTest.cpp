// SPDX-License-Identifier: GPL-3.0-or-later
#include "Stages.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Checks the steps that turn text into hex, bits, six-bit groups and Base64, all of which work on
// one WorkingState. Each test fills a fresh state with Convert, runs EncodeBase64 where the
// padding bits or the groups are wanted, and then checks the texts returned or the strings and
// counters left in the state. The order matters, since the later steps build on what Convert
// stored.
struct ToggleCase {
    std::string input;
    bool afterBase64Stage;
    TextForm form;
    std::string hexText;
    std::string bitText;
};

class ToggleForms : public testing::TestWithParam<ToggleCase> { };

TEST_P(ToggleForms, ShowTheWorkingTextsWithoutChangingThem)
{
    const ToggleCase& example = GetParam();
    WorkingState state;
    Convert(state, example.input);
    if (example.afterBase64Stage)
        EncodeBase64(state, true);
    const WorkingState before = state;

    const std::string hexText = HexTextIn(state, example.form);
    // Checked before BitTextIn runs, because that call writes its own length into the same
    // WorkLength: for "Hi" in groups 5 for the hex text, then 17 for the bits.
    EXPECT_EQ(state.WorkLength, hexText.size());
    const std::string bitText = BitTextIn(state, example.form);
    EXPECT_EQ(state.WorkLength, bitText.size());

    EXPECT_EQ(hexText, example.hexText);
    EXPECT_EQ(bitText, example.bitText);
    EXPECT_EQ(state.HexString, before.HexString);
    EXPECT_EQ(state.BitString, before.BitString);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Examples, ToggleForms, testing::Values(
    ToggleCase{"Hi", false, TextForm::Grouped, "48 69", "01001000 01101001"},
    ToggleCase{"Hi", false, TextForm::Block, "4869", "0100100001101001"},
    ToggleCase{"Hey", false, TextForm::Grouped, "48 65 79", "01001000 01100101 01111001"},
    ToggleCase{"A", false, TextForm::Grouped, "41", "01000001"},
    ToggleCase{"A", true, TextForm::Grouped, "41", "01000001 0000"},
    ToggleCase{"Hi", true, TextForm::Grouped, "48 69", "01001000 01101001 00"},
    ToggleCase{"", false, TextForm::Grouped, "", ""}));
// clang-format on

TEST(PadIntoSixBitGroups, GroupsTheLongestInputOfSixteenBitCountersExactly)
{
    // 7021 characters give 9362 six-bit groups: 65533 characters with 9361 blanks.
    WorkingState state;
    // One character more would give 9363 groups, so 56178 bits and 9362 blanks: 65540, past the
    // 65535 of a sixteen-bit counter.
    Convert(state, std::string(7021, 'x'));

    const std::string groups = PadIntoSixBitGroups(state);

    EXPECT_EQ(groups.size(), 65533u);
    EXPECT_EQ(state.WorkLength, 65533u);
    EXPECT_EQ(std::count(groups.begin(), groups.end(), ' '), 9361);
    EXPECT_EQ(state.BitString.size(), 56172u);
}

TEST(StartNewRun, CountsGroupsFromZeroAndKeepsThePreviousRun)
{
    WorkingState state;
    Convert(state, "AB");
    EncodeBase64(state, true);
    const WorkingState before = state;

    StartNewRun(state);

    EXPECT_EQ(state.GroupCount, 0u);
    EXPECT_EQ(state.HexString, before.HexString);
    EXPECT_EQ(state.BitString, before.BitString);
    EXPECT_EQ(state.Base64String, before.Base64String);
    EXPECT_EQ(state.InputCharCount, before.InputCharCount);
    EXPECT_EQ(state.PaddingBitCount, before.PaddingBitCount);
    EXPECT_EQ(state.RatioPercent, before.RatioPercent);
}

// What a stage will show, known before it runs, is what it then shows (the marks at their most).
TEST(StageShows, ForetellsTheLengthOfWhatTheStageShows)
{
    for (const std::size_t length : {1u, 2u, 3u, 100u, 7022u}) {
        const std::string input(length, 'q');
        WorkingState state;
        Convert(state, input);
        EXPECT_EQ(CharactersShownByConversion(length), state.HexString.size() + state.BitString.size());
        EXPECT_EQ(CharactersShownByToggle(state),
                  HexTextIn(state, TextForm::Grouped).size() + BitTextIn(state, TextForm::Grouped).size());
        const std::uint64_t foretold = CharactersShownByBase64Stage(state);
        const std::string groups = EncodeBase64(state, true);
        EXPECT_EQ(foretold, groups.size() + state.GroupCount + 2) << length; // at most two marks
        EXPECT_GE(foretold, groups.size() + state.Base64String.size()) << length;
    }
}

} // namespace
