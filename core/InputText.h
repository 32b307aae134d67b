// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Charset.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Texts as a learner types them (UTF-8) and as the stages take them: one
// Windows-1252 byte per character, every line break CR LF. The page in the
// browser reads its input box so; the desktop window reads it through Qt,
// and its tests hold Qt's (ICU's) code page and this one to each other.

// The byte of a code point in Windows-1252, if it has one. The five bytes
// the code page leaves free stand for U+0081, U+008D, U+008F, U+0090, U+009D.
std::optional<char> Windows1252Byte(char32_t codePoint);
// The code point of a Windows-1252 byte.
char32_t CodePointOf(char byte);
// Windows-1252 bytes as UTF-8.
std::string Utf8OfWindows1252(std::string_view bytes);
// Code points as UTF-8; a lone surrogate (a browser's text may hold one) as three bytes of its own.
std::string Utf8OfCodePoints(std::u32string_view codePoints);

struct RefusedCharacter {
    std::string character; // UTF-8; a lone surrogate as three bytes
    char32_t codePoint = 0;
    std::uint64_t position = 0; // from 1, counted in characters of the text before it, a line break two
};
struct InputBytes {
    std::string bytes;
    // The first character without a code in the character set; bytes is then incomplete.
    std::optional<RefusedCharacter> unmappable;
    // The characters the bytes stand for, a line break counting two (CR, LF); none: one a byte.
    std::optional<std::uint64_t> characters = std::nullopt;
};
// A CR LF pair, a lone CR or LF, a line separator (U+2028) and a paragraph
// separator (U+2029) each become CR LF. Bytes that are no UTF-8 read as U+FFFD.
InputBytes ReadInputText(std::string_view utf8);

// The same text in UTF-8, every line break CR LF; only what has no UTF-8 form
// (a lone surrogate) is refused. characters counts its characters.
InputBytes ReadInputTextAsUtf8(std::string_view utf8);
// The text in the character set given.
InputBytes ReadInputTextIn(std::string_view utf8, Charset charset);

// The notices of a refused conversion.
// „Das Zeichen „…“ (U+…) an Position … ist im Zeichensatz Windows-1252 nicht enthalten.“
std::string UnmappableNotice(const RefusedCharacter& unmappable, Charset charset = Charset::Windows1252);
std::string CeilingNotice(std::uint64_t characters);
inline constexpr std::string_view kEmptyInputNotice = "Die Eingabeseite darf nicht leer sein!";
