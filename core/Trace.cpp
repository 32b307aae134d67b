// SPDX-License-Identifier: GPL-3.0-or-later
#include "Trace.h"

#include "InsertSeparators.h"

#include <algorithm>

namespace {

// A number no unit can have, since 0 is already the number of the first digit or bit.
constexpr std::uint64_t kNoItem = UINT64_MAX;

// A grouped text of units (hex digits, bits) with a blank after every
// groupSize of them: the unit at a position, or kNoItem on a blank.
std::uint64_t UnitAt(std::uint64_t position, std::uint64_t groupSize)
{
    // Each group takes groupSize + 1 positions, the last of them its blank. In "41 42", with
    // groups of 2, position 2 is the blank (2 % 3 == 2), and position 3 is digit 3 - 3 / 3 = 2.
    if (position % (groupSize + 1) == groupSize)
        return kNoItem;
    return position - position / (groupSize + 1);
}

// The inverse of UnitAt for positions that hold a unit: one blank lies before the unit for every
// full group ahead of it. Digit 2 in groups of 2 stands at 2 + 2 / 2 = 3.
std::uint64_t PositionOfUnit(std::uint64_t unit, std::uint64_t groupSize)
{
    return unit + unit / groupSize;
}

bool Grouped(const ShownText& shown)
{
    return shown.stage == Stage::SixBitGroups || shown.form == TextForm::Grouped;
}

std::uint64_t ShownBits(const TraceRun& run, const ShownText& shown)
{
    // Until the padding is shown, the bit box ends at the input's last bit, even where the run
    // already counts padding bits.
    return shown.paddingShown ? run.Bits() : 8 * run.bytes;
}

BitRange BitsOfByte(std::uint64_t byte)
{
    return {8 * byte, 8 * byte + 8};
}

// Empty when the run has no padding, as both ends are then 8 * run.bytes.
BitRange PaddingBits(const TraceRun& run)
{
    return {8 * run.bytes, run.Bits()};
}

// The bits of the item at a position that is not a blank, or nothing.
std::optional<BitRange> ItemBits(const TraceRun& run, const ShownText& shown, std::uint64_t position)
{
    switch (shown.stage) {
    case Stage::Text: return BitsOfByte(position);
    case Stage::HexCodes: {
        const std::uint64_t digit = Grouped(shown) ? UnitAt(position, kHexCodeDigits) : position;
        if (digit == kNoItem)
            return std::nullopt;
        return BitsOfByte(digit / 2);
    }
    case Stage::Bits: {
        const std::uint64_t bit = Grouped(shown) ? UnitAt(position, kByteBits) : position;
        if (bit == kNoItem)
            return std::nullopt;
        // Bits after the last byte belong to no byte, so any one of them stands for the whole
        // padding.
        return bit < 8 * run.bytes ? BitsOfByte(bit / 8) : PaddingBits(run);
    }
    case Stage::SixBitGroups: {
        const std::uint64_t bit = UnitAt(position, kSixBitGroupBits);
        if (bit == kNoItem)
            return std::nullopt;
        // A single bit, so that a selection in the groups can start or end inside a group.
        // TracedBits widens it to the whole group for a caret.
        return BitRange{bit, bit + 1};
    }
    case Stage::Base64:
        if (position < run.Groups())
            return BitRange{6 * position, 6 * position + 6};
        // Positions from Groups() on hold the "=" marks. One byte gives 8 + 4 bits and 2 groups,
        // so positions 2 and 3 both stand for bits 8 to 12, end excluded.
        return PaddingBits(run);
    case Stage::Values: // no box shows them
        break;
    }
    return std::nullopt;
}

} // namespace

// Everything is worked out from the lengths of the three texts, so their contents are not read and
// no counter of the working state is used.
std::optional<TraceRun> TraceRunOf(const WorkingState& state)
{
    const std::uint64_t bytes = state.HexString.size() / kHexCodeDigits;
    const std::uint64_t bits = state.BitString.size();
    // The texts fit together only if BitString has eight bits per hex code and at most five more.
    // The test for too few bits has to come before the subtraction, which would wrap around in
    // unsigned arithmetic.
    if (bytes == 0 || bits < kByteBits * bytes || bits - kByteBits * bytes >= kSixBitGroupBits)
        return std::nullopt;
    TraceRun run{bytes, bits - kByteBits * bytes, 0};
    const std::uint64_t codeLength = state.Base64String.size();
    // Characters beyond one per group are the marks. The comparison keeps an empty or shorter
    // Base64String from wrapping around to a huge count.
    run.marks = codeLength > run.Groups() ? codeLength - run.Groups() : 0;
    return run;
}

bool PaddingAdded(const WorkingState& state)
{
    // Four bits per hex digit is the length without padding. A multiple of three bytes already
    // fills whole 6-bit groups (3 bytes are 24 bits), so the answer stays false for it after the
    // Base64 stage too.
    return state.BitString.size() > kByteBits / kHexCodeDigits * state.HexString.size();
}

bool IsSeparator(const ShownText& shown, std::uint64_t position)
{
    switch (shown.stage) {
    case Stage::HexCodes: return Grouped(shown) && UnitAt(position, kHexCodeDigits) == kNoItem;
    case Stage::Bits: return Grouped(shown) && UnitAt(position, kByteBits) == kNoItem;
    case Stage::SixBitGroups: return UnitAt(position, kSixBitGroupBits) == kNoItem;
    default: return false;
    }
}

namespace {

// The positions of units [first, last] of a text grouped by groupSize, or kept as a block.
TextRange UnitPositions(std::uint64_t first, std::uint64_t last, std::uint64_t groupSize, bool grouped)
{
    if (!grouped)
        return {first, last + 1};
    // The end is taken from the last unit, not from the unit after it, so the blank behind the
    // last group stays out. Digits 2 to 3 in groups of 2 give [3, 5), while digit 4 would stand at
    // 6.
    return {PositionOfUnit(first, groupSize), PositionOfUnit(last, groupSize) + 1};
}

} // namespace

std::uint64_t ShownLength(const TraceRun& run, const ShownText& shown)
{
    switch (shown.stage) {
    case Stage::Text: return run.bytes;
    case Stage::HexCodes: return Grouped(shown) ? GroupedLength(2 * run.bytes, kHexCodeDigits + 1) : 2 * run.bytes;
    case Stage::Bits:
        return Grouped(shown) ? GroupedLength(ShownBits(run, shown), kByteBits + 1) : ShownBits(run, shown);
    case Stage::SixBitGroups: return GroupedLength(6 * run.Groups(), kSixBitGroupBits + 1);
    case Stage::Base64: return run.Groups() + run.marks;
    case Stage::Values: break;
    }
    return 0;
}

std::optional<BitRange> TracedBits(const TraceRun& run, const ShownText& shown, std::uint64_t from, std::uint64_t to)
{
    const std::uint64_t length = ShownLength(run, shown);
    if (length == 0)
        return std::nullopt;
    // Positions past the end of the text count as its end, which also keeps the item lookups below
    // inside the text.
    from = std::min(from, length);
    to = std::min(to, length);
    if (from == to) {
        std::uint64_t position = from == length ? length - 1 : from;
        if (IsSeparator(shown, position))
            ++position; // a blank is never last
        std::optional<BitRange> bits = ItemBits(run, shown, position);
        if (!bits)
            return std::nullopt;
        // ItemBits gave the one bit at the caret; rounding down to a multiple of six finds its
        // group. Bit 8 becomes bits 6 to 12, end excluded.
        if (shown.stage == Stage::SixBitGroups)
            bits = BitRange{bits->begin / 6 * 6, bits->begin / 6 * 6 + 6};
        return WithPadding(run, *bits);
    }
    if (from > to)
        std::swap(from, to);
    // Blanks are trimmed from both ends of the selection, because ItemBits has nothing for them.
    // If only a blank was selected, from meets to and there is no trace.
    while (from < to && IsSeparator(shown, from))
        ++from;
    while (to > from && IsSeparator(shown, to - 1))
        --to;
    if (from == to)
        return std::nullopt;
    // Both ends now lie on items, so first and last hold a value and can be read without a check.
    const std::optional<BitRange> first = ItemBits(run, shown, from);
    const std::optional<BitRange> last = ItemBits(run, shown, to - 1);
    return WithPadding(run, {std::min(first->begin, last->begin), std::max(first->end, last->end)});
}

BitRange WithPadding(const TraceRun& run, BitRange bits)
{
    // Only the end moves. With one byte and 4 padding bits, [0, 8) becomes [0, 12), while a range
    // that stops before the last byte's end stays as it is.
    if (bits.end >= 8 * run.bytes)
        bits.end = std::max(bits.end, run.Bits());
    return bits;
}

ItemRange TracedBytes(const TraceRun& run, const BitRange& bits)
{
    // The padding is cut off first, so a trace of padding alone yields an empty range. Otherwise
    // every byte touched counts whole: in a run of two bytes, bits [6, 12) give bytes [0, 2).
    const std::uint64_t end = std::min(bits.end, 8 * run.bytes);
    if (bits.begin >= end)
        return {};
    return {bits.begin / 8, (end + 7) / 8};
}

ItemRange TracedGroups(const BitRange& bits)
{
    if (bits.begin >= bits.end)
        return {};
    // Rounds outwards to whole groups: the bits [0, 8) of one byte touch groups [0, 2).
    return {bits.begin / 6, (bits.end + 5) / 6};
}

bool TracesPadding(const TraceRun& run, const BitRange& bits)
{
    return run.paddingBits > 0 && bits.end > 8 * run.bytes;
}

std::optional<TextRange> TracedPositions(const TraceRun& run, const ShownText& shown, const BitRange& bits)
{
    const ItemRange bytes = TracedBytes(run, bits);
    const ItemRange groups = TracedGroups(bits);
    switch (shown.stage) {
    case Stage::Text:
        if (bytes.empty())
            return std::nullopt;
        return TextRange{bytes.begin, bytes.end};
    case Stage::HexCodes:
        if (bytes.empty())
            return std::nullopt;
        return UnitPositions(2 * bytes.begin, 2 * bytes.end - 1, kHexCodeDigits, Grouped(shown));
    case Stage::Bits: {
        // A trace can include padding that the bit box does not show yet. Cutting it at the shown
        // length keeps the positions inside the text, and a trace of padding alone then has none
        // there.
        const std::uint64_t end = std::min(bits.end, ShownBits(run, shown));
        if (bits.begin >= end)
            return std::nullopt;
        return UnitPositions(bits.begin, end - 1, kByteBits, Grouped(shown));
    }
    case Stage::SixBitGroups:
        if (groups.empty())
            return std::nullopt;
        return UnitPositions(6 * groups.begin, 6 * groups.end - 1, kSixBitGroupBits, true);
    case Stage::Base64:
        if (groups.empty())
            return std::nullopt;
        // The marks follow the last Base64 character, so a trace with padding runs to the end of
        // the code. One byte with two marks gives [0, 4).
        return TextRange{groups.begin, TracesPadding(run, bits) ? run.Groups() + run.marks : groups.end};
    case Stage::Values: break;
    }
    return std::nullopt;
}

// Expects a run whose padding fills the last group, so that Bits() is a multiple of six: the inner
// loop moves on only because runEnd lies past bit.
std::vector<Tint> SixBitTints(const TraceRun& run, const BitRange& bits, std::uint64_t visibleFrom,
                              std::uint64_t visibleTo)
{
    std::vector<Tint> tints;
    const ItemRange groups = TracedGroups(bits);
    // A group and its blank take seven positions, so dividing by seven turns a position into its
    // group: position 15 lies in group 2. This limits the work to the visible part of a long text.
    const std::uint64_t firstGroup = std::max(groups.begin, visibleFrom / (kSixBitGroupBits + 1));
    const std::uint64_t endGroup = std::min(groups.end, visibleTo / (kSixBitGroupBits + 1) + 1);
    for (std::uint64_t group = firstGroup; group < endGroup; ++group) {
        // Split the group's six bits where a byte ends or the padding begins.
        for (std::uint64_t bit = 6 * group; bit < 6 * group + 6;) {
            const bool padding = bit >= 8 * run.bytes;
            // With one byte, group 1 is cut into bits 6 to 8 of byte 0 and padding bits 8 to 12,
            // ends excluded, which gives two tints.
            const std::uint64_t runEnd = std::min(6 * group + 6, padding ? run.Bits() : (bit / 8 + 1) * 8);
            const Tint::Kind kind = padding ? Tint::Padding : (bit / 8) % 2 == 0 ? Tint::EvenByte : Tint::OddByte;
            tints.push_back({UnitPositions(bit, runEnd - 1, kSixBitGroupBits, true), kind});
            bit = runEnd;
        }
    }
    return tints;
}

std::uint64_t BlockCount(const TraceRun& run)
{
    // Rounds up, so a partly filled last block counts: 4 bytes make 32 + 4 bits and (36 + 23) / 24
    // = 2 blocks.
    return (run.Bits() + 23) / 24;
}

// block has to be below BlockCount, or the range would begin past its end. For 4 bytes, block 1 is
// [24, 36).
BitRange ThreeByteBlock(const TraceRun& run, std::uint64_t block)
{
    return {24 * block, std::min(24 * block + 24, run.Bits())};
}
