// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExerciseTables.h"

#include "Base64Stage.h"
#include "ExerciseStages.h"
#include "InputText.h"
#include "Stages.h"

#include <algorithm>

namespace {

// The printable ASCII characters: from the blank to the tilde.
constexpr char kFirstPrintable = ' ';
constexpr char kLastPrintable = '~';

// The size is tested first, so an empty view is never indexed. A single byte from 0x80 up fails
// whether char is signed (it is negative then) or unsigned (it lies above the tilde).
bool IsPrintableAscii(std::string_view bytes)
{
    return bytes.size() == 1 && bytes[0] >= kFirstPrintable && bytes[0] <= kLastPrintable;
}

ExerciseTable Alphabet()
{
    ExerciseTable table{std::string(kAlphabetCaption), {"Zeichen", "Wert"}, {}};
    // A character's value is its index in the alphabet, so the rows run upwards from value 0.
    for (std::size_t value = 0; value < kBase64Alphabet.size(); ++value)
        table.rows.push_back({std::string(1, kBase64Alphabet[value]), std::to_string(value)});
    return table;
}

// A character as its cell shows it: the blank by its name, which a screen reader says too.
std::string Shown(const std::string& character)
{
    return character == " " ? "Leerzeichen" : character;
}

ExerciseTable Codes(const ExerciseTask& task)
{
    ExerciseTable table{CodeTableCaption(task.charset), {"Zeichen", "Hex-Codes"}, {}};
    const CodeTable codes = CodeTableOf(task.bytes, task.charset);
    for (const auto* part : {&codes.printable, &codes.others}) {
        for (const CharacterCode& code : *part)
            table.rows.push_back({Shown(code.character), code.hex});
    }
    return table;
}

// Each character's bytes: in UTF-8 a lead byte and those that follow it, in Windows-1252 a byte.
std::vector<std::string> CharacterBytes(std::string_view bytes, Charset charset)
{
    if (charset == Charset::Utf8)
        return Characters(bytes);
    std::vector<std::string> characters;
    for (const char byte : bytes)
        characters.emplace_back(1, byte);
    return characters;
}

// The cell's text must be UTF-8, so a Windows-1252 byte is converted for it, while the hex codes
// come from the bytes as given: "ä" stands beside E4 there and beside C3 A4 in UTF-8.
CharacterCode CodeOf(const std::string& bytes, Charset charset)
{
    return {charset == Charset::Utf8 ? bytes : Utf8OfWindows1252(bytes), Joined(RunStages(bytes, false).hexCodes)};
}

} // namespace

ExerciseTables TablesFor(const ExerciseTask& task)
{
    return {Alphabet(), Codes(task)};
}

std::string CodeTableCaption(Charset charset)
{
    return "Hex-Codes in " + CharsetName(charset);
}

CodeTable CodeTableOf(std::string_view bytes, Charset charset)
{
    CodeTable table;
    // The loop can end because the tilde is 0x7E: the increment after it gives 0x7F, which a
    // signed char still holds.
    for (char character = kFirstPrintable; character <= kLastPrintable; ++character)
        table.printable.push_back(CodeOf(std::string(1, character), charset));
    std::vector<std::string> others;
    for (const std::string& character : CharacterBytes(bytes, charset)) {
        // The linear search in a vector keeps the order of first appearance: an "ä" that occurs
        // twice is added once, at its first place.
        if (!IsPrintableAscii(character) && std::find(others.begin(), others.end(), character) == others.end())
            others.push_back(character);
    }
    for (const std::string& character : others)
        table.others.push_back(CodeOf(character, charset));
    return table;
}
