// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WorkingState.h"

#include <array>
#include <string_view>

// One hexadecimal digit and its value as four bits, most significant first.
struct HexDigitRow {
    char key;
    std::string_view bits;
};

// Only these sixteen digits have a row; lower-case 'a' to 'f' have none.
inline constexpr std::array<HexDigitRow, 16> HexDigitBits{{
    // clang-format off
    {'0', "0000"}, {'1', "0001"}, {'2', "0010"}, {'3', "0011"},
    {'4', "0100"}, {'5', "0101"}, {'6', "0110"}, {'7', "0111"},
    {'8', "1000"}, {'9', "1001"}, {'A', "1010"}, {'B', "1011"},
    {'C', "1100"}, {'D', "1101"}, {'E', "1110"}, {'F', "1111"},
    // clang-format on
}};

// Appends two upper-case hex digits per character of text to HexString,
// leaving the last character's code in CurrentCharCode.
void AppendHexCodes(WorkingState& state, std::string_view text);

// Appends the HexDigitBits row of every character of hexText to BitString;
// a character without a row appends nothing.
void AppendBitPattern(WorkingState& state, std::string_view hexText);
