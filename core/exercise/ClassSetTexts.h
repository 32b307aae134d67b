// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Exercise.h"

#include <string>
#include <string_view>

// The words of a class set's sheets and of its solutions page (UTF-8), the
// same whether the desktop or the page in the browser prints them.
std::string SheetHeading(int number); // "Übungsblatt Base64 – Aufgabe 7"
inline constexpr std::string_view kNameLine = "Name: ______________________________     Datum: ______________";
std::string CharsetLine(Charset charset); // "Zeichensatz: UTF-8"
std::string SheetInstructions(Direction direction);
// The last words of every sheet's instructions, the worksheet's too: where a
// pupil finds what goes in a box, a character's hex code and a value's character.
inline constexpr std::string_view kBoxesAndTables
    = "Vor jeder Reihe steht, was in ein Kästchen kommt. Die Tabellen nach den Blöcken nennen die Hex-Codes (SP ist "
      "ein Leerzeichen) und die Werte der Base64-Zeichen.";
std::string CheckInProgramLine(const ExerciseTask& task, Direction direction);
inline constexpr std::string_view kSolutionsHeading = "Lösungen des Klassensatzes";
std::string SolutionsLegend(Direction direction); // what each row of the solutions holds
std::string SolutionRow(const ExerciseTask& task, Direction direction);

// Said once the class set's PDF file is written: "Klassensatz mit 30 Blättern gespeichert in /home/anna/Dokumente."
std::string ClassSetSavedInSpeech(int sheets, std::string_view folder);

// The class set's document, as a PDF file or a printer's queue names it.
inline constexpr std::string_view kClassSetTitle = "Klassensatz: Base64 von Hand";
