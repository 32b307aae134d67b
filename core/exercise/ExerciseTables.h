// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Exercise.h"

#include <string>
#include <string_view>
#include <vector>

// What a learner may open beside a task, so as to look up a character as a
// class does on paper: the Base64 alphabet, every character with its value,
// and a code table, the hex codes of the printable ASCII characters and of
// each other character of the task's word, in the task's character set.
// Both shells show these words and rows as they are; the sheets print the
// same code table and alphabet.

struct ExerciseTable {
    std::string caption;                        // also the table's name for a screen reader
    std::vector<std::string> columns;           // the column headings
    std::vector<std::vector<std::string>> rows; // a cell per column
};

struct ExerciseTables {
    ExerciseTable alphabet; // "Zeichen", "Wert": A 0 … / 63
    ExerciseTable codes;    // "Zeichen", "Hex-Codes": Leerzeichen 20 … ~ 7E, then „ä“ E4 or C3 A4
};

// The button that shows and hides them.
inline constexpr std::string_view kTablesButton = "Alphabet und Code-Tabelle";

ExerciseTables TablesFor(const ExerciseTask& task);

inline constexpr std::string_view kAlphabetCaption = "Das Base64-Alphabet";
// "Hex-Codes in UTF-8"
std::string CodeTableCaption(Charset charset);

// A character (UTF-8) and its hex codes in a character set: "ä" and "C3 A4".
struct CharacterCode {
    std::string character;
    std::string hex;
};
// The code table of a text given as its bytes in a character set.
struct CodeTable {
    std::vector<CharacterCode> printable; // the printable ASCII characters, from the blank to the tilde
    std::vector<CharacterCode> others;    // each other character of the text once, in the text's order
};
CodeTable CodeTableOf(std::string_view bytes, Charset charset);
