// SPDX-License-Identifier: GPL-3.0-or-later
// The core as the page in the browser calls it: the stages of the workshop
// with their working state, the trace, the exercises and the blocks of a
// class set. Texts cross as UTF-8, which embind turns into JavaScript strings.
#include "Base64Stage.h"
#include "ClassSetTexts.h"
#include "Exercise.h"
#include "InputText.h"
#include "PercentText.h"
#include "Stages.h"
#include "Trace.h"
#include "TracePath.h"
#include "Worksheet.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>

using emscripten::val;

namespace {

val Strings(const std::vector<std::string>& items)
{
    val list = val::array();
    for (const std::string& item : items)
        list.call<void>("push", item);
    return list;
}

// The page's working state: what the window's click handlers hand on.
class Workshop {
public:
    // The conversion: a refusal's notice, or the counts and the texts in block form. The
    // text comes as its code points (a Uint32Array): embind's own strings would pair a
    // lone surrogate with the character after it.
    val Convert(const val& codePoints)
    {
        val result = val::object();
        const std::vector<std::uint32_t> codes = emscripten::convertJSArrayToNumberVector<std::uint32_t>(codePoints);
        const InputBytes input = ReadInputText(Utf8OfCodePoints(std::u32string(codes.begin(), codes.end())));
        if (input.unmappable) {
            result.set("refusal", UnmappableNotice(*input.unmappable));
            return result;
        }
        if (input.bytes.size() > kInputCeiling) {
            result.set("refusal", CeilingNotice(input.bytes.size()));
            return result;
        }
        if (input.bytes.empty()) {
            result.set("empty", std::string(kEmptyInputNotice));
            return result;
        }
        ::Convert(state_, input.bytes);
        result.set("characters", static_cast<double>(state_.InputCharCount));
        result.set("hexCodes", static_cast<double>(HexCodeCount(state_)));
        result.set("bits", static_cast<double>(state_.BitString.size()));
        result.set("hex", state_.HexString);
        result.set("bitText", state_.BitString);
        return result;
    }

    std::string HexText(bool grouped) { return HexTextIn(state_, grouped ? TextForm::Grouped : TextForm::Block); }
    std::string BitText(bool grouped) { return BitTextIn(state_, grouped ? TextForm::Grouped : TextForm::Block); }
    double BitCount() const { return static_cast<double>(state_.BitString.size()); }

    val EncodeBase64(bool withMarks)
    {
        val result = val::object();
        result.set("groups", ::EncodeBase64(state_, withMarks));
        result.set("code", state_.Base64String);
        result.set("paddingBits", static_cast<double>(state_.PaddingBitCount));
        result.set("groupCount", static_cast<double>(state_.GroupCount));
        result.set("percent", FormatPercent(ComputeRatioPercent(state_, state_.Base64String.size())));
        return result;
    }

    void Reset() { StartNewRun(state_); }

    // What a selection [from, to) of one box traces: the positions in each box
    // that shows the run (input positions in bytes) and the path in words.
    // shown: per box (input, hex codes, bits, 6-bit groups, Base64) 0 for
    // nothing of the run, 1 for the block form, 2 for the grouped form;
    // paddingShown: the bit box shows the padding bits.
    val Trace(int box, double from, double to, const val& shown, bool paddingShown) const
    {
        const std::optional<TraceRun> run = TraceRunOf(state_);
        if (!run)
            return val::null();
        std::array<std::optional<ShownText>, 5> texts;
        for (int index = 0; index < 5; ++index) {
            const int form = shown[index].as<int>();
            if (form > 0)
                texts[index] = ShownText{kWorkshopBoxes[index], form == 2 ? TextForm::Grouped : TextForm::Block,
                                         index == 2 && paddingShown};
        }
        if (!texts[box])
            return val::null();
        const std::optional<BitRange> bits = TracedBits(*run, *texts[box], static_cast<std::uint64_t>(from),
                                                        static_cast<std::uint64_t>(to));
        if (!bits)
            return val::null();
        val ranges = val::array();
        for (int index = 0; index < 5; ++index) {
            const std::optional<TextRange> range = texts[index] ? TracedPositions(*run, *texts[index], *bits) : std::nullopt;
            if (range) {
                val pair = val::array();
                pair.call<void>("push", static_cast<double>(range->begin));
                pair.call<void>("push", static_cast<double>(range->end));
                ranges.call<void>("push", pair);
            } else {
                ranges.call<void>("push", val::null());
            }
        }
        val result = val::object();
        result.set("ranges", ranges);
        result.set("path", DescribeTrace(state_, *run, *bits, {texts[3].has_value(), texts[4].has_value()}));
        return result;
    }

private:
    WorkingState state_;
};

ExerciseTask Task(int number, int charset)
{
    return ExerciseTaskNumbered(number, static_cast<Charset>(charset));
}

val TaskOf(int number, int charset, int direction)
{
    const ExerciseTask task = Task(number, charset);
    val result = val::object();
    result.set("number", number);
    result.set("word", task.word);
    result.set("code", task.code);
    result.set("heading", TaskHeading(task, static_cast<Direction>(direction)));
    result.set("sentence", TaskSentence(task, static_cast<Direction>(direction)));
    return result;
}

val StagesIn(int direction)
{
    val stages = val::array();
    for (const Stage stage : StagesOf(static_cast<Direction>(direction))) {
        val item = val::object();
        item.set("stage", static_cast<int>(stage));
        item.set("name", std::string(StageName(stage)));
        stages.call<void>("push", item);
    }
    return stages;
}

std::string SolutionOf(int number, int charset, int stage)
{
    return Solution(Task(number, charset), static_cast<Stage>(stage));
}

val Check(int number, int charset, int direction, int stage, const std::string& answer, int wrongTriesBefore)
{
    const StageCheck check = CheckStage(Task(number, charset), static_cast<Direction>(direction),
                                        static_cast<Stage>(stage), answer, wrongTriesBefore);
    val result = val::object();
    result.set("right", check.right);
    result.set("answered", check.answered);
    result.set("feedback", check.feedback);
    return result;
}

val ClassSet(int first, int learners, int charset)
{
    val numbers = val::array();
    for (const ExerciseTask& task : ClassSetTasks(first, learners, static_cast<Charset>(charset)))
        numbers.call<void>("push", task.number);
    return numbers;
}

// The task's blocks of three bytes, as a sheet shows them.
val Blocks(int number, int charset)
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
val SheetTexts(int number, int charset, int direction)
{
    const ExerciseTask task = Task(number, charset);
    const auto way = static_cast<Direction>(direction);
    val texts = val::object();
    texts.set("heading", SheetHeading(number));
    texts.set("nameLine", std::string(kNameLine));
    texts.set("charsetLine", CharsetLine(task.charset));
    texts.set("instructions", SheetInstructions(way));
    texts.set("checkLine", CheckInProgramLine(task, way));
    return texts;
}

val SolutionsTexts(const val& numbers, int charset, int direction)
{
    const auto way = static_cast<Direction>(direction);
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

EMSCRIPTEN_BINDINGS(werkstatt)
{
    emscripten::class_<Workshop>("Workshop")
        .constructor<>()
        .function("convert", &Workshop::Convert)
        .function("hexText", &Workshop::HexText)
        .function("bitText", &Workshop::BitText)
        .function("bitCount", &Workshop::BitCount)
        .function("encodeBase64", &Workshop::EncodeBase64)
        .function("reset", &Workshop::Reset)
        .function("trace", &Workshop::Trace);
    emscripten::function("taskCount", &ExerciseTaskCount);
    emscripten::function("task", &TaskOf);
    emscripten::function("stages", &StagesIn);
    emscripten::function("solution", &SolutionOf);
    emscripten::function("check", &Check);
    emscripten::function("classSet", &ClassSet);
    emscripten::function("blocks", &Blocks);
    emscripten::function("sheetTexts", &SheetTexts);
    emscripten::function("solutionsTexts", &SolutionsTexts);
    emscripten::constant("base64Alphabet", std::string(kBase64Alphabet));
    emscripten::constant("inputCeiling", static_cast<double>(kInputCeiling));
}
