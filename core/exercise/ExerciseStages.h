// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Every stage of the Base64 code of some bytes, item by item, made by the
// steps the window's buttons run.
struct StageTexts {
    std::vector<std::string> hexCodes; // per byte, two upper-case hex digits
    std::vector<std::string> bytes;    // per byte, eight bits
    std::vector<std::string> groups;   // per 6-bit group, the padding bits included
    std::vector<std::string> values;   // per 6-bit group, its value 0 to 63 in decimal
    std::string code;                  // Base64, with its "=" marks
    std::size_t paddingBits = 0;
    std::size_t marks = 0;
};
StageTexts StageTextsOf(std::string_view bytes);

// The bytes of a UTF-8 text of characters up to U+00FF in Windows-1252,
// where each such character is the byte of its code point.
std::string Windows1252Of(std::string_view utf8);

// The items with a blank between neighbours.
std::string Joined(const std::vector<std::string>& items);
