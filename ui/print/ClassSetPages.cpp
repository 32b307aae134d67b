// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassSetPages.h"

#include "ClassSetTexts.h"
#include "PdfFile.h"
#include "SheetPainter.h"
#include "StageBlocks.h"
#include "Worksheet.h"

#include <QPagedPaintDevice>

namespace {

using Family = SheetPainter::Family;

// Builds the printed class set: every task becomes a sheet on a fresh page, and the solutions to
// all tasks follow at the end. WriteClassSetPdf hands WritePdfFile a function that paints into the
// open device. ClassSetPainter keeps one SheetPainter for the whole set, so the order of the calls
// on it is the order on paper, and NextSheet must stand between two sheets.
const QString kTitle = QStringLiteral("Klassensatz: Base64 von Hand");

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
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
        // The character's bytes are cut to this block. In "abä" as UTF-8 the ä has bytes 2 and 3:
        // block 0 gets it at place 2 with one byte, and block 1 at place 0 with one byte.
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
        const QString heading = FromUtf8(SheetHeading(task.number));
        // Set before anything is painted, so that a sheet running over its page is continued under
        // its own number.
        sheet_.SetContinuedHeading(heading + QStringLiteral(" (Fortsetzung)"));
        sheet_.Paragraph(heading, SheetPainter::Font(Family::Serif, 16, true));
        sheet_.Skip(30);
        const QFont text = SheetPainter::Font(Family::Serif, 11);
        sheet_.Paragraph(FromUtf8(kNameLine), text);
        sheet_.Skip(20);
        sheet_.Paragraph(FromUtf8(CharsetLine(task.charset)), text);
        sheet_.Skip(30);
        sheet_.Paragraph(FromUtf8(TaskSentence(task, direction)), SheetPainter::Font(Family::Serif, 15, true));
        sheet_.Skip(20);
        sheet_.Paragraph(FromUtf8(SheetInstructions(direction)), SheetPainter::Font(Family::Serif, 10));
        sheet_.Skip(50);
        const std::vector<WorksheetRow> blocks = BlocksOf(task);
        for (std::size_t block = 0; block < blocks.size(); ++block) {
            // Encoding starts from the word, so its characters go with each block; decoding ends
            // with it, so one row of boxes for the whole word follows after the last block.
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
        sheet_.Paragraph(FromUtf8(CheckInProgramLine(task, direction)), SheetPainter::Font(Family::Serif, 9));
    }

    void Solutions(const std::vector<ExerciseTask>& tasks, Direction direction)
    {
        const QString heading = FromUtf8(kSolutionsHeading);
        sheet_.SetContinuedHeading(heading + QStringLiteral(" (Fortsetzung)"));
        sheet_.Paragraph(heading, SheetPainter::Font(Family::Serif, 16, true));
        sheet_.Paragraph(FromUtf8(SolutionsLegend(direction)), SheetPainter::Font(Family::Serif, 10));
        sheet_.Skip(20);
        for (const ExerciseTask& task : tasks)
            sheet_.Paragraph(FromUtf8(SolutionRow(task, direction)), SheetPainter::Font(Family::Mono, 8));
    }

    // The next sheet starts on a page of its own.
    void NextSheet()
    {
        // Cleared before the page turns, because the new page begins another sheet and continues
        // none.
        sheet_.SetContinuedHeading(QString());
        sheet_.NewPage();
    }

private:
    SheetPainter sheet_;
};

} // namespace

bool WriteClassSetPdf(const std::vector<ExerciseTask>& tasks, Direction direction, const QString& fileName)
{
    // The captures by reference hold because WritePdfFile calls the function before it returns.
    // The last NextSheet gives the solutions a page of their own; with no tasks they are all that
    // is painted.
    return WritePdfFile(fileName, kTitle, [&](QPagedPaintDevice& pages) {
        ClassSetPainter painter(pages);
        for (const ExerciseTask& task : tasks) {
            painter.Sheet(task, direction);
            painter.NextSheet();
        }
        painter.Solutions(tasks, direction);
    });
}
