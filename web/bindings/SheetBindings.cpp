// SPDX-License-Identifier: GPL-3.0-or-later
// The sheets as the page prints them: the tasks of a class set, each task's
// blocks of three bytes and the words of a sheet and of its solutions.
#include "Base64Stage.h"
#include "ClassSetTexts.h"
#include "Exercise.h"
#include "ExerciseSession.h"
#include "Names.h"
#include "Worksheet.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

using emscripten::val;

namespace {

val Strings(const std::vector<std::string>& items)
{
    val list = val::array();
    for (const std::string& item : items)
        list.call<void>("push", item);
    return list;
}

ExerciseTask Task(int number, const std::string& charset)
{
    return ExerciseTaskNumbered(number, ValueNamed(kCharsetNames, charset));
}

val ClassSet(int first, int learners, const std::string& charset)
{
    val numbers = val::array();
    for (const ExerciseTask& task : ClassSetTasks(first, learners, ValueNamed(kCharsetNames, charset)))
        numbers.call<void>("push", task.number);
    return numbers;
}

// The task's blocks of three bytes, as a sheet shows them.
val Blocks(int number, const std::string& charset)
{
    const ExerciseTask task = Task(number, charset);
    val blocks = val::array();
    for (const WorksheetRow& row : MakeWorksheet(task.bytes, true, task.bytes.size()).rows) {
        val block = val::object();
        block.set("hex", Strings(row.hex));
        block.set("bits", Strings(row.bits));
        block.set("groups", Strings(row.groups));
        block.set("values", Strings(row.values));
        block.set("code", row.code);
        blocks.call<void>("push", block);
    }
    return blocks;
}

// The words of a class-set sheet, and of its solutions page.
val SheetTexts(int number, const std::string& charset, const std::string& direction)
{
    const ExerciseTask task = Task(number, charset);
    const Direction way = ValueNamed(kDirectionNames, direction);
    val texts = val::object();
    texts.set("heading", SheetHeading(number));
    texts.set("nameLine", std::string(kNameLine));
    texts.set("charsetLine", CharsetLine(task.charset));
    texts.set("instructions", SheetInstructions(way));
    texts.set("checkLine", CheckInProgramLine(task, way));
    return texts;
}

val SolutionsTexts(const val& numbers, const std::string& charset, const std::string& direction)
{
    const Direction way = ValueNamed(kDirectionNames, direction);
    val texts = val::object();
    texts.set("heading", std::string(kSolutionsHeading));
    texts.set("legend", SolutionsLegend(way));
    std::vector<std::string> rows;
    for (const int number : emscripten::vecFromJSArray<int>(numbers))
        rows.push_back(SolutionRow(Task(number, charset), way));
    texts.set("rows", Strings(rows));
    return texts;
}

} // namespace

EMSCRIPTEN_BINDINGS(sheets)
{
    emscripten::function("classSet", &ClassSet);
    emscripten::function("learnersWithin", &LearnersWithin);
    emscripten::function("classSetPrintSpeech", &ClassSetPrintSpeech);
    emscripten::function("blocks", &Blocks);
    emscripten::function("sheetTexts", &SheetTexts);
    emscripten::function("solutionsTexts", &SolutionsTexts);
    emscripten::constant("base64Alphabet", std::string(kBase64Alphabet));
}
