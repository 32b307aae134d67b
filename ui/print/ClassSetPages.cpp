// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassSetPages.h"

#include "PdfFile.h"
#include "SheetPainter.h"
#include "StageBlocks.h"
#include "Worksheet.h"

#include <QPagedPaintDevice>

namespace {

using Family = SheetPainter::Family;

const QString kTitle = QStringLiteral("Klassensatz: Base64 von Hand");

QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

QString CharsetName(Charset charset)
{
    return charset == Charset::Utf8 ? QStringLiteral("UTF-8") : QStringLiteral("Windows-1252");
}

QString Instructions(Direction direction)
{
    if (direction == Direction::Encode)
        return QStringLiteral("Schreibe zu jedem Zeichen seinen Hex-Code und seine acht Bits. Teile die Bits in "
                              "Gruppen zu sechs, die letzte mit Null-Bits aufgefüllt, und suche zu jeder Gruppe das "
                              "Base64-Zeichen. Fülle den Code mit „=“ auf, bis seine Länge durch vier teilbar ist. "
                              "In jedes Kästchen kommt ein Zeichen.");
    return QStringLiteral("Suche zu jedem Zeichen des Codes seinen Wert im Base64-Alphabet („=“ hat keinen). "
                          "Schreibe jeden Wert als sechs Bits, teile die Bits in Bytes zu acht (übrige "
                          "Padding-Bits fallen weg), schreibe jedes Byte als Hex-Code und lies den Text ab. In jedes "
                          "Kästchen kommt ein Zeichen.");
}

// The task's blocks of three bytes, as the worksheet has them.
std::vector<WorksheetRow> BlocksOf(const ExerciseTask& task)
{
    return MakeWorksheet(task.bytes, true, task.bytes.size()).rows;
}

// Each character of the word over its bytes (two in UTF-8 for "ä"), block by
// block; a character whose bytes two blocks share stands in both.
QList<BlockCharacter> CharactersIn(const ExerciseTask& task, std::size_t block)
{
    QList<BlockCharacter> characters;
    const int first = static_cast<int>(3 * block);
    int byte = 0;
    for (const QChar character : FromUtf8(task.word)) {
        const int bytes = task.charset == Charset::Utf8 ? static_cast<int>(QString(character).toUtf8().size()) : 1;
        const int from = std::max(byte, first);
        const int to = std::min(byte + bytes, first + 3);
        if (from < to)
            characters.append({QString(character), from - first, to - from});
        byte += bytes;
    }
    return characters;
}

QStringList WordCharacters(const ExerciseTask& task)
{
    QStringList characters;
    for (const QChar character : FromUtf8(task.word))
        characters << QString(character);
    return characters;
}

class ClassSetPainter {
public:
    explicit ClassSetPainter(QPagedPaintDevice& device)
        : sheet_(device)
    {
    }

    void Sheet(const ExerciseTask& task, Direction direction)
    {
        const QString heading = QStringLiteral("Übungsblatt Base64 – Aufgabe %1").arg(task.number);
        sheet_.SetContinuedHeading(heading + QStringLiteral(" (Fortsetzung)"));
        sheet_.Paragraph(heading, SheetPainter::Font(Family::Serif, 16, true));
        sheet_.Skip(30);
        const QFont text = SheetPainter::Font(Family::Serif, 11);
        sheet_.Paragraph(QStringLiteral("Name: ______________________________     Datum: ______________"), text);
        sheet_.Skip(20);
        sheet_.Paragraph(QStringLiteral("Zeichensatz: %1").arg(CharsetName(task.charset)), text);
        sheet_.Skip(30);
        sheet_.Paragraph(FromUtf8(TaskSentence(task, direction)), SheetPainter::Font(Family::Serif, 15, true));
        sheet_.Skip(20);
        sheet_.Paragraph(Instructions(direction), SheetPainter::Font(Family::Serif, 10));
        sheet_.Skip(50);
        const std::vector<WorksheetRow> blocks = BlocksOf(task);
        for (std::size_t block = 0; block < blocks.size(); ++block) {
            if (direction == Direction::Encode)
                PaintEncodingBlock(sheet_, blocks[block], CharactersIn(task, block), false);
            else
                PaintDecodingBlock(sheet_, blocks[block], false);
        }
        if (direction == Direction::Decode)
            PaintCharacterBoxes(sheet_, QStringLiteral("Text"), WordCharacters(task), false);
        sheet_.Skip(30);
        PaintAlphabet(sheet_);
        sheet_.Skip(30);
        sheet_.Paragraph(QStringLiteral("Prüfen im Programm: Übungen (F2), Aufgabe %1, %2, Zeichensatz %3.")
                             .arg(task.number)
                             .arg(direction == Direction::Encode ? QStringLiteral("Kodieren")
                                                                 : QStringLiteral("Dekodieren"))
                             .arg(CharsetName(task.charset)),
                         SheetPainter::Font(Family::Serif, 9));
    }

    void Solutions(const std::vector<ExerciseTask>& tasks, Direction direction)
    {
        sheet_.SetContinuedHeading(QStringLiteral("Lösungen des Klassensatzes (Fortsetzung)"));
        sheet_.Paragraph(QStringLiteral("Lösungen des Klassensatzes"), SheetPainter::Font(Family::Serif, 16, true));
        sheet_.Paragraph(direction == Direction::Encode ? QStringLiteral("Aufgabe: Wort → Base64 | Hex-Codes")
                                                        : QStringLiteral("Aufgabe: Code → Text | Werte | Hex-Codes"),
                         SheetPainter::Font(Family::Serif, 10));
        sheet_.Skip(20);
        // The answer first, so that it is never cut; the stages on the way after it.
        const std::vector<Stage> onTheWay = direction == Direction::Encode
            ? std::vector<Stage>{Stage::HexCodes}
            : std::vector<Stage>{Stage::Values, Stage::HexCodes};
        for (const ExerciseTask& task : tasks) {
            const bool encode = direction == Direction::Encode;
            QString row = QStringLiteral("%1: %2 → %3")
                              .arg(task.number)
                              .arg(FromUtf8(encode ? task.word : task.code), FromUtf8(encode ? task.code : task.word));
            for (const Stage stage : onTheWay)
                row += QStringLiteral(" | ") + FromUtf8(Solution(task, stage));
            sheet_.Paragraph(row, SheetPainter::Font(Family::Mono, 8));
        }
    }

    // The next sheet starts on a page of its own.
    void NextSheet()
    {
        sheet_.SetContinuedHeading(QString());
        sheet_.NewPage();
    }

private:
    SheetPainter sheet_;
};

} // namespace

bool WriteClassSetPdf(const std::vector<ExerciseTask>& tasks, Direction direction, const QString& fileName)
{
    return WritePdfFile(fileName, kTitle, [&](QPagedPaintDevice& pages) {
        ClassSetPainter painter(pages);
        for (const ExerciseTask& task : tasks) {
            painter.Sheet(task, direction);
            painter.NextSheet();
        }
        painter.Solutions(tasks, direction);
    });
}
