// SPDX-License-Identifier: GPL-3.0-or-later
#include "InputPositions.h"

#include <algorithm>

namespace {

// Judges by the lead byte alone and never looks at what follows. A stray continuation byte (0x80
// to 0xBF) counts as a character of one byte.
std::uint8_t Utf8Length(unsigned char lead)
{
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

} // namespace

// One pass records the wide characters and, after each, pushes the new running totals, so entry i
// covers what lies before wide_[i] and back() covers the whole text. "aä", a line break and "b" in
// UTF-8 are 6 bytes: wide characters at bytes 1 and 3, totals over positions {0, 1, 2}, over
// characters {0, 1, 1}.
InputPositions::InputPositions(std::string_view bytes, Charset charset)
    : bytes_(bytes.size())
{
    for (std::size_t at = 0; at < bytes.size();) {
        Wide wide{at, 1, 1, 1};
        if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n')
            wide = {at, 2, 1, 2};
        else if (charset == Charset::Utf8 && Utf8Length(static_cast<unsigned char>(bytes[at])) > 1)
            wide = {at, Utf8Length(static_cast<unsigned char>(bytes[at])), 1, 1};
        // Four bytes encode a code point beyond U+FFFF, a surrogate pair in UTF-16. A line break
        // has two bytes and is not touched here.
        if (wide.bytes == 4)
            wide.positions = 2;
        if (wide.bytes > 1) {
            wide_.push_back(wide);
            extraBytesOverPositions_.push_back(extraBytesOverPositions_.back() + wide.bytes - wide.positions);
            extraBytesOverCharacters_.push_back(extraBytesOverCharacters_.back() + wide.bytes - wide.characters);
        }
        at += wide.bytes;
    }
}

std::uint64_t InputPositions::Length() const
{
    return bytes_ - extraBytesOverPositions_.back();
}

std::size_t InputPositions::WideBefore(std::uint64_t byte) const
{
    // upper_bound finds the first wide character beginning after byte, so one that begins exactly
    // at byte is included in the count.
    const auto after = std::upper_bound(wide_.begin(), wide_.end(), byte,
                                        [](std::uint64_t at, const Wide& wide) { return at < wide.byte; });
    return static_cast<std::size_t>(after - wide_.begin());
}

const InputPositions::Wide* InputPositions::WideHolding(std::uint64_t byte) const
{
    const std::size_t count = WideBefore(byte);
    if (count == 0 || byte >= wide_[count - 1].byte + wide_[count - 1].bytes)
        return nullptr;
    return &wide_[count - 1];
}

std::uint64_t InputPositions::ByteOf(std::uint64_t position) const
{
    // The wide characters that begin before the position: each stands at its byte less the extra bytes before it.
    std::size_t low = 0;
    // A position where a wide character begins stops at that character's own index, whose total
    // excludes its own extra bytes.
    std::size_t high = wide_.size();
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        if (wide_[middle].byte - extraBytesOverPositions_[middle] < position)
            low = middle + 1;
        else
            high = middle;
    }
    // The last wide character beginning before the position may still cover it: with a four-byte
    // character at byte 0, position 1 is its second half and gives byte 0.
    if (low > 0) {
        const Wide& last = wide_[low - 1];
        if (position < last.byte - extraBytesOverPositions_[low - 1] + last.positions)
            return last.byte;
    }
    return position + extraBytesOverPositions_[low];
}

std::uint64_t InputPositions::PositionOf(std::uint64_t byte) const
{
    const std::size_t count = WideBefore(byte);
    // The count includes the holding character itself, so its own extra bytes are left out by
    // taking the total one entry earlier.
    if (const Wide* wide = WideHolding(byte))
        return wide->byte - extraBytesOverPositions_[count - 1];
    return byte - extraBytesOverPositions_[count];
}

std::uint64_t InputPositions::BytesOfCharacterAt(std::uint64_t byte) const
{
    const Wide* wide = WideHolding(byte);
    return wide ? wide->bytes : 1;
}

std::uint64_t InputPositions::PositionsOfCharacterAt(std::uint64_t byte) const
{
    const Wide* wide = WideHolding(byte);
    return wide ? wide->positions : 1;
}

std::uint64_t InputPositions::CharacterOf(std::uint64_t byte) const
{
    const std::size_t count = WideBefore(byte);
    const Wide* wide = WideHolding(byte);
    if (wide && wide->characters == 1)
        return wide->byte - extraBytesOverCharacters_[count - 1];
    // A line break's CR and LF count as a character each, as their bytes do.
    return byte - extraBytesOverCharacters_[wide ? count - 1 : count];
}

std::uint64_t InputPositions::FirstByteOfCharacter(std::uint64_t character) const
{
    std::size_t low = 0;
    std::size_t high = wide_.size();
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        if (wide_[middle].byte - extraBytesOverCharacters_[middle] < character)
            low = middle + 1;
        else
            high = middle;
    }
    if (low > 0) {
        const Wide& last = wide_[low - 1];
        const std::uint64_t first = last.byte - extraBytesOverCharacters_[low - 1];
        // The quotient is 1 for a line break, so its second character is the LF, one byte after
        // the CR. In "aä", line break, "b", character 3 gives byte 3 + 1 = 4.
        if (character < first + last.characters) // a line break's CR or LF: a byte each
            return last.byte + (character - first) * (last.bytes / last.characters);
    }
    return character + extraBytesOverCharacters_[low];
}
