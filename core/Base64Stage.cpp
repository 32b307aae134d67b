// SPDX-License-Identifier: GPL-3.0-or-later
#include "Base64Stage.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>

namespace {

// The chunk's row of SixBitGroupChars, found by its key.
std::optional<char> LookUpSixBitGroup(std::string_view chunk)
{
    const auto row = std::find_if(SixBitGroupChars.begin(), SixBitGroupChars.end(),
                                  [chunk](const SixBitGroupRow& candidate) { return candidate.Key() == chunk; });
    if (row == SixBitGroupChars.end())
        return std::nullopt;
    return row->character;
}

// The same look-up for the chunks in the body of a long text, where 8 bytes
// can be read: one 8-byte load, each character must be '0' or '1', and a
// multiplication gathers the six bits, the first character most significant.
std::optional<char> LookUpSixBitGroupFast(const char* chunk)
{
    std::uint64_t word;
    std::memcpy(&word, chunk, sizeof word);
    const std::uint64_t bits = (word ^ 0x3030303030303030u) & 0x0000FFFFFFFFFFFFu;
    if (bits & 0x0000FEFEFEFEFEFEu)
        return std::nullopt;
    constexpr std::uint64_t gather
        = (1ull << 61) | (1ull << 52) | (1ull << 43) | (1ull << 34) | (1ull << 25) | (1ull << 16);
    return SixBitGroupChars[(bits * gather) >> 56 & 0x3F].character;
}

} // namespace

void PadToSixBits(WorkingState& state)
{
    state.PaddingBitCount = 0;
    state.WorkLength = state.BitString.size();
    while (state.WorkLength % 6 != 0) {
        state.BitString.push_back('0');
        ++state.WorkLength;
        ++state.PaddingBitCount;
    }
}

void EncodeSixBitGroups(WorkingState& state)
{
    const std::string_view bits = state.BitString;
    state.WorkLength = bits.size();
    state.Base64String.clear();
    state.Base64String.reserve(bits.size() / 6 + 1);
    std::uint64_t chunkPosition = 1;
    do {
        const std::size_t start = chunkPosition - 1;
        const auto character = std::endian::native == std::endian::little && start + 8 <= bits.size()
            ? LookUpSixBitGroupFast(bits.data() + start)
            : LookUpSixBitGroup(bits.substr(start, 6));
        if (character)
            state.Base64String.push_back(*character);
        chunkPosition += 6;
        ++state.GroupCount;
    } while (chunkPosition <= state.WorkLength);
}

void AppendPaddingMarks(WorkingState& state)
{
    if (state.PaddingBitCount == 2)
        state.Base64String += "=";
    else if (state.PaddingBitCount == 4)
        state.Base64String += "==";
}
