// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassSetTexts.h"

#include "ExerciseStages.h"

#include <vector>

// Builds the German wording of a class set: the lines on each pupil's sheet, the rows of the
// solutions page and the sentence said after saving. The direction decides the instructions, the
// legend and the order of a solution row, so these have to change together.
std::string SheetHeading(int number)
{
    return "Übungsblatt Base64 – Aufgabe " + std::to_string(number);
}

std::string CharsetLine(Charset charset)
{
    return "Zeichensatz: " + CharsetName(charset);
}

std::string SheetInstructions(Direction direction)
{
    if (direction == Direction::Encode)
        return "Schreibe zu jedem Zeichen seinen Hex-Code und seine acht Bits. Teile die Bits in Gruppen zu sechs, die "
               "letzte mit Null-Bits aufgefüllt, und suche zu jeder Gruppe das Base64-Zeichen. Fülle den Code mit „=“ "
               "auf, bis seine Länge durch vier teilbar ist. "
            + std::string(kBoxesAndTables);
    return "Suche zu jedem Zeichen des Codes seinen Wert im Base64-Alphabet („=“ hat keinen). Schreibe jeden Wert als "
           "sechs Bits, teile die Bits in Bytes zu acht (übrige Padding-Bits fallen weg), schreibe jedes Byte als "
           "Hex-Code und lies den Text ab. "
        + std::string(kBoxesAndTables);
}

std::string CheckInProgramLine(const ExerciseTask& task, Direction direction)
{
    // Number, direction and character set are all named because together they determine the task:
    // the first two choose the word, the third its bytes.
    return "Prüfen im Programm: Übungen (F2), Aufgabe " + std::to_string(task.number) + ", "
        + (direction == Direction::Encode ? "Kodieren" : "Dekodieren") + ", Zeichensatz " + CharsetName(task.charset)
        + ".";
}

std::string ClassSetSavedInSpeech(int sheets, std::string_view folder)
{
    return "Klassensatz mit " + std::to_string(sheets) + " Blättern gespeichert in " + std::string(folder) + ".";
}

std::string SolutionsLegend(Direction direction)
{
    // Must list the columns in the order in which SolutionRow writes them.
    return direction == Direction::Encode ? "Aufgabe: Wort → Base64 | Hex-Codes"
                                          : "Aufgabe: Code → Text | Werte | Hex-Codes";
}

std::string SolutionRow(const ExerciseTask& task, Direction direction)
{
    const bool encode = direction == Direction::Encode;
    // If task 7 is the word "Hut", encoding gives "7: Hut → SHV0" and then the hex codes 48, 75
    // and 74. Decoding gives "7: SHV0 → Hut", then the values 18, 7, 21 and 52, then the hex
    // codes.
    std::string row = std::to_string(task.number) + ": " + (encode ? task.word : task.code) + " → "
        + (encode ? task.code : task.word);
    // The answer first, so that it is never cut; the stages on the way after it.
    const std::vector<Stage> onTheWay
        = encode ? std::vector<Stage>{Stage::HexCodes} : std::vector<Stage>{Stage::Values, Stage::HexCodes};
    for (const Stage stage : onTheWay)
        row += " | " + Solution(task, stage);
    return row;
}
