// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExerciseStages.h"

#include "InputText.h"

#include <stdexcept>

// Small text helpers for the exercises: one converts a UTF-8 word to Windows-1252 bytes and throws
// if a character has no place there, the others join items with spaces, split text into characters
// and name a charset.
std::string Windows1252Of(std::string_view utf8)
{
    InputBytes word = ReadInputText(utf8);
    if (word.unmappable)
        throw std::logic_error("an exercise word outside Windows-1252");
    return std::move(word.bytes);
}

std::string Joined(const std::vector<std::string>& items)
{
    std::string joined;
    for (const std::string& item : items)
        joined += (joined.empty() ? "" : " ") + item;
    return joined;
}

std::vector<std::string> Characters(std::string_view text)
{
    std::vector<std::string> characters;
    for (const char byte : text) {
        // Continuation bytes join the character before them; the empty() test gives back() an
        // element even if the text begins with one.
        if (StartsUtf8Character(byte) || characters.empty())
            characters.emplace_back();
        characters.back() += byte;
    }
    return characters;
}

std::string CharsetName(Charset charset)
{
    return charset == Charset::Utf8 ? "UTF-8" : "Windows-1252";
}
