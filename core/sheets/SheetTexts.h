// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The words of the sheets (UTF-8) that the worksheet and the class set
// share, and those of the worksheet; the class set's own are in
// ClassSetTexts.h.

// A heading on the pages a sheet goes on to: "Arbeitsblatt: Base64 von Hand (Fortsetzung)".
std::string ContinuedHeading(std::string_view heading);
inline constexpr std::string_view kAlphabetHeading = "Das Base64-Alphabet";

// The rows of a block of three bytes, and the decoded text's.
inline constexpr std::string_view kCharactersRow = "Zeichen";
inline constexpr std::string_view kHexCodesRow = "Hex-Codes";
inline constexpr std::string_view kBitsRow = "Bits";
inline constexpr std::string_view kGroupsRow = "6-Bit-Gruppen";
inline constexpr std::string_view kBase64Row = "Base64";
inline constexpr std::string_view kValuesRow = "Werte";
inline constexpr std::string_view kTextRow = "Text";

inline constexpr std::string_view kWorksheetTitle = "Arbeitsblatt: Base64 von Hand";
inline constexpr std::string_view kWorksheetSolutionTitle = "Lösung: Base64 von Hand";
// "Eingabetext: „Man“"
std::string InputTextLine(std::string_view text);
// "Das Blatt zeigt die ersten 84 von 85 Zeichen des Eingabetexts."
std::string CutTextLine(std::uint64_t shown, std::uint64_t input);
inline constexpr std::string_view kWorksheetInstructions
    = "Schreibe zu jedem Zeichen seinen Hex-Code und seine Bits, teile die Bits eines Blocks in 6-Bit-Gruppen (am "
      "Ende mit Null-Bits aufgefüllt) und suche zu jeder Gruppe das Base64-Zeichen. SP ist ein Leerzeichen, CR LF ein "
      "Zeilenumbruch. In jedes Kästchen kommt ein Zeichen.";
inline constexpr std::string_view kCountersHeading = "Zähler";
inline constexpr std::string_view kRatioUnit = "%";
