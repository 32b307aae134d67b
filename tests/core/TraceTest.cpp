// SPDX-License-Identifier: GPL-3.0-or-later
#include "Trace.h"
#include "Stages.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The run of input after the Base64 stage.
TraceRun RunOf(std::string_view input, bool withMarks)
{
    // Give it non-empty text: the optional is dereferenced without a check, and the test for an
    // empty text builds a bare TraceRun{} instead of coming here.
    WorkingState state;
    Convert(state, input);
    EncodeBase64(state, withMarks);
    return *TraceRunOf(state);
}

const ShownText kInput{Stage::Text};
const ShownText kHexBlock{Stage::HexCodes, TextForm::Block};
const ShownText kHexGrouped{Stage::HexCodes, TextForm::Grouped};
const ShownText kBitsBlock{Stage::Bits, TextForm::Block, true};
const ShownText kBitsGrouped{Stage::Bits, TextForm::Grouped, true};
const ShownText kBitsBeforePadding{Stage::Bits, TextForm::Grouped, false};
const ShownText kSixBitGroups{Stage::SixBitGroups};
const ShownText kBase64{Stage::Base64};

// A caret or selection in one text and what every text shows for it.
struct TraceCase {
    const char* name;
    std::string input;
    bool withMarks;
    ShownText from;
    // Positions in the text named by from, with the end excluded. Equal values are a caret, which
    // picks the whole item at that position, or the last item when it stands at the end of the
    // text.
    std::uint64_t selectionStart;
    std::uint64_t selectionEnd;
    // The trailing underscore keeps this expected range apart from input, the text that is
    // converted. An empty optional, here and in the members below, means that this text has
    // nothing to show, as for the input when the padding is picked.
    std::optional<TextRange> input_;
    std::optional<TextRange> hexGrouped;
    std::optional<TextRange> bitsGrouped;
    std::optional<TextRange> sixBitGroups;
    std::optional<TextRange> base64;
};

// googletest prints a parameter through this operator, so a failure shows the case's name. It has
// to stay in the namespace of TraceCase to be found.
std::ostream& operator<<(std::ostream& out, const TraceCase& example)
{
    return out << example.name;
}

class TraceExample : public testing::TestWithParam<TraceCase> { };

TEST_P(TraceExample, ShowsWhatBelongsToThePickedItems)
{
    const TraceCase& example = GetParam();
    const TraceRun run = RunOf(example.input, example.withMarks);

    const std::optional<BitRange> bits = TracedBits(run, example.from, example.selectionStart, example.selectionEnd);

    // ASSERT and not EXPECT, because the lines below dereference bits.
    ASSERT_TRUE(bits);
    EXPECT_EQ(TracedPositions(run, kInput, *bits), example.input_);
    EXPECT_EQ(TracedPositions(run, kHexGrouped, *bits), example.hexGrouped);
    // Grouped bits put one blank after eight, so bit n stands at n + n / 8. The character U of
    // "QUI=" holds bits 6 to 11, at positions 6 to 12, which gives the range 6 to 13 with the
    // blank inside it.
    EXPECT_EQ(TracedPositions(run, kBitsGrouped, *bits), example.bitsGrouped);
    // Here the range grows to whole groups. Byte B of "AB" starts at bit 8, inside the group of
    // bits 6 to 11, so the range begins at that group's position 7 and not at 9.
    EXPECT_EQ(TracedPositions(run, kSixBitGroups, *bits), example.sixBitGroups);
    EXPECT_EQ(TracedPositions(run, kBase64, *bits), example.base64);
}

using R = TextRange;
constexpr std::nullopt_t none = std::nullopt;

// Positions, for "AB" with marks: hex "41 42", bits "01000001 01000010 00",
// 6-bit groups "010000 010100 001000", Base64 "QUI=".
// clang-format off
INSTANTIATE_TEST_SUITE_P(Examples, TraceExample, testing::Values(
    TraceCase{"caret on B of AB takes the padding with it", "AB", true, kInput, 1, 1,
              R{1, 2}, R{3, 5}, R{9, 20}, R{7, 20}, R{1, 4}},
    TraceCase{"caret on Q of QUI= goes back to A", "AB", true, kBase64, 0, 0,
              R{0, 1}, R{0, 2}, R{0, 6}, R{0, 6}, R{0, 1}},
    TraceCase{"caret on U spans A and B, its six bits only", "AB", true, kBase64, 1, 1,
              R{0, 2}, R{0, 5}, R{6, 13}, R{7, 13}, R{1, 2}},
    TraceCase{"the mark belongs to the padding", "AB", true, kBase64, 3, 3,
              none, none, R{18, 20}, R{14, 20}, R{2, 4}},
    TraceCase{"caret at the end picks the last item", "AB", true, kBase64, 4, 4,
              none, none, R{18, 20}, R{14, 20}, R{2, 4}},
    TraceCase{"padding bits in the bit text", "AB", true, kBitsGrouped, 19, 19,
              none, none, R{18, 20}, R{14, 20}, R{2, 4}},
    TraceCase{"a caret in a 6-bit group picks the group", "AB", true, kSixBitGroups, 9, 9,
              R{0, 2}, R{0, 5}, R{6, 13}, R{7, 13}, R{1, 2}},
    TraceCase{"a selection in the 6-bit groups picks its bits, the padding whole", "AB", true, kSixBitGroups, 16, 19,
              R{1, 2}, R{3, 5}, R{15, 20}, R{14, 20}, R{2, 4}},
    TraceCase{"a caret on a blank picks the item right of it", "AB", true, kHexGrouped, 2, 2,
              R{1, 2}, R{3, 5}, R{9, 20}, R{7, 20}, R{1, 4}},
    TraceCase{"A with two marks", "A", true, kInput, 0, 0,
              R{0, 1}, R{0, 2}, R{0, 13}, R{0, 13}, R{0, 4}},
    TraceCase{"A without marks: the padding has no mark", "A", false, kBase64, 1, 1,
              R{0, 1}, R{0, 2}, R{6, 13}, R{7, 13}, R{1, 2}},
    TraceCase{"ABC has no padding", "ABC", true, kInput, 2, 2,
              R{2, 3}, R{6, 8}, R{18, 26}, R{14, 27}, R{2, 4}},
    TraceCase{"Man: a whole block", "Man", true, kBase64, 0, 4,
              R{0, 3}, R{0, 8}, R{0, 26}, R{0, 27}, R{0, 4}},
    TraceCase{"a line break is two bytes", "A\r\nB", true, kInput, 1, 3,
              R{1, 3}, R{3, 8}, R{9, 26}, R{7, 27}, R{1, 4}}));
// clang-format on

// The run that the working state holds at each stage: its bytes, the padding
// bits once the Base64 stage has added them, and the "=" marks it wrote.
struct RunCase {
    const char* name;
    std::string_view input;
    int stages; // 0: nothing, 1: converted, 2: and encoded
    bool withMarks;
    std::optional<TraceRun> run;
    // False before the Base64 stage and also after it when the bytes divide by three, as "Man"
    // does: its 24 bits fill four groups.
    bool paddingAdded;
};

class RunOfState : public testing::TestWithParam<RunCase> { };

TEST_P(RunOfState, FollowsTheStages)
{
    const RunCase& example = GetParam();
    WorkingState state;
    if (example.stages >= 1)
        Convert(state, example.input);
    if (example.stages >= 2)
        EncodeBase64(state, example.withMarks);

    const std::optional<TraceRun> run = TraceRunOf(state);

    // Stops the test when one side has a run and the other has none, so that both can be
    // dereferenced below.
    ASSERT_EQ(run.has_value(), example.run.has_value());
    if (run) {
        EXPECT_EQ(run->bytes, example.run->bytes);
        EXPECT_EQ(run->paddingBits, example.run->paddingBits);
        EXPECT_EQ(run->marks, example.run->marks);
    }
    EXPECT_EQ(PaddingAdded(state), example.paddingAdded);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Trace, RunOfState,
    testing::Values(RunCase{"nothingConverted", "", 0, true, std::nullopt, false},
                    RunCase{"converted", "AB", 1, true, TraceRun{2, 0, 0}, false},
                    RunCase{"oneMark", "AB", 2, true, TraceRun{2, 2, 1}, true},
                    RunCase{"twoMarks", "A", 2, true, TraceRun{1, 4, 2}, true},
                    RunCase{"marksLeftOut", "A", 2, false, TraceRun{1, 4, 0}, true},
                    RunCase{"noPaddingNeeded", "Man", 2, true, TraceRun{3, 0, 0}, false}),
    [](const testing::TestParamInfo<RunCase>& info) { return info.param.name; });
// clang-format on

TEST(TracedPositions, BlockFormsHaveNoBlanks)
{
    const TraceRun run = RunOf("AB", true);
    const BitRange b{8, 16};

    EXPECT_EQ(TracedPositions(run, kHexBlock, b), (TextRange{2, 4}));
    EXPECT_EQ(TracedPositions(run, kBitsBlock, b), (TextRange{8, 16}));
    EXPECT_EQ(TracedPositions(run, kBitsBlock, {16, 18}), (TextRange{16, 18}));
    // A caret on the second digit of 42 picks its whole byte, and as this is the last byte, the
    // padding bits 16 and 17 come with it. The ranges passed to TracedPositions above are taken as
    // given and are not widened like this.
    EXPECT_EQ(TracedBits(run, kHexBlock, 3, 3), (BitRange{8, 18}));
    EXPECT_EQ(TracedBits(run, kBitsBlock, 17, 17), (BitRange{16, 18}));
}

TEST(TracedPositions, BitsShownBeforeThePaddingShowNoPadding)
{
    const TraceRun run = RunOf("AB", true);

    EXPECT_EQ(TracedPositions(run, kBitsBeforePadding, {8, 18}), (TextRange{9, 17}));
    EXPECT_EQ(TracedPositions(run, kBitsBeforePadding, {16, 18}), std::nullopt);
    EXPECT_EQ(ShownLength(run, kBitsBeforePadding), 17u);
}

TEST(TracedBits, AnEmptyTextOrAnOnlyBlankPicksNothing)
{
    EXPECT_EQ(TracedBits(TraceRun{}, kHexGrouped, 0, 0), std::nullopt);
    // A selection that covers just the blank picks nothing, unlike a caret at the same position 2,
    // which picks the item to its right.
    EXPECT_EQ(TracedBits(RunOf("ABC", true), kHexGrouped, 2, 3), std::nullopt);
}

TEST(SixBitTints, TintEachBitByItsByteAndThePaddingApart)
{
    const TraceRun run = RunOf("AB", true); // 010000 010100 001000

    const std::vector<Tint> tints = SixBitTints(run, {8, 16}, 0, 20);

    const std::vector<Tint> expected
        = {{{7, 9}, Tint::EvenByte}, {{9, 13}, Tint::OddByte}, {{14, 18}, Tint::OddByte}, {{18, 20}, Tint::Padding}};
    EXPECT_EQ(tints, expected);
}

TEST(SixBitTints, OnlyWhatIsVisible)
{
    const TraceRun run = RunOf(std::string(30000, 'x'), true);
    const BitRange everything{0, run.Bits()};

    const std::vector<Tint> tints = SixBitTints(run, everything, 7000, 7700);

    ASSERT_FALSE(tints.empty());
    // A group with its blank takes 7 positions, so 700 positions hold 100 groups, with one more
    // allowed at either edge. Six bits span two bytes at most, hence two tints for a group.
    EXPECT_LE(tints.size(), 2u * 102);
    EXPECT_LE(tints.front().positions.begin, 7000u);
    EXPECT_GE(tints.back().positions.end, 7700u);
}

TEST(ThreeByteBlock, IsTheUnitOfBase64)
{
    const TraceRun run = RunOf("ABCD", true); // QUJDRA==

    EXPECT_EQ(BlockCount(run), 2u);
    EXPECT_EQ(TracedPositions(run, kBase64, ThreeByteBlock(run, 0)), (TextRange{0, 4}));
    // The second block holds the single byte D. Its range still covers four characters, "RA" and
    // the two marks.
    EXPECT_EQ(TracedPositions(run, kBase64, ThreeByteBlock(run, 1)), (TextRange{4, 8}));
    EXPECT_EQ(TracedPositions(run, kHexGrouped, ThreeByteBlock(run, 1)), (TextRange{9, 11}));
}

// For every byte of random texts, the traced Base64 characters lie in the
// byte's block of four, and decoded they hold the byte's eight bits; the
// last byte takes the "=" marks with it.
TEST(Trace, TracedBase64CharactersDecodeToTheirBytes)
{
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // The fixed seed gives the same texts on every run, so a failure can be repeated.
    std::mt19937 random(12);
    for (int sample = 0; sample < 200; ++sample) {
        std::string bytes(1 + random() % 40, '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(random());
        WorkingState state;
        Convert(state, bytes);
        EncodeBase64(state, true);
        const TraceRun run = *TraceRunOf(state);

        for (std::uint64_t byte = 0; byte < bytes.size(); ++byte) {
            const BitRange bits = *TracedBits(run, kInput, byte, byte);
            const TextRange characters = *TracedPositions(run, kBase64, bits);
            ASSERT_EQ(characters.begin / 4, (characters.end - 1) / 4) << "one block of four";
            const bool last = byte + 1 == bytes.size();
            // For the last byte the range must reach the end of the code, marks included. For the
            // others the comparison with the minimum holds just when the range ends at or before
            // Groups(), that is, before the marks.
            ASSERT_EQ(characters.end, last ? state.Base64String.size() : std::min(characters.end, run.Groups()))
                << "the \"=\" marks go with the last byte";
            // Cuts the marks off, since "=" is not in the alphabet and find would return npos for
            // it.
            const std::uint64_t end = std::min(characters.end, run.Groups());
            std::uint64_t decoded = 0;
            for (std::uint64_t at = characters.begin; at < end; ++at)
                decoded = decoded << 6 | alphabet.find(state.Base64String[at]);
            // Counts the bits read beyond the byte. Byte 1 is held by characters 1 and 2, so end
            // is 3 and 18 - 16 = 2 bits are shifted out; the mask then drops the bits of byte 0 in
            // front. Were end too small, the unsigned difference would wrap to a huge value and
            // fail the next check.
            const std::uint64_t bitsAfter = 6 * end - 8 * (byte + 1);
            ASSERT_LT(bitsAfter, 6u) << "no character more than needed";
            ASSERT_EQ((decoded >> bitsAfter) & 0xFF, static_cast<unsigned char>(bytes[byte])) << byte;
        }
    }
}

} // namespace
