// SPDX-License-Identifier: GPL-3.0-or-later
// What the native core says about the exercises, one JSON object a line, for
// the page's test to ask the WebAssembly core the same and compare: every
// task's heading and every stage's solution in both directions and both
// character sets, and for the first and the last tasks the feedback on a
// table of answers: right, empty, each slip a learner makes, cut, too long.
#include "Exercise.h"
#include "ExerciseStages.h"
#include "Stages.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Json(std::string_view text)
{
    std::string quoted = "\"";
    for (const char character : text) {
        if (character == '"' || character == '\\') {
            quoted += '\\';
            quoted += character;
        } else if (static_cast<unsigned char>(character) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", character);
            quoted += escaped;
        } else {
            quoted += character;
        }
    }
    return quoted + "\"";
}

std::string Reversed(const std::vector<std::string>& items)
{
    std::vector<std::string> reversed;
    for (const std::string& item : items)
        reversed.emplace_back(item.rbegin(), item.rend());
    return Joined(reversed);
}

// ASCII's letters in the other case.
std::string SwappedCase(std::string text)
{
    for (char& character : text) {
        if ((character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z'))
            character = static_cast<char>(character ^ 0x20);
    }
    return text;
}

// Answers to a stage: the right one and the slips a class makes, as the core tests name them.
std::vector<std::string> AnswersTo(const ExerciseTask& task, Stage stage)
{
    const StageItems items = RunStages(task.bytes, true);
    const std::string solution = Solution(task, stage);
    // Cut and changed at whole characters: what a learner types is UTF-8.
    const auto characterEnd = [&solution](std::size_t at) {
        while (at < solution.size() && (static_cast<unsigned char>(solution[at]) & 0xC0) == 0x80)
            ++at;
        return at;
    };
    std::vector<std::string> answers = {solution, "", solution.substr(0, characterEnd(solution.size() / 2)),
                                        solution + "0", "X" + solution.substr(characterEnd(1))};
    std::string withoutBlanks = solution;
    std::erase(withoutBlanks, ' ');
    answers.push_back(withoutBlanks);
    std::vector<std::string> decimal, sevenBits, shifted;
    for (const char byte : task.bytes)
        decimal.push_back(std::to_string(static_cast<unsigned char>(byte)));
    for (const std::string& bits : items.bytes)
        sevenBits.push_back(bits[0] == '0' ? bits.substr(1) : bits);
    for (const std::string& value : items.values)
        shifted.push_back(std::to_string(std::stoul(value) + 1));
    std::vector<std::string> shortGroups, paddedInFront = items.groups;
    for (const std::string& group : items.groups)
        shortGroups.push_back(group.substr(std::min(group.find('1'), group.size() - 1)));
    paddedInFront.back() = std::string(items.paddingBits, '0')
        + paddedInFront.back().substr(0, paddedInFront.back().size() - items.paddingBits);
    answers.insert(answers.end(),
                   {Joined(decimal), Joined(sevenBits), Reversed(items.bytes), Joined(items.bytes), Joined(shifted),
                    Joined(items.values) + " 0 0", Joined(items.groups) + " 000000", Joined(items.bytes) + " 0000",
                    Joined(items.hexCodes) + " 00", items.code.substr(0, items.groups.size()), items.code + "=",
                    SwappedCase(solution), Joined(shortGroups), Reversed(items.groups), Joined(paddedInFront)});
    return answers;
}

} // namespace

int main()
{
    for (const Charset charset : {Charset::Windows1252, Charset::Utf8}) {
        for (const Direction direction : {Direction::Encode, Direction::Decode}) {
            for (int number = 1; number <= ExerciseTaskCount(); ++number) {
                const ExerciseTask task = ExerciseTaskNumbered(number, direction, charset);
                const bool everyAnswer = number <= 12 || number > ExerciseTaskCount() - 6;
                for (const Stage stage : StagesOf(direction)) {
                    const std::vector<std::string> answers
                        = everyAnswer ? AnswersTo(task, stage) : std::vector<std::string>{};
                    std::printf("{\"number\":%d,\"charset\":%d,\"direction\":%d,\"stage\":%d,\"heading\":%s,"
                                "\"solution\":%s,\"answers\":[",
                                number, static_cast<int>(charset), static_cast<int>(direction), static_cast<int>(stage),
                                Json(TaskHeading(task, direction)).c_str(), Json(Solution(task, stage)).c_str());
                    for (std::size_t index = 0; index < answers.size(); ++index) {
                        for (const int tries : {0, 1}) {
                            const StageCheck check = CheckStage(task, direction, stage, answers[index], tries);
                            std::printf("%s{\"answer\":%s,\"tries\":%d,\"right\":%s,\"answered\":%s,\"feedback\":%s}",
                                        index == 0 && tries == 0 ? "" : ",", Json(answers[index]).c_str(), tries,
                                        check.right ? "true" : "false", check.answered ? "true" : "false",
                                        Json(check.feedback).c_str());
                        }
                    }
                    std::printf("]}\n");
                }
            }
        }
    }
    return 0;
}
