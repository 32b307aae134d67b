// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Charset.h"

#include <cstdint>
#include <string_view>
#include <vector>

// The converted input's characters, its bytes and the input box's positions.
// Both shells count a box's positions in UTF-16 units, a line break one: a
// line break is one position and two bytes (CR LF), and in UTF-8 a character
// is one to four bytes and one position, two for one beyond U+FFFF. The
// counters count characters, a line break two (CR, LF).
class InputPositions {
public:
    InputPositions() = default;
    InputPositions(std::string_view bytes, Charset charset);

    std::uint64_t Length() const; // in positions
    // The first byte of the character at a position (a position inside a surrogate pair: its character's).
    std::uint64_t ByteOf(std::uint64_t position) const;
    // The position of the character that holds a byte.
    std::uint64_t PositionOf(std::uint64_t byte) const;
    // The bytes and positions of the character that holds a byte; a line break is one character here.
    std::uint64_t BytesOfCharacterAt(std::uint64_t byte) const;
    std::uint64_t PositionsOfCharacterAt(std::uint64_t byte) const;
    // Counted as the counters count: the character (from 0) that holds a byte, and where a character begins.
    std::uint64_t CharacterOf(std::uint64_t byte) const;
    std::uint64_t FirstByteOfCharacter(std::uint64_t character) const;

private:
    // A character of more than one byte (a line break, a UTF-8 sequence) or of two positions.
    struct Wide {
        std::uint64_t byte;
        std::uint8_t bytes;
        std::uint8_t positions;
        std::uint8_t characters; // as the counters count: a line break two
    };
    // The wide character that holds byte, if any; else the count of those before it.
    std::size_t WideBefore(std::uint64_t byte) const;
    const Wide* WideHolding(std::uint64_t byte) const;

    std::vector<Wide> wide_;
    // Per wide character and one more: the bytes beyond one position, the bytes beyond one character, of all before it.
    std::vector<std::uint64_t> extraBytesOverPositions_{0};
    std::vector<std::uint64_t> extraBytesOverCharacters_{0};
    std::uint64_t bytes_ = 0;
};
