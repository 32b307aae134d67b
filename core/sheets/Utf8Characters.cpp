// SPDX-License-Identifier: GPL-3.0-or-later
#include "Utf8Characters.h"

namespace {

// How many bytes the character starting with lead has.
std::size_t SequenceLength(unsigned char lead)
{
    // Everything below 0xC0 counts as one byte: ASCII, but also a stray continuation byte (0x80 to
    // 0xBF), so the loop in Utf8Characters still moves on.
    if (lead < 0xC0)
        return 1;
    if (lead < 0xE0)
        return 2;
    return lead < 0xF0 ? 3 : 4;
}

} // namespace

std::vector<std::string> Utf8Characters(std::string_view utf8)
{
    std::vector<std::string> characters;
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(utf8[at]));
        // substr stops at the end of the text, so a sequence cut short there gives a shorter last
        // character.
        characters.emplace_back(utf8.substr(at, length));
        at += length;
    }
    return characters;
}

char32_t CodePointOfUtf8(std::string_view character)
{
    if (character.empty())
        return 0;
    const std::size_t length = SequenceLength(static_cast<unsigned char>(character[0]));
    // Indexed by length - 1. "é" is C3 A9: 0xC3 & 0x1F is 3, then 3 << 6 | 0x29 gives 0xE9.
    constexpr unsigned char kLeadBits[] = {0x7F, 0x1F, 0x0F, 0x07};
    char32_t code = static_cast<unsigned char>(character[0]) & kLeadBits[length - 1];
    for (std::size_t at = 1; at < length && at < character.size(); ++at)
        code = (code << 6) | (static_cast<unsigned char>(character[at]) & 0x3F);
    return code;
}
