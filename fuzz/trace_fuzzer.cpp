// SPDX-License-Identifier: GPL-3.0-or-later
// For any text and any caret or selection in any box, in either form: the
// trace stays inside every text, shows there exactly what the stages' own
// texts hold for the picked bits, and selected, each trace leads back to the
// same bytes or groups. The expectations are worked out here from the bits
// alone, by a model of the boxes independent of the trace's own arithmetic.
//
// Input: one byte of flags (marks, grouped, padding shown, source box), the
// caret's anchor and position as two little-endian 16-bit numbers, then the text.
#include "Require.h"
#include "Stages.h"
#include "Trace.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace {

// Each run pushes one non-empty text through Convert and EncodeBase64, then turns an anchor and
// position in one box into a bit range with TracedBits. That range is carried to all five boxes by
// TracedPositions and compared with Expected, which cuts the same bits out of the working state
// through ModelOf. Each visible trace is then selected in its turn and must pick equal bytes or
// groups. The tints and the three-byte block around the first picked bit are checked last. A
// failed expectation goes through Require.
constexpr std::size_t kHeader = 5;

// The ranges are half-open, and partly covered bytes and groups count as whole ones.
struct Model {
    std::uint64_t inputBits; // 8 per byte
    std::uint64_t allBits;   // with the padding
    std::uint64_t groupsBegin, groupsEnd;
    std::uint64_t bytesBegin, bytesEnd;
    bool padding;
};

// For "A" there are 8 input bits and 4 padding bits. The range 6 to 12 gives groups 1 to 2, bytes
// 0 to 1 and padding true, since 12 lies beyond 8.
Model ModelOf(const TraceRun& run, const BitRange& bits)
{
    Model model{8 * run.bytes, run.Bits(), bits.begin / 6, (bits.end + 5) / 6, bits.begin / 8, 0, false};
    // The end is cut at the input bits first, so padding never counts as a byte. For "A", the
    // range 8 to 12 gives bytes 1 to 1, which is empty.
    model.bytesEnd = (std::min(bits.end, model.inputBits) + 7) / 8;
    model.padding = bits.end > model.inputBits && run.paddingBits > 0;
    return model;
}

std::string WithoutBlanks(std::string text)
{
    std::erase(text, ' ');
    return text;
}

// What a box must show for bits: the stage's own text of those bits.
std::optional<std::string> Expected(const ShownText& shown, const TraceRun& run, const WorkingState& state,
                                    const std::string& input, const BitRange& bits)
{
    const Model model = ModelOf(run, bits);
    const auto some = [](std::string text) { return text.empty() ? std::nullopt : std::optional(text); };
    switch (shown.stage) {
    case Stage::Values: return std::nullopt;
    case Stage::Text:
        return model.bytesBegin >= model.bytesEnd
            ? std::nullopt
            : some(input.substr(model.bytesBegin, model.bytesEnd - model.bytesBegin));
    case Stage::HexCodes:
        return model.bytesBegin >= model.bytesEnd
            ? std::nullopt
            : some(state.HexString.substr(2 * model.bytesBegin, 2 * (model.bytesEnd - model.bytesBegin)));
    case Stage::Bits: {
        const std::uint64_t end = std::min(bits.end, shown.paddingShown ? model.allBits : model.inputBits);
        return bits.begin >= end ? std::nullopt : some(state.BitString.substr(bits.begin, end - bits.begin));
    }
    case Stage::SixBitGroups:
        return some(state.BitString.substr(6 * model.groupsBegin, 6 * (model.groupsEnd - model.groupsBegin)));
    case Stage::Base64: {
        std::string characters = state.Base64String.substr(model.groupsBegin, model.groupsEnd - model.groupsBegin);
        if (model.padding)
            characters += std::string(run.marks, '=');
        return some(characters);
    }
    }
    return std::nullopt;
}

// Inside the traced groups every bit is tinted by its byte's parity, or as padding, and no blank is.
void CheckTints(const TraceRun& run, const BitRange& bits, const std::string& sixBitGroups)
{
    const Model model = ModelOf(run, bits);
    std::uint64_t next = 7 * model.groupsBegin;
    for (const Tint& tint : SixBitTints(run, bits, 0, sixBitGroups.size())) {
        Require(tint.positions.begin >= next && tint.positions.begin < tint.positions.end, "tints in order");
        for (std::uint64_t position = next; position < tint.positions.begin; ++position)
            Require(sixBitGroups[position] == ' ', "only blanks between tints");
        for (std::uint64_t position = tint.positions.begin; position < tint.positions.end; ++position) {
            Require(sixBitGroups.at(position) != ' ', "no blank tinted");
            const std::uint64_t bit = position - position / 7;
            const Tint::Kind kind = bit >= model.inputBits ? Tint::Padding
                : (bit / 8) % 2 == 0                       ? Tint::EvenByte
                                                           : Tint::OddByte;
            Require(tint.kind == kind, "tinted by its byte or as padding");
        }
        next = tint.positions.end;
    }
    Require(next == std::min<std::uint64_t>(7 * model.groupsEnd - 1, sixBitGroups.size()), "every traced bit tinted");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size <= kHeader)
        return 0;
    const bool withMarks = data[0] & 1;
    const TextForm form = data[0] & 2 ? TextForm::Grouped : TextForm::Block;
    const bool paddingShown = data[0] & 4;
    const unsigned source = (data[0] >> 3) % 5;
    const std::string input(reinterpret_cast<const char*>(data + kHeader), size - kHeader);

    WorkingState state;
    Convert(state, input);
    const std::string hex = HexTextIn(state, form);
    const std::string bitsBeforePadding = BitTextIn(state, form);
    const std::string sixBitGroups = EncodeBase64(state, withMarks);
    const std::string bits = paddingShown ? BitTextIn(state, form) : bitsBeforePadding;
    const TraceRun run = *TraceRunOf(state);
    Require(run.bytes == input.size() && run.paddingBits == state.PaddingBitCount
                && run.marks == state.Base64String.size() - state.BitString.size() / 6,
            "the run of the working state");
    const std::array<ShownText, 5> shown
        = {ShownText{Stage::Text}, ShownText{Stage::HexCodes, form}, ShownText{Stage::Bits, form, paddingShown},
           ShownText{Stage::SixBitGroups}, ShownText{Stage::Base64}};
    const std::array<const std::string*, 5> texts = {&input, &hex, &bits, &sixBitGroups, &state.Base64String};
    for (unsigned box = 0; box < 5; ++box)
        Require(ShownLength(run, shown[box]) == texts[box]->size(), "the length of each stage's text");

    const std::uint64_t length = texts[source]->size();
    const std::uint64_t anchor = (data[1] | data[2] << 8) % (length + 2); // past the end too
    const std::uint64_t position = (data[3] | data[4] << 8) % (length + 2);
    const std::optional<BitRange> picked = TracedBits(run, shown[source], anchor, position);
    const std::uint64_t from = std::min({anchor, position, length});
    const std::uint64_t to = std::min(std::max(anchor, position), length);
    if (!picked) {
        const bool onlyBlanks = from < to && source != 0 && texts[source]->find_first_not_of(' ', from) >= to;
        Require(onlyBlanks, "nothing picked only by a selection of blanks");
        return 0;
    }
    Require(picked->begin < picked->end && picked->end <= run.Bits(), "the bits inside the run");
    Require(picked->end < 8 * run.bytes || picked->end == run.Bits(), "the padding goes with the last byte");

    for (unsigned box = 0; box < 5; ++box) {
        const std::string& text = *texts[box];
        const std::optional<TextRange> range = TracedPositions(run, shown[box], *picked);
        const std::optional<std::string> expected = Expected(shown[box], run, state, input, *picked);
        Require(range.has_value() == expected.has_value(), "a box shows the trace when it shows any of its bits");
        if (!range)
            continue;
        Require(range->begin < range->end && range->end <= text.size(), "the trace inside the text");
        const std::string traced = text.substr(range->begin, range->end - range->begin);
        Require(box == 0 || (traced.front() != ' ' && traced.back() != ' '), "no blank at the trace's ends");
        Require((box == 0 ? traced : WithoutBlanks(traced)) == *expected, "the stage's own text of the bits");
        if (box == source && from < to) {
            // Blanks at a selection's ends are separators, except in the input.
            const std::uint64_t first = box == 0 ? from : text.find_first_not_of(' ', from);
            const std::uint64_t last = box == 0 ? to - 1 : text.find_last_not_of(' ', to - 1);
            Require(range->begin <= first && range->end > last, "the trace holds the selection");
        }

        // Selected, the trace leads back to the same bytes, or in the groups to the same groups.
        const std::optional<BitRange> back = TracedBits(run, shown[box], range->begin, range->end);
        Require(back.has_value(), "a trace selected picks again");
        const Model there = ModelOf(run, *back);
        const Model here = ModelOf(run, *picked);
        if (box <= 2 && here.bytesBegin < here.bytesEnd)
            Require(there.bytesBegin == here.bytesBegin && there.bytesEnd == here.bytesEnd, "back to the same bytes");
        if (box >= 3)
            Require(there.groupsBegin == here.groupsBegin && there.groupsEnd == here.groupsEnd,
                    "back to the same groups");
    }
    CheckTints(run, *picked, sixBitGroups);

    const std::uint64_t block = picked->begin / 24;
    Require(BlockCount(run) == (run.Bits() + 23) / 24, "blocks of three bytes");
    const std::optional<TextRange> blockCode = TracedPositions(run, shown[4], ThreeByteBlock(run, block));
    const bool last = block + 1 == BlockCount(run);
    Require(blockCode && blockCode->begin == 4 * block
                && blockCode->end == (last ? state.Base64String.size() : 4 * block + 4),
            "a block is four Base64 characters, the last one with its marks");
    return 0;
}
