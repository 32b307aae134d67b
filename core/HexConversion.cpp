// SPDX-License-Identifier: GPL-3.0-or-later
#include "HexConversion.h"

#include <cstring>

namespace {

// Every byte's two upper-case hex digits, so each character costs one look-up.
struct HexPairTable {
    std::array<std::array<char, 2>, 256> pairs{};

    constexpr HexPairTable()
    {
        // The high half of the code picks the first digit: 0x4A gives digits[4] and digits[10],
        // "4A".
        constexpr char digits[] = "0123456789ABCDEF";
        for (unsigned code = 0; code < 256; ++code)
            pairs[code] = {digits[code >> 4], digits[code & 0x0F]};
    }
};

constexpr HexPairTable kHexPairs;

// HexDigitBits indexed by character code, so each digit costs one look-up.
struct BitRowIndex {
    // A character that is no key keeps a null pointer, which AppendBitPattern takes as the sign to
    // skip it.
    std::array<const char*, 256> rows{};

    constexpr BitRowIndex()
    {
        for (const HexDigitRow& row : HexDigitBits)
            rows[static_cast<unsigned char>(row.key)] = row.bits.data();
    }
};

constexpr BitRowIndex kBitRows;

} // namespace

// Appends behind the codes already there. text must not view HexString itself, since the resize
// can move that memory. CurrentCharCode ends as the last character's code and is unchanged by an
// empty text.
void AppendHexCodes(WorkingState& state, std::string_view text)
{
    std::string& hex = state.HexString;
    const std::size_t start = hex.size();
    hex.resize(start + 2 * text.size());
    char* out = hex.data() + start;
    for (const char character : text) {
        state.CurrentCharCode = static_cast<unsigned char>(character);
        std::memcpy(out, kHexPairs.pairs[state.CurrentCharCode].data(), 2);
        out += 2;
    }
}

void AppendBitPattern(WorkingState& state, std::string_view hexText)
{
    std::string& bits = state.BitString;
    const std::size_t start = bits.size();
    // Room for the most that can come, four bits per character; the loop may fill less.
    bits.resize(start + 4 * hexText.size());
    char* const begin = bits.data() + start;
    char* out = begin;
    for (const char digit : hexText) {
        if (const char* row = kBitRows.rows[static_cast<unsigned char>(digit)]) {
            std::memcpy(out, row, 4);
            out += 4;
        }
    }
    // Cuts off the room that skipped characters left: three characters, one without a row, reserve
    // 12 and keep 8.
    bits.resize(start + static_cast<std::size_t>(out - begin));
}
