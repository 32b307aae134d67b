// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Stage.h"
#include "Stages.h"

#include <cstdint>
#include <optional>
#include <vector>

// Following items through the stages. Every item that a box shows stands for
// a range of bits of the padded bit text: an input character, a hex code or an
// 8-bit group for its byte's eight bits, a 6-bit group or a Base64 character
// for its six bits, and the zero padding bits and the "=" marks for the
// padding, which belongs to no byte. A trace is such a range of bits; every box
// shows what belongs to it.

// The run whose texts the boxes show.
struct TraceRun {
    std::uint64_t bytes = 0;       // input characters, line breaks counting two
    std::uint64_t paddingBits = 0; // zero bits after the input's bits
    std::uint64_t marks = 0;       // "=" marks after the Base64 characters

    std::uint64_t Bits() const { return 8 * bytes + paddingBits; }
    std::uint64_t Groups() const { return (Bits() + 5) / 6; }
};

// The run whose texts the working state holds, or none before a conversion.
std::optional<TraceRun> TraceRunOf(const WorkingState& state);
// The bit text holds the padding bits: the Base64 stage has added them.
bool PaddingAdded(const WorkingState& state);

// What a box shows. The input box counts positions in bytes.
struct ShownText {
    Stage stage;
    TextForm form = TextForm::Block; // hex codes and bits; 6-bit groups are always grouped
    bool paddingShown = false;       // bits: shown after the Base64 stage padded them
};

struct BitRange { // [begin, end) of the padded bit text
    std::uint64_t begin = 0;
    std::uint64_t end = 0;
    bool operator==(const BitRange&) const = default;
};
struct TextRange { // [begin, end) of positions of a shown text
    std::uint64_t begin = 0;
    std::uint64_t end = 0;
    bool operator==(const TextRange&) const = default;
};
struct ItemRange { // [begin, end) of bytes, of 6-bit groups
    std::uint64_t begin = 0;
    std::uint64_t end = 0;
    bool empty() const { return begin >= end; }
    bool operator==(const ItemRange&) const = default;
};

// The length of the text that shown holds for run.
std::uint64_t ShownLength(const TraceRun& run, const ShownText& shown);

// The bits that the items of shown at [from, to) stand for. A caret
// (from == to) picks the item right of it, or left of it at the end of the
// text; in the 6-bit groups a caret picks its whole group, a selection its
// bits. Blanks of the grouped form stand for nothing. A trace that reaches
// the end of the input's bits takes the padding with it, as the last block does.
std::optional<BitRange> TracedBits(const TraceRun& run, const ShownText& shown, std::uint64_t from, std::uint64_t to);

// The padding goes with the last byte: bits that reach the end of the input's bits, with the padding.
BitRange WithPadding(const TraceRun& run, BitRange bits);

// A blank between the groups of a grouped text: it stands for nothing.
bool IsSeparator(const ShownText& shown, std::uint64_t position);

// The positions of shown that belong to bits: one range, blanks inside it
// included. The bit texts show exactly the bits, the others whole items.
std::optional<TextRange> TracedPositions(const TraceRun& run, const ShownText& shown, const BitRange& bits);

ItemRange TracedBytes(const TraceRun& run, const BitRange& bits);
ItemRange TracedGroups(const BitRange& bits);
// The padding takes part: the trace holds padding bits.
bool TracesPadding(const TraceRun& run, const BitRange& bits);

// Inside the traced 6-bit groups, each bit tinted by the byte it comes from
// (alternating by the byte's parity) or as padding: runs of positions of the
// 6-bit text, only those that meet the visible positions [visibleFrom, visibleTo).
struct Tint {
    enum Kind { EvenByte, OddByte, Padding };
    TextRange positions;
    Kind kind;
    bool operator==(const Tint&) const = default;
};
std::vector<Tint> SixBitTints(const TraceRun& run, const BitRange& bits, std::uint64_t visibleFrom,
                              std::uint64_t visibleTo);

// Blocks of three bytes, the unit of Base64: block k is bits [24k, 24k + 24)
// of the padded bits; the last block may be shorter.
std::uint64_t BlockCount(const TraceRun& run);
BitRange ThreeByteBlock(const TraceRun& run, std::uint64_t block);
