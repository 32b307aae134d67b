// SPDX-License-Identifier: GPL-3.0-or-later
// The input box's positions against its bytes, held to a model that walks the
// characters one by one: each with its bytes, its positions (UTF-16 units)
// and its characters as the counters count them.
#include "InputPositions.h"
#include "InputText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ModelCharacter {
    std::uint64_t byte, bytes, position, positions, character, characters;
};

// The model: the text's code points, each with the bytes UTF-8 or Windows-1252 gives it, a line break CR LF.
std::vector<ModelCharacter> Model(const std::u32string& text, Charset charset)
{
    std::vector<ModelCharacter> model;
    ModelCharacter next{};
    for (const char32_t c : text) {
        const bool lineBreak = c == U'\n';
        next.bytes = lineBreak                ? 2
            : charset == Charset::Windows1252 ? 1
            : c < 0x80                        ? 1
            : c < 0x800                       ? 2
            : c < 0x10000                     ? 3
                                              : 4;
        next.positions = c >= 0x10000 ? 2 : 1;
        next.characters = lineBreak ? 2 : 1;
        model.push_back(next);
        next.byte += next.bytes;
        next.position += next.positions;
        next.character += next.characters;
    }
    return model;
}

struct PositionsCase {
    std::u32string text;
    Charset charset;
};

class InputPositionsTest : public testing::TestWithParam<PositionsCase> { };

TEST_P(InputPositionsTest, EveryPositionAndByteMeetsItsCharacter)
{
    const auto& [text, charset] = GetParam();
    std::u32string crlf; // the box's line break as the program reads it
    for (const char32_t c : text)
        crlf += c == U'\n' ? std::u32string(U"\r\n") : std::u32string(1, c);
    const InputBytes input = ReadInputTextIn(Utf8OfCodePoints(crlf), charset);
    ASSERT_FALSE(input.unmappable);
    const InputPositions positions(input.bytes, charset);
    const std::vector<ModelCharacter> model = Model(text, charset);
    ASSERT_EQ(positions.Length(), model.empty() ? 0 : model.back().position + model.back().positions);
    for (const ModelCharacter& m : model) {
        for (std::uint64_t byte = m.byte; byte < m.byte + m.bytes; ++byte) {
            EXPECT_EQ(positions.PositionOf(byte), m.position) << byte;
            EXPECT_EQ(positions.BytesOfCharacterAt(byte), m.bytes) << byte;
            EXPECT_EQ(positions.PositionsOfCharacterAt(byte), m.positions) << byte;
            // A line break is two characters, a byte each; any other character one.
            EXPECT_EQ(positions.CharacterOf(byte), m.character + (m.characters == 2 ? byte - m.byte : 0)) << byte;
        }
        for (std::uint64_t position = m.position; position < m.position + m.positions; ++position)
            EXPECT_EQ(positions.ByteOf(position), m.byte) << position;
        for (std::uint64_t character = m.character; character < m.character + m.characters; ++character)
            EXPECT_EQ(positions.FirstByteOfCharacter(character), m.byte + (character - m.character)) << character;
    }
    if (!model.empty()) {
        EXPECT_EQ(positions.ByteOf(positions.Length()), input.bytes.size());
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, InputPositionsTest,
    testing::Values(PositionsCase{U"", Charset::Utf8}, PositionsCase{U"ab\ncd", Charset::Windows1252},
                    PositionsCase{U"ab\ncd", Charset::Utf8}, PositionsCase{U"äöü€", Charset::Windows1252},
                    PositionsCase{U"äöü€", Charset::Utf8}, PositionsCase{U"x😀y", Charset::Utf8},
                    PositionsCase{U"\n\n😀\nü\n", Charset::Utf8}, PositionsCase{U"Aß\n\n€x", Charset::Windows1252}));
// clang-format on

} // namespace
