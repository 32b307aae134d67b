// SPDX-License-Identifier: GPL-3.0-or-later
#include "Windows1252.h"

#include "InputText.h" // the code page

#include <algorithm>

namespace {

bool IsSurrogatePairAt(QStringView text, qsizetype index)
{
    return text[index].isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate();
}

} // namespace

Windows1252Text ToWindows1252(QStringView text)
{
    Windows1252Text result;
    result.bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype index = 0; index < text.size();) {
        const qsizetype length = IsSurrogatePairAt(text, index) ? 2 : 1;
        const char32_t codePoint
            = length == 2 ? QChar::surrogateToUcs4(text[index], text[index + 1]) : text[index].unicode();
        if (const auto byte = Windows1252Byte(codePoint)) {
            result.bytes.push_back(*byte);
            index += length;
            continue;
        }
        // A lone surrogate is a character of its own, and has no byte either.
        result.unmappable = UnmappableCharacter{text.sliced(index, length).toString(), result.bytes.size() + 1};
        break;
    }
    return result;
}

namespace {

bool InHighControlRange(char byte)
{
    return static_cast<unsigned char>(static_cast<unsigned char>(byte) - 0x80) < 0x20;
}

// Whether any of the 64 bytes from byte on lies in 0x80 to 0x9F; of a fixed
// length, so that the compiler turns it into vector instructions.
bool AnyInHighControlRange(const char* byte)
{
    unsigned char any = 0; // not a bool, which the compiler would not vectorize
    for (int index = 0; index < 64; ++index)
        any |= static_cast<unsigned char>(InHighControlRange(byte[index]));
    return any != 0;
}

// Where the first byte from 0x80 to 0x9F is, or the length: the hex, bit
// and Base64 texts hold none.
std::size_t FirstInHighControlRange(std::string_view bytes)
{
    std::size_t from = 0;
    while (from + 64 <= bytes.size() && !AnyInHighControlRange(bytes.data() + from))
        from += 64;
    const auto found = std::find_if(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.end(), InHighControlRange);
    return static_cast<std::size_t>(found - bytes.begin());
}

} // namespace

std::u32string CodePointsOf(QStringView text)
{
    std::u32string codePoints;
    codePoints.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar unit = text[at];
        if (unit.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
            codePoints += QChar::surrogateToUcs4(unit, text[at + 1]);
            ++at;
        } else {
            codePoints += unit.unicode();
        }
    }
    return codePoints;
}

QString FromWindows1252(std::string_view bytes)
{
    // Qt's windows-1252 decoder gives the same text but reserves twice its
    // length, which a bit text of eight million characters feels; and Qt's
    // encoder cannot say which character it could not encode.
    QString text = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    const std::size_t first = FirstInHighControlRange(bytes);
    if (first == bytes.size())
        return text;
    QChar* characters = text.data();
    for (std::size_t at = first; at < bytes.size(); ++at) {
        if (InHighControlRange(bytes[at]))
            characters[at] = QChar(static_cast<char16_t>(CodePointOf(bytes[at])));
    }
    return text;
}
