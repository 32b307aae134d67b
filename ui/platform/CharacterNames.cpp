// SPDX-License-Identifier: GPL-3.0-or-later
#include "CharacterNames.h"

#include "Windows1252.h"

namespace {

// Turns a single byte into a German name or a short label. CharacterName and CharacterAbbreviation
// both ask UnseenOf first and show the character itself only when that gives nullptr.
struct Unseen {
    char byte;
    const char* abbreviation;
    const char* name;
};
constexpr Unseen kUnseen[] = {
    {'\r', "CR", "Wagenrücklauf (CR)"},
    {'\n', "LF", "Zeilenvorschub (LF)"},
    {' ', "SP", "Leerzeichen"},
    {'\t', "TAB", "Tabulator"},
};
constexpr Unseen kControl{0, "·", "Steuerzeichen"};

const Unseen* UnseenOf(char byte)
{
    for (const Unseen& unseen : kUnseen) {
        if (unseen.byte == byte)
            return &unseen;
    }
    // Where char is signed, bytes from 0x80 up are negative: 0xE4 would be -28 and pass for a
    // control character.
    const auto code = static_cast<unsigned char>(byte);
    return code < 0x20 || code == 0x7F ? &kControl : nullptr;
}

QString Itself(char byte)
{
    return FromWindows1252(std::string_view(&byte, 1));
}

} // namespace

QString CharacterName(char byte)
{
    if (const Unseen* unseen = UnseenOf(byte))
        return QString::fromUtf8(unseen->name);
    return QStringLiteral("„%1“").arg(Itself(byte));
}

QString CharacterAbbreviation(char byte)
{
    if (const Unseen* unseen = UnseenOf(byte))
        return QString::fromUtf8(unseen->abbreviation);
    return Itself(byte);
}
