// SPDX-License-Identifier: GPL-3.0-or-later
#include "InputText.h"

#include "Stages.h"

#include <array>
#include <cstdio>

namespace {

// Bytes 0x80 to 0x9F; the rest of the code page is its own code point.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Windows-1252 has no byte for U+FFFD, so ReadInputText refuses malformed input at this character,
// while ReadInputTextAsUtf8 writes it out as an ordinary character.
constexpr char32_t kReplacement = 0xFFFD;

// Picks the shortest form by range: U+00E4 becomes 0xC0 | 3 = C3 and 0x80 | 0x24 = A4. Surrogates
// are not filtered, which lets a refused one be shown as three bytes; ReadInputTextAsUtf8 must
// therefore catch them before calling this for its output.
void AppendUtf8(std::string& text, char32_t codePoint)
{
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        text += static_cast<char>(0xC0 | (codePoint >> 6));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        text += static_cast<char>(0xE0 | (codePoint >> 12));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (codePoint >> 18));
        text += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// The code point at at, and how many bytes it takes; a surrogate encoded on
// its own (as a browser's lone surrogate arrives) reads as itself.
char32_t DecodeAt(std::string_view utf8, std::size_t at, std::size_t& length)
{
    const auto lead = static_cast<unsigned char>(utf8[at]);
    // Length 0 marks a byte that cannot begin a sequence: a continuation byte, or C0 and C1, which
    // could only begin overlong forms.
    length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    // A sequence cut off by the end of the text is treated like a bad lead: one byte is consumed.
    // The length is thus at least 1 on return, which keeps the callers' loops moving.
    if (length == 0 || length > 4 || at + length > utf8.size()) {
        length = 1;
        return lead < 0x80 ? lead : kReplacement;
    }
    // The mask keeps the lead's payload bits, 0x1F, 0x0F or 0x07 for two, three or four bytes. E2
    // 82 AC gives 2, then 0x82, then 0x20AC.
    char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t next = 1; next < length; ++next) {
        const auto continuation = static_cast<unsigned char>(utf8[at + next]);
        // Only the lead is given up, so the byte that broke the sequence is read again as a
        // character of its own: C3 followed by "a" reads as U+FFFD and "a".
        if ((continuation & 0xC0) != 0x80) {
            length = 1;
            return kReplacement;
        }
        codePoint = (codePoint << 6) | (continuation & 0x3F);
    }
    return codePoint;
}

bool IsLineBreak(char32_t codePoint)
{
    return codePoint == U'\n' || codePoint == U'\r' || codePoint == 0x2028 || codePoint == 0x2029;
}

// How many bytes from at on are ASCII other than a line break: the same bytes in either
// character set, one character each, taken over in one piece.
std::size_t PlainAsciiRun(std::string_view utf8, std::size_t at)
{
    std::size_t end = at;
    // CR and LF end the run because the readers must rewrite them. A result of 0 sends the caller
    // on to DecodeAt.
    while (end < utf8.size() && static_cast<unsigned char>(utf8[end]) < 0x80 && utf8[end] != '\n' && utf8[end] != '\r')
        ++end;
    return end - at;
}

} // namespace

std::optional<char> Windows1252Byte(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<char>(codePoint);
    // The position in the table gives the byte: U+20AC is at index 0 and becomes 0x80. U+0080
    // itself is not in the table and has no byte.
    for (std::size_t index = 0; index < kHighControls.size(); ++index) {
        if (kHighControls[index] == codePoint)
            return static_cast<char>(0x80 + index);
    }
    return std::nullopt;
}

char32_t CodePointOf(char byte)
{
    // Plain char may be signed; without the cast, bytes from 0x80 up would be negative and miss
    // the table.
    const auto code = static_cast<unsigned char>(byte);
    return code >= 0x80 && code < 0xA0 ? kHighControls[code - 0x80] : code;
}

std::string Utf8OfWindows1252(std::string_view bytes)
{
    std::string text;
    for (const char byte : bytes)
        AppendUtf8(text, CodePointOf(byte));
    return text;
}

std::string Utf8OfCodePoints(std::u32string_view codePoints)
{
    std::string text;
    for (const char32_t codePoint : codePoints)
        AppendUtf8(text, codePoint);
    return text;
}

// Copies plain ASCII in runs and decodes the rest one character at a time, stopping at the first
// that has no byte. On refusal, bytes holds just the text before that character.
InputBytes ReadInputText(std::string_view utf8)
{
    InputBytes input;
    input.bytes.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        if (const std::size_t run = PlainAsciiRun(utf8, at); run > 0) {
            input.bytes.append(utf8.substr(at, run));
            at += run;
            continue;
        }
        std::size_t length = 1;
        const char32_t codePoint = DecodeAt(utf8, at, length);
        if (IsLineBreak(codePoint)) {
            input.bytes += "\r\n";
            // A CR LF pair is one line break.
            if (codePoint == U'\r' && at + 1 < utf8.size() && utf8[at + 1] == '\n')
                ++length;
        } else if (const std::optional<char> byte = Windows1252Byte(codePoint)) {
            input.bytes += *byte;
        } else {
            std::string character;
            AppendUtf8(character, codePoint);
            // Each character so far gave one byte and each line break two, so the byte count
            // serves as the character count. For "a", a line break and U+0416, bytes holds 3 and
            // the position is 4.
            input.unmappable = RefusedCharacter{character, codePoint, input.bytes.size() + 1};
            return input;
        }
        at += length;
    }
    return input;
}

InputBytes ReadInputTextAsUtf8(std::string_view utf8)
{
    InputBytes input;
    input.bytes.reserve(utf8.size());
    // Counted separately because a character may take several bytes here, so the size of bytes no
    // longer tells the position.
    std::uint64_t characters = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        if (const std::size_t run = PlainAsciiRun(utf8, at); run > 0) {
            input.bytes.append(utf8.substr(at, run));
            characters += run;
            at += run;
            continue;
        }
        std::size_t length = 1;
        const char32_t codePoint = DecodeAt(utf8, at, length);
        if (IsLineBreak(codePoint)) {
            input.bytes += "\r\n";
            characters += 2;
            if (codePoint == U'\r' && at + 1 < utf8.size() && utf8[at + 1] == '\n')
                ++length;
        } else if (codePoint >= 0xD800 && codePoint <= 0xDFFF) {
            // Counted in characters, as the counters count them in UTF-8.
            std::string character;
            AppendUtf8(character, codePoint);
            input.unmappable = RefusedCharacter{character, codePoint, characters + 1};
            return input;
        } else {
            // Encodes the decoded code point afresh instead of copying the source bytes, so a
            // malformed byte comes out as valid U+FFFD, three bytes counted as one character.
            AppendUtf8(input.bytes, codePoint);
            ++characters;
        }
        at += length;
    }
    // Set only when the whole text was read; a refusal returns earlier and leaves it empty.
    input.characters = characters;
    return input;
}

InputBytes ReadInputTextIn(std::string_view utf8, Charset charset)
{
    return charset == Charset::Utf8 ? ReadInputTextAsUtf8(utf8) : ReadInputText(utf8);
}

std::string UnmappableNotice(const RefusedCharacter& unmappable, Charset charset)
{
    // Room enough for "U+", the eight hex digits a 32-bit value can need, and the terminating
    // zero.
    char codePoint[16];
    std::snprintf(codePoint, sizeof codePoint, "U+%04X", static_cast<unsigned>(unmappable.codePoint));
    // The character stands between isolate marks (U+2068, U+2069), so one that
    // turns the writing direction cannot turn the rest of the message.
    const std::string named = "Das Zeichen „\u2068" + unmappable.character + "\u2069“ (" + codePoint + ") an Position "
        + std::to_string(unmappable.position);
    // ReadInputTextAsUtf8 refuses nothing but surrogates, so this one reason covers its refusals.
    if (charset == Charset::Utf8)
        return named + " ist die Hälfte eines Zeichenpaars ohne die andere Hälfte und hat keine UTF-8-Form.";
    return named + " ist im Zeichensatz Windows-1252 nicht enthalten.";
}

std::string CeilingNotice(std::uint64_t characters)
{
    // Only words the message; the count is not compared with the ceiling here.
    return "Der Eingabetext hat " + std::to_string(characters) + " Zeichen; umgewandelt werden höchstens "
        + std::to_string(kInputCeiling) + " Zeichen (ein Zeilenumbruch zählt zwei).";
}
