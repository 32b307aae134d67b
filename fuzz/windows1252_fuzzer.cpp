// SPDX-License-Identifier: GPL-3.0-or-later
// For any Unicode text (the input read as UTF-16, lone surrogates included):
// every character maps to exactly one byte and back, or the text is refused
// naming the first character without a byte and its position; and every kind
// of line break reads as CR LF. ICU's windows-1252 converter is the oracle,
// for every byte value as well as for the round trip.
#include "LineBreaks.h"
#include "Require.h"
#include "Windows1252.h"

#include <QStringEncoder>

#include <cstdint>
#include <optional>
#include <vector>

namespace {

qsizetype CharacterLength(QStringView text, qsizetype index)
{
    return text[index].isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate() ? 2 : 1;
}

std::optional<char> IcuEncode(QStringView character)
{
    QStringEncoder icu("windows-1252");
    const QByteArray encoded = icu.encode(character);
    if (icu.hasError() || encoded.size() != 1)
        return std::nullopt;
    return encoded[0];
}

// ICU's byte for the character, if it has one: asked once per UTF-16 code unit.
std::optional<char> IcuByte(QStringView character)
{
    static const auto table = [] {
        std::vector<std::optional<char>> bytes(0x10000);
        for (char16_t unit = 0; unit < 0xFFFF; ++unit)
            bytes[unit] = IcuEncode(QStringView(&unit, 1));
        bytes[0xFFFF] = IcuEncode(u"\uFFFF");
        return bytes;
    }();
    return character.size() == 1 ? table[character[0].unicode()] : IcuEncode(character);
}

void CheckMapping(const QString& text)
{
    const Windows1252Text result = ToWindows1252(text);
    std::uint64_t characters = 0;
    for (qsizetype index = 0; index < text.size(); ++characters) {
        const qsizetype length = CharacterLength(text, index);
        const QStringView character = QStringView(text).sliced(index, length);
        const std::optional<char> icuByte = IcuByte(character);
        if (!icuByte) {
            Require(result.unmappable.has_value(), "a character without a byte is refused");
            Require(result.unmappable->character == character, "the first such character is named");
            Require(result.unmappable->position == characters + 1, "its position counts characters from 1");
            Require(FromWindows1252(result.bytes) == text.first(index), "the characters before it map");
            return;
        }
        Require(characters < result.bytes.size() && result.bytes[characters] == *icuByte, "each byte is ICU's byte");
        index += length;
    }
    Require(!result.unmappable, "a text of mappable characters is taken");
    Require(result.bytes.size() == characters, "one byte per character");
    Require(FromWindows1252(result.bytes) == text, "the bytes map back to the text");
}

void CheckLineBreaks(const QString& text)
{
    QString expected = text;
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(u'\r', u'\n')
        .replace(QChar::LineSeparator, u'\n')
        .replace(QChar::ParagraphSeparator, u'\n')
        .replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    Require(WithCrLfLineBreaks(text) == expected, "every kind of line break reads as CR LF");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QString text(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    for (qsizetype index = 0; index < text.size(); ++index)
        text[index] = QChar(static_cast<char16_t>(data[2 * index] | data[2 * index + 1] << 8));
    CheckMapping(text);
    CheckLineBreaks(text);
    return 0;
}
