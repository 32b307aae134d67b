// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The words of the sheets (UTF-8) that the worksheet and the class set
// share, and those of the worksheet; the class set's own are in
// ClassSetTexts.h, the captions of the alphabet and the code table in
// ExerciseTables.h, as the exercises show them beside a task.

// A heading on the pages a sheet goes on to: "Arbeitsblatt: Base64 von Hand (Fortsetzung)".
std::string ContinuedHeading(std::string_view heading);

// The rows of a block of three bytes, and the decoded text's.
inline constexpr std::string_view kCharactersRow = "Zeichen";
inline constexpr std::string_view kHexCodesRow = "Hex-Codes";
inline constexpr std::string_view kBitsRow = "Bits";
inline constexpr std::string_view kGroupsRow = "6-Bit-Gruppen";
inline constexpr std::string_view kBase64Row = "Base64";
inline constexpr std::string_view kValuesRow = "Werte";
inline constexpr std::string_view kTextRow = "Text";
// Under a row's name: what one of its boxes holds.
inline constexpr std::string_view kHexCodeBox = "je Kästchen zwei Hex-Ziffern";
inline constexpr std::string_view kBitsBox = "je Kästchen acht Bits";
inline constexpr std::string_view kGroupBox = "je Kästchen sechs Bits";
inline constexpr std::string_view kCharacterBox = "je Kästchen ein Zeichen";
inline constexpr std::string_view kValueBox = "je Kästchen ein Wert (0–63)";

inline constexpr std::string_view kWorksheetTitle = "Arbeitsblatt: Base64 von Hand";
inline constexpr std::string_view kWorksheetSolutionTitle = "Lösung: Base64 von Hand";
// "Eingabetext: „Man“"
std::string InputTextLine(std::string_view text);
// "Das Blatt zeigt die ersten 84 von 85 Zeichen des Eingabetexts."
std::string CutTextLine(std::uint64_t shown, std::uint64_t input);
std::string WorksheetInstructions();
inline constexpr std::string_view kCountersHeading = "Zähler";
inline constexpr std::string_view kRatioUnit = "%";

// Said once the worksheet's PDF file is written: "Arbeitsblatt gespeichert in /home/anna/Dokumente."
std::string WorksheetSavedInSpeech(std::string_view folder);
