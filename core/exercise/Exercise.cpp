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

using WordsOfACase = std::vector<std::pair<std::string, std::string>>; // (bytes, word)
using WordsByMarks = std::array<WordsOfACase, 3>;                      // by how many "=" their code ends in

// The words of each padding case by length (in Windows-1252 bytes), then by their bytes.
const WordsByMarks& WordsInOrder()
{
    static const WordsByMarks byMarks = [] {
        WordsByMarks words;
        for (const char* word : ExerciseWords()) {
            std::string bytes = Windows1252Of(word);
            words[MarksFor(bytes.size())].emplace_back(std::move(bytes), word);
        }
        for (WordsOfACase& ofACase : words)
            std::sort(ofACase.begin(), ofACase.end(), [](const auto& a, const auto& b) {
                return a.first.size() != b.first.size() ? a.first.size() < b.first.size() : a.first < b.first;
            });
        return words;
    }();
    return byMarks;
}

// The words of each length taken from half-way through their order on, the
// first half after the second: every word of a length with another beside it
// moves, so that decoding meets other words than encoding at each place.
WordsOfACase TurnedHalfWay(const WordsOfACase& words)
{
    WordsOfACase turned;
    for (auto length = words.begin(); length != words.end();) {
        const auto end = std::find_if(length, words.end(),
                                      [&](const auto& word) { return word.first.size() != length->first.size(); });
        const auto middle = length + (end - length + 1) / 2;
        turned.insert(turned.end(), middle, end);
        turned.insert(turned.end(), length, middle);
        length = end;
    }
    return turned;
}

// The padding cases taking turns in the order given (of how many "=" they
// end in), a word of each per turn while it has words.
std::vector<std::string> TakingTurns(const WordsByMarks& byMarks, std::array<std::size_t, 3> turns)
{
    std::vector<std::string> order;
    for (std::size_t index = 0; order.size() < ExerciseWords().size(); ++index) {
        for (const std::size_t marks : turns) {
            if (index < byMarks[marks].size())
                order.push_back(byMarks[marks][index].second);
        }
    }
    return order;
}

// The words in the order of the tasks (Exercise.h). Decoding starts its turns
// a case earlier, so that while two cases or more are left a number has
// another case in each direction, and takes each length's words half-way
// turned: so the last tasks differ too, where only the longest "==" words are
// left, and the first tasks decoded are not those just encoded.
const std::vector<std::string>& WordsInTaskOrder(Direction direction)
{
    static const std::vector<std::string> encoding = TakingTurns(WordsInOrder(), {0, 1, 2});
    static const std::vector<std::string> decoding = [] {
        WordsByMarks turned;
        for (std::size_t marks = 0; marks < turned.size(); ++marks)
            turned[marks] = TurnedHalfWay(WordsInOrder()[marks]);
        return TakingTurns(turned, {2, 0, 1});
    }();
    return direction == Direction::Encode ? encoding : decoding;
}

} // namespace

int ExerciseTaskCount()
{
    return static_cast<int>(ExerciseWords().size());
}

ExerciseTask ExerciseTaskNumbered(int number, Direction direction, Charset charset)
{
    if (number < 1 || number > ExerciseTaskCount())
        throw std::out_of_range("no exercise task of that number");
    ExerciseTask task;
    task.number = number;
    task.word = WordsInTaskOrder(direction)[static_cast<std::size_t>(number - 1)];
    task.charset = charset;
    task.bytes = charset == Charset::Utf8 ? task.word : Windows1252Of(task.word);
    task.code = RunStages(task.bytes, true).code;
    return task;
}

ExerciseTask ExerciseTaskNumbered(int number, Charset charset)
{
    return ExerciseTaskNumbered(number, Direction::Encode, charset);
}

std::vector<ExerciseTask> ClassSetTasks(int first, int learners, Direction direction, Charset charset)
{
    if (learners > ExerciseTaskCount())
        throw std::out_of_range("more learners than tasks");
    std::vector<ExerciseTask> tasks;
    for (int learner = 0; learner < learners; ++learner)
        tasks.push_back(ExerciseTaskNumbered((first - 1 + learner) % ExerciseTaskCount() + 1, direction, charset));
    return tasks;
}

std::vector<ExerciseTask> ClassSetTasks(int first, int learners, Charset charset)
{
    return ClassSetTasks(first, learners, Direction::Encode, charset);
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
    static const std::vector<Stage> encoding = {Stage::HexCodes, Stage::Bits, Stage::SixBitGroups, Stage::Base64};
    static const std::vector<Stage> decoding
        = {Stage::Values, Stage::SixBitGroups, Stage::Bits, Stage::HexCodes, Stage::Text};
    return direction == Direction::Encode ? encoding : decoding;
}

const char* StageName(Stage stage)
{
    switch (stage) {
    case Stage::Values: return "Werte";
    case Stage::HexCodes: return "Hex-Codes";
    case Stage::Bits: return "Bits";
    case Stage::SixBitGroups: return "6-Bit-Gruppen";
    case Stage::Base64: return "Base64";
    case Stage::Text: return "Text";
    }
    return "";
}

std::string Solution(const ExerciseTask& task, Stage stage)
{
    const StageItems texts = RunStages(task.bytes, true);
    switch (stage) {
    case Stage::Values: return Joined(texts.values);
    case Stage::HexCodes: return Joined(texts.hexCodes);
    case Stage::Bits: return Joined(texts.bytes);
    case Stage::SixBitGroups: return Joined(texts.groups);
    case Stage::Base64: return texts.code;
    case Stage::Text: return task.word;
    }
    return {};
}
