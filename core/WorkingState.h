// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// What one click handler leaves for the next. Texts are Windows-1252 bytes.
// Counters are 64-bit, so every count stays exact whatever the input length.
struct WorkingState {
    std::string HexString;
    std::string BitString;
    std::string Base64String;
    std::uint64_t InputCharCount = 0;
    std::uint8_t CurrentCharCode = 0;
    std::uint64_t WorkLength = 0;
    std::uint8_t PaddingBitCount = 0;
    std::uint64_t GroupCount = 0;
    double RatioPercent = 0.0;
};
