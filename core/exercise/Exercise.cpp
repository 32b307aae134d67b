// SPDX-License-Identifier: GPL-3.0-or-later
#include "Exercise.h"

#include "Base64Stage.h"
#include "ExerciseStages.h"
#include "ExerciseWords.h"
#include "Stages.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

// How many "=" a Base64 code of so many bytes ends in: 0, 2 or 1.
std::size_t MarksFor(std::size_t bytes)
{
    // The outer remainder turns 3 into 0 for whole blocks: 3 bytes give (3 - 0) % 3 = 0, 4 bytes
    // give 2 and 5 bytes give 1.
    return (3 - bytes % 3) % 3;
}

// The words in the order of the tasks (Exercise.h): within each padding case
// by length (in Windows-1252 bytes), then by their bytes.
const std::vector<std::string>& WordsInTaskOrder()
{
    // Sorted once, on the first call, and kept for the life of the program, so the reference
    // handed out stays valid.
    static const std::vector<std::string> ordered = [] {
        std::array<std::vector<std::pair<std::string, std::string>>, 3> byMarks; // (bytes, word)
        for (const char* word : ExerciseWords()) {
            std::string bytes = Windows1252Of(word);
            // The list is picked by the full length: std::move is only a cast here, and the bytes
            // leave the string inside emplace_back.
            byMarks[MarksFor(bytes.size())].emplace_back(std::move(bytes), word);
        }
        for (auto& words : byMarks)
            std::sort(words.begin(), words.end(), [](const auto& a, const auto& b) {
                // Length decides before content, so a short word comes ahead of a longer one even
                // if its bytes sort later.
                return a.first.size() != b.first.size() ? a.first.size() < b.first.size() : a.first < b.first;
            });
        std::vector<std::string> order;
        // Each round takes the next word of every padding case, skipping a case that has run out,
        // until all words are placed. The words of a larger case therefore follow one another at
        // the end.
        for (std::size_t index = 0; order.size() < ExerciseWords().size(); ++index) {
            for (const std::size_t marks : {0u, 1u, 2u}) {
                if (index < byMarks[marks].size())
                    order.push_back(byMarks[marks][index].second);
            }
        }
        return order;
    }();
    return ordered;
}

} // namespace

int ExerciseTaskCount()
{
    return static_cast<int>(WordsInTaskOrder().size());
}

ExerciseTask ExerciseTaskNumbered(int number, Charset charset)
{
    // Task numbers start at 1; this check is what keeps the index number - 1 inside the list.
    if (number < 1 || number > ExerciseTaskCount())
        throw std::out_of_range("no exercise task of that number");
    ExerciseTask task;
    task.number = number;
    task.word = WordsInTaskOrder()[static_cast<std::size_t>(number - 1)];
    task.charset = charset;
    // The order was made with Windows-1252 lengths, so under UTF-8 a task may fall into another
    // padding case: "ä" is one byte with two marks there, but two bytes with one mark in UTF-8.
    task.bytes = charset == Charset::Utf8 ? task.word : Windows1252Of(task.word);
    task.code = RunStages(task.bytes, true).code;
    return task;
}

std::vector<ExerciseTask> ClassSetTasks(int first, int learners, Charset charset)
{
    // With no more learners than tasks, going round past the last task cannot hand out a task
    // twice.
    if (learners > ExerciseTaskCount())
        throw std::out_of_range("more learners than tasks");
    std::vector<ExerciseTask> tasks;
    // Counted from zero for the remainder and back to one after it: if first is the last task, the
    // second learner gets task 1. No learners give an empty list.
    for (int learner = 0; learner < learners; ++learner)
        tasks.push_back(ExerciseTaskNumbered((first - 1 + learner) % ExerciseTaskCount() + 1, charset));
    return tasks;
}

std::string TaskSentence(const ExerciseTask& task, Direction direction)
{
    if (direction == Direction::Encode)
        return "Kodiere „" + task.word + "“ in Base64.";
    return "Dekodiere „" + task.code + "“.";
}

std::string TaskHeading(const ExerciseTask& task, Direction direction)
{
    return "Aufgabe " + std::to_string(task.number) + ": " + TaskSentence(task, direction);
}

const std::vector<Stage>& StagesOf(Direction direction)
{
    // Both lists are static, so the returned reference stays valid after the call.
    static const std::vector<Stage> encoding = {Stage::HexCodes, Stage::Bits, Stage::SixBitGroups, Stage::Base64};
    static const std::vector<Stage> decoding = {Stage::Values, Stage::SixBitGroups, Stage::Bits, Stage::HexCodes,
                                                Stage::Text};
    return direction == Direction::Encode ? encoding : decoding;
}

const char* StageName(Stage stage)
{
    switch (stage) {
    case Stage::Values:
        return "Werte";
    case Stage::HexCodes:
        return "Hex-Codes";
    case Stage::Bits:
        return "Bits";
    case Stage::SixBitGroups:
        return "6-Bit-Gruppen";
    case Stage::Base64:
        return "Base64";
    case Stage::Text:
        return "Text";
    }
    // Reached only by a value outside the enumeration. Without a default case a compiler can warn
    // when a new stage is not handled.
    return "";
}

std::string Solution(const ExerciseTask& task, Stage stage)
{
    // Worked out afresh from the task's bytes, so the answer follows the task's charset.
    const StageItems texts = RunStages(task.bytes, true);
    switch (stage) {
    case Stage::Values:
        return Joined(texts.values);
    case Stage::HexCodes:
        return Joined(texts.hexCodes);
    case Stage::Bits:
        return Joined(texts.bytes);
    case Stage::SixBitGroups:
        return Joined(texts.groups);
    case Stage::Base64:
        return texts.code;
    case Stage::Text:
        // The word itself and not its bytes, which may be Windows-1252 while answers are UTF-8.
        return task.word;
    }
    return {};
}
