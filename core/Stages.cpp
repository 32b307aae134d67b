// SPDX-License-Identifier: GPL-3.0-or-later
#include "Stages.h"

#include "Base64Stage.h"
#include "HexConversion.h"
#include "InsertSeparators.h"

#include <cstring>

namespace {

// Group periods of InsertSeparators: a blank before every k-th position.
constexpr unsigned kHexCodePeriod = kHexCodeDigits + 1;
constexpr unsigned kBytePeriod = kByteBits + 1;
constexpr unsigned kSixBitGroupPeriod = kSixBitGroupBits + 1;

// What InsertSeparators makes of text, copied group by group into blanks of
// the grouped length: one pass, and each group, of a size known here, moved
// by a few registers rather than by a call.
template <unsigned Period> std::string Grouped(const std::string& text)
{
    constexpr std::size_t size = Period - 1;
    // The blanks are there from the start, so the loop copies just the groups and skips one place
    // after each. With Period 3, "4D616E" becomes 8 characters, "4D 61 6E", with no blank at the
    // end.
    std::string grouped(GroupedLength(text.size(), Period), ' ');
    const std::size_t whole = text.size() / size;
    for (std::size_t group = 0; group < whole; ++group)
        std::memcpy(grouped.data() + group * Period, text.data() + group * size, size);
    // A last group that is not full is copied at its shorter length: "4D6" becomes "4D 6".
    if (const std::size_t rest = text.size() - whole * size; rest > 0)
        std::memcpy(grouped.data() + whole * Period, text.data() + whole * size, rest);
    return grouped;
}

// Leaves the text in state without blanks, so later stages can read it; only WorkLength changes,
// to the length of the form shown last.
template <unsigned Period> std::string TextIn(WorkingState& state, const std::string& text, TextForm form)
{
    std::string shown = form == TextForm::Block ? text : Grouped<Period>(text);
    state.WorkLength = shown.size();
    return shown;
}

} // namespace

std::uint64_t CountInput(WorkingState& state, std::string_view input)
{
    state.InputCharCount = input.size();
    return state.InputCharCount;
}

const std::string& BuildHexText(WorkingState& state, std::string_view input)
{
    // AppendHexCodes adds to what is there, so a reused state would otherwise keep the previous
    // input's codes.
    state.HexString.clear();
    AppendHexCodes(state, input);
    return state.HexString;
}

std::uint64_t HexCodeCount(const WorkingState& state)
{
    return state.HexString.size() / 2;
}

const std::string& BuildBitText(WorkingState& state)
{
    // Works from HexString, which must be filled first; digits without a row in HexDigitBits leave
    // no bits.
    state.BitString.clear();
    AppendBitPattern(state, state.HexString);
    return state.BitString;
}

std::string HexTextIn(WorkingState& state, TextForm form)
{
    return TextIn<kHexCodePeriod>(state, state.HexString, form);
}

std::string BitTextIn(WorkingState& state, TextForm form)
{
    return TextIn<kBytePeriod>(state, state.BitString, form);
}

std::string PadIntoSixBitGroups(WorkingState& state)
{
    // Lengthens BitString itself, so a BitTextIn after this call shows the padding bits too.
    PadToSixBits(state);
    return TextIn<kSixBitGroupPeriod>(state, state.BitString, TextForm::Grouped);
}

const std::string& BuildBase64Text(WorkingState& state, bool withMarks)
{
    // The code comes first and the marks follow it; RunStages relies on this when it cuts the
    // marks off.
    EncodeSixBitGroups(state);
    if (withMarks)
        AppendPaddingMarks(state);
    return state.Base64String;
}

double ComputeRatioPercent(WorkingState& state, std::uint64_t outputLength)
{
    // Needs a CountInput of non-empty input beforehand, since the count is the divisor. 3
    // characters in and 4 out give about 133.33.
    const double quotient = static_cast<double>(outputLength) / static_cast<double>(state.InputCharCount);
    state.RatioPercent = quotient * 100.0;
    return state.RatioPercent;
}

std::uint64_t CharactersShownByConversion(std::uint64_t inputLength)
{
    // Two hex digits and eight bits per character, without blanks: 3 characters show 30.
    return 2 * inputLength + 8 * inputLength;
}

std::uint64_t CharactersShownByToggle(const WorkingState& state)
{
    // Counts both texts with their blanks. 3 characters give 6 digits and 2 blanks, 24 bits and 2
    // blanks: 34.
    return GroupedLength(state.HexString.size(), kHexCodePeriod) + GroupedLength(state.BitString.size(), kBytePeriod);
}

std::uint64_t CharactersShownByBase64Stage(const WorkingState& state)
{
    // Rounds up to whole groups, so the result is the same before and after padding. The final 2
    // allows for the most marks there can be: 8 bits make 2 groups, 13 + 2 + 2 = 17.
    const std::uint64_t groups = (state.BitString.size() + 5) / 6;
    return GroupedLength(6 * groups, kSixBitGroupPeriod) + groups + 2;
}

void StartNewRun(WorkingState& state)
{
    // The hex and bit texts need no reset here, as their builders clear them.
    state.GroupCount = 0;
}

void Convert(WorkingState& state, std::string_view input)
{
    // Each step feeds the next: the bits are made from HexString, not from the input.
    CountInput(state, input);
    BuildHexText(state, input);
    BuildBitText(state);
}

std::string EncodeBase64(WorkingState& state, bool withMarks)
{
    // Padding must come before encoding, which needs whole groups. The returned text has blanks;
    // BitString stays without.
    std::string sixBitGroups = PadIntoSixBitGroups(state);
    BuildBase64Text(state, withMarks);
    return sixBitGroups;
}

std::vector<std::string> CutIntoItems(std::string_view text, std::size_t size)
{
    // size must be above 0, or the loop would not advance. The last item may be shorter.
    std::vector<std::string> items;
    for (std::size_t at = 0; at < text.size(); at += size)
        items.emplace_back(text.substr(at, size));
    return items;
}

StageItems RunStages(std::string_view bytes, bool withMarks)
{
    WorkingState state;
    Convert(state, bytes);
    StageItems items;
    items.hexCodes = CutIntoItems(state.HexString, kHexCodeDigits);
    // Must be cut before EncodeBase64, whose padding bits would otherwise show up among the bytes.
    items.bytes = CutIntoItems(state.BitString, kByteBits);
    EncodeBase64(state, withMarks);
    items.groups = CutIntoItems(state.BitString, kSixBitGroupBits);
    items.code = state.Base64String;
    items.paddingBits = state.PaddingBitCount;
    // The code has one character per group, so what exceeds the groups is marks: "TQ==" with 2
    // groups has 2.
    items.marks = items.code.size() - items.groups.size();
    // Stops before the marks, which have no place in the alphabet and so no value. "TQ==" gives 19
    // and 16.
    for (const char character : items.code.substr(0, items.groups.size()))
        items.values.push_back(std::to_string(kBase64Alphabet.find(character)));
    // An empty input would divide by zero, so it gets 0 outright. Marks count towards the output
    // length.
    items.ratioPercent = bytes.empty() ? 0.0 : ComputeRatioPercent(state, items.code.size());
    return items;
}

std::string BitsOfHexDigits(std::string_view hexDigits)
{
    // A state of its own lets the bit stage run on given digits without touching a conversion in
    // progress.
    WorkingState state;
    state.HexString = hexDigits;
    return BuildBitText(state);
}

std::vector<std::string> SixBitGroupsOf(std::string_view bits)
{
    WorkingState state;
    state.BitString = bits;
    PadToSixBits(state);
    return CutIntoItems(state.BitString, kSixBitGroupBits);
}

std::string Base64Of(std::string_view bits)
{
    WorkingState state;
    state.BitString = bits;
    // The grouped text returned is not needed here. "01001101" is padded to 010011 and 010000 and
    // gives "TQ", without marks.
    EncodeBase64(state, false);
    return state.Base64String;
}
