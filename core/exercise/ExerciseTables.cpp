// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExerciseTables.h"

#include "Base64Stage.h"
#include "ExerciseStages.h"
#include "Stages.h"

#include <algorithm>

namespace {

// The printable ASCII characters: from the blank to the tilde.
constexpr char kFirstPrintable = ' ';
constexpr char kLastPrintable = '~';

ExerciseTable Alphabet()
{
    ExerciseTable table{"Das Base64-Alphabet", {"Zeichen", "Wert"}, {}};
    for (std::size_t value = 0; value < kBase64Alphabet.size(); ++value)
        table.rows.push_back({std::string(1, kBase64Alphabet[value]), std::to_string(value)});
    return table;
}

// A character as its cell shows it: the blank by its name, which a screen reader says too.
std::string Shown(const std::string& character)
{
    return character == " " ? "Leerzeichen" : character;
}

std::vector<std::string> CodeRow(const std::string& character, Charset charset)
{
    const std::string bytes = charset == Charset::Utf8 ? character : Windows1252Of(character);
    return {Shown(character), Joined(RunStages(bytes, false).hexCodes)};
}

// The word's characters that are not printable ASCII, each once, in the word's order.
std::vector<std::string> OtherCharactersOf(const std::string& word)
{
    std::vector<std::string> others;
    for (const std::string& character : Characters(word)) {
        const bool printable
            = character.size() == 1 && character[0] >= kFirstPrintable && character[0] <= kLastPrintable;
        if (!printable && std::find(others.begin(), others.end(), character) == others.end())
            others.push_back(character);
    }
    return others;
}

ExerciseTable Codes(const ExerciseTask& task)
{
    ExerciseTable table{"Hex-Codes in " + CharsetName(task.charset), {"Zeichen", "Hex-Codes"}, {}};
    for (char character = kFirstPrintable; character <= kLastPrintable; ++character)
        table.rows.push_back(CodeRow(std::string(1, character), task.charset));
    for (const std::string& character : OtherCharactersOf(task.word))
        table.rows.push_back(CodeRow(character, task.charset));
    return table;
}

} // namespace

ExerciseTables TablesFor(const ExerciseTask& task)
{
    return {Alphabet(), Codes(task)};
}
