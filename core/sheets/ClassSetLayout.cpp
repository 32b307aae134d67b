// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassSetLayout.h"

#include "ClassSetTexts.h"
#include "LookUpTables.h"
#include "PageFlow.h"
#include "ParagraphLines.h"
#include "SheetTexts.h"
#include "StageBlocks.h"
#include "Utf8Characters.h"
#include "Worksheet.h"

#include <algorithm>

namespace {

// The task's blocks of three bytes, as the worksheet has them.
std::vector<WorksheetRow> BlocksOf(const ExerciseTask& task)
{
    // Lays out a class set by sending every item, from top to bottom, through one PageFlow that
    // all functions here share. LayOutClassSet calls Sheet once per task, with a page break after
    // each, then Solutions, and finally takes the finished sheet out of the flow. Within a sheet,
    // the direction decides whether the blocks are for encoding, with the characters over their
    // bytes, or for decoding, with one row of character boxes at the end.
    return MakeWorksheet(task.bytes, true, task.bytes.size()).rows;
}

// Each character of the word over its bytes (two in UTF-8 for "ä"), block by
// block; a character whose bytes two blocks share stands in both.
std::vector<CharacterOverBytes> CharactersIn(const ExerciseTask& task, std::size_t block)
{
    std::vector<CharacterOverBytes> characters;
    const int first = static_cast<int>(3 * block);
    int byte = 0;
    for (const std::string& character : Utf8Characters(task.word)) {
        // The word is held in UTF-8 whatever the task's charset, so its characters' sizes count
        // only for a UTF-8 task; in Windows-1252 each takes one byte.
        const int bytes = task.charset == Charset::Utf8 ? static_cast<int>(character.size()) : 1;
        // The part of the character inside this block. An "ä" on bytes 2 and 3 gives place 2, one
        // byte, in block 0 and place 0, one byte, in block 1.
        const int from = std::max(byte, first);
        const int to = std::min(byte + bytes, first + 3);
        // Empty for a character that lies wholly before or after the block.
        if (from < to)
            characters.push_back({character, from - first, to - from});
        byte += bytes;
    }
    return characters;
}

void Sheet(PageFlow& flow, const ExerciseTask& task, Direction direction)
{
    const std::string heading = SheetHeading(task.number);
    // Set before anything is placed; LayOutClassSet clears it again ahead of its own page break.
    flow.SetContinuedHeading(ContinuedHeading(heading));
    flow.Paragraph(ItemKind::Heading, FontRole::Heading, heading);
    flow.Skip(30);
    flow.Paragraph(ItemKind::Paragraph, FontRole::Text, kNameLine);
    flow.Skip(20);
    flow.Paragraph(ItemKind::Paragraph, FontRole::Text, CharsetLine(task.charset));
    flow.Skip(30);
    flow.Paragraph(ItemKind::Paragraph, FontRole::TaskSentence, TaskSentence(task, direction));
    flow.Skip(20);
    flow.Paragraph(ItemKind::Paragraph, FontRole::SmallText, SheetInstructions(direction));
    flow.Skip(50);
    const std::vector<WorksheetRow> blocks = BlocksOf(task);
    for (std::size_t block = 0; block < blocks.size(); ++block) {
        if (direction == Direction::Encode)
            EncodingBlock(flow, blocks[block], CharactersIn(task, block), false);
        else
            DecodingBlock(flow, blocks[block], false);
    }
    // When decoding, the characters are the result of all blocks together, so their boxes come
    // once, after the last block.
    if (direction == Direction::Decode)
        CharacterBoxes(flow, kTextRow, Utf8Characters(task.word), false);
    // The tables and the line under them on the same page.
    constexpr int kAboveNote = 20;
    // Made before the tables because its height is part of the room they ask for.
    const std::string note = CheckInProgramLine(task, direction);
    flow.Skip(20);
    // The room below must match what follows: the skip of kAboveNote and the note's lines at the
    // page's full width.
    LookUpTables(flow, task.bytes, task.charset,
                 kAboveNote + BreakIntoLines(note, FontOf(FontRole::Note), PageFlow::Width()).height);
    flow.Skip(kAboveNote);
    flow.Paragraph(ItemKind::Paragraph, FontRole::Note, note);
}

void Solutions(PageFlow& flow, const std::vector<ExerciseTask>& tasks, Direction direction)
{
    flow.SetContinuedHeading(ContinuedHeading(kSolutionsHeading));
    flow.Paragraph(ItemKind::Heading, FontRole::Heading, kSolutionsHeading);
    flow.Paragraph(ItemKind::Paragraph, FontRole::SmallText, SolutionsLegend(direction));
    flow.Skip(20);
    for (const ExerciseTask& task : tasks)
        flow.Paragraph(ItemKind::Paragraph, FontRole::SolutionRow, SolutionRow(task, direction));
}

} // namespace

LaidOutSheet LayOutClassSet(const std::vector<ExerciseTask>& tasks, Direction direction)
{
    PageFlow flow{std::string(kClassSetTitle)};
    for (const ExerciseTask& task : tasks) {
        Sheet(flow, task, direction);
        // The next sheet starts on a page of its own.
        flow.SetContinuedHeading({});
        // Also after the last task, so the solutions start on a new page as well. Without tasks,
        // only their heading and legend are laid out.
        flow.NewPage();
    }
    Solutions(flow, tasks, direction);
    // Finish takes the flow as an rvalue; do not use it afterwards.
    return std::move(flow).Finish();
}
