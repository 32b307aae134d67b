// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WorkingState.h"

#include <array>
#include <cstdint>
#include <string_view>

inline constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// A 6-bit value written as six '0'/'1' characters, most significant first,
// and its character of the standard Base64 alphabet.
struct SixBitGroupRow {
    std::array<char, 6> key;
    char character;

    constexpr std::string_view Key() const { return {key.data(), key.size()}; }
};

constexpr std::array<SixBitGroupRow, 64> MakeSixBitGroupChars()
{
    std::array<SixBitGroupRow, 64> table{};
    for (unsigned value = 0; value < table.size(); ++value) {
        for (unsigned bit = 0; bit < 6; ++bit)
            table[value].key[bit] = (value >> (5 - bit)) & 1 ? '1' : '0';
        table[value].character = kBase64Alphabet[value];
    }
    return table;
}

inline constexpr std::array<SixBitGroupRow, 64> SixBitGroupChars = MakeSixBitGroupChars();

// Appends '0' to BitString until its length is a multiple of six, counting
// them in PaddingBitCount (which starts at 0) and WorkLength.
void PadToSixBits(WorkingState& state);

// Rebuilds Base64String from the six-character chunks of BitString, one
// SixBitGroupChars character per chunk that equals a key, and adds one to
// GroupCount per chunk. The loop tests after its body: an empty BitString
// still makes one pass that appends nothing and counts one group.
void EncodeSixBitGroups(WorkingState& state);

// Appends "=" for two padding bits and "==" for four; nothing otherwise.
void AppendPaddingMarks(WorkingState& state);
