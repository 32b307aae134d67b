// SPDX-License-Identifier: GPL-3.0-or-later
#include "TracedBlock.h"

#include "BlockPicture.h"
#include "Trace.h"

#include <algorithm>

namespace {

constexpr std::uint64_t kBlockBits = 24;

bool LineBreakAt(std::string_view hexDigits, std::uint64_t byte)
{
    return hexDigits.substr(kHexCodeDigits * byte, 2 * kHexCodeDigits) == "0D0A";
}

// The input box counts a line break (CR LF) as one position.
std::uint64_t ByteOfInputPosition(std::string_view hexDigits, std::uint64_t position)
{
    const std::uint64_t bytes = hexDigits.size() / kHexCodeDigits;
    std::uint64_t byte = 0;
    for (std::uint64_t at = 0; at < position && byte + 1 < bytes; ++at)
        byte += LineBreakAt(hexDigits, byte) ? 2 : 1;
    return std::min(byte, bytes - 1);
}

// The run as the boxes show it once the Base64 stage has padded it.
TraceRun PaddedRun(std::uint64_t bytes)
{
    return {bytes, (kSixBitGroupBits - kByteBits * bytes % kSixBitGroupBits) % kSixBitGroupBits, 0};
}

std::uint64_t FirstBitAt(std::string_view hexDigits, Stage box, TextForm form, std::uint64_t position)
{
    if (box == Stage::Text)
        return kByteBits * ByteOfInputPosition(hexDigits, position);
    const TraceRun run = PaddedRun(hexDigits.size() / kHexCodeDigits);
    const std::optional<BitRange> bits = TracedBits(run, ShownText{box, form, true}, position, position);
    return bits ? bits->begin : 0;
}

} // namespace

std::uint64_t TracedBlock(std::string_view hexDigits, const TraceView& trace, const BoxForms& forms)
{
    // The input box last: it shows a line break as one position, at its CR,
    // where the other boxes tell its LF from it.
    constexpr Stage kBoxes[] = {Stage::HexCodes, Stage::Bits, Stage::SixBitGroups, Stage::Base64, Stage::Text};
    const std::uint64_t blocks = PictureBlockCount(hexDigits);
    for (const Stage box : kBoxes) {
        const std::optional<TextRange>& marks = trace.marks[BoxIndex(box)];
        if (marks && blocks > 0)
            return std::min(FirstBitAt(hexDigits, box, forms[BoxIndex(box)], marks->begin) / kBlockBits, blocks - 1);
    }
    return 0;
}
