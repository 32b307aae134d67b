// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetTexts.h"

#include "ClassSetTexts.h"

// Builds the sheets' German sentences by setting the caller's text or numbers between fixed words.
// Each function returns a new string and keeps no state; a text passed in goes into the sentence
// unchanged, neither shortened nor escaped.
std::string ContinuedHeading(std::string_view heading)
{
    return std::string(heading) + " (Fortsetzung)";
}

std::string InputTextLine(std::string_view text)
{
    return "Eingabetext: „" + std::string(text) + "“";
}

std::string CutTextLine(std::uint64_t shown, std::uint64_t input)
{
    return "Das Blatt zeigt die ersten " + std::to_string(shown) + " von " + std::to_string(input)
        + " Zeichen des Eingabetexts.";
}

std::string WorksheetInstructions()
{
    // The literal ends in a blank because kBoxesAndTables follows directly.
    return "Schreibe zu jedem Zeichen seinen Hex-Code und seine Bits, teile die Bits eines Blocks in 6-Bit-Gruppen (am "
           "Ende mit Null-Bits aufgefüllt) und suche zu jeder Gruppe das Base64-Zeichen. CR LF ist ein Zeilenumbruch. "
        + std::string(kBoxesAndTables);
}

std::string WorksheetSavedInSpeech(std::string_view folder)
{
    return "Arbeitsblatt gespeichert in " + std::string(folder) + ".";
}
