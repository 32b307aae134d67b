// SPDX-License-Identifier: GPL-3.0-or-later
#include "CharacterNames.h"

#include "InputText.h"

namespace {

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
// The byte 0 is never compared: UnseenOf hands out this row for any control character without a
// row in kUnseen.
constexpr Unseen kControl{0, "·", "Steuerzeichen"};

const Unseen* UnseenOf(char byte)
{
    // The table goes first, because CR, LF and TAB also lie below 0x20 and would otherwise get the
    // general name.
    for (const Unseen& unseen : kUnseen) {
        if (unseen.byte == byte)
            return &unseen;
    }
    // Where char is signed, 0xE4 would be negative and pass for a control character without the
    // cast.
    const auto code = static_cast<unsigned char>(byte);
    return code < 0x20 || code == 0x7F ? &kControl : nullptr;
}

std::string Itself(char byte)
{
    return Utf8OfWindows1252(std::string_view(&byte, 1));
}

} // namespace

std::string CharacterName(char byte)
{
    if (const Unseen* unseen = UnseenOf(byte))
        return unseen->name;
    return "„" + Itself(byte) + "“";
}

std::string CharacterAbbreviation(char byte)
{
    if (const Unseen* unseen = UnseenOf(byte))
        return unseen->abbreviation;
    return Itself(byte);
}
