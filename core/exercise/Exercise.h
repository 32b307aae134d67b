// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Charset.h"
#include "Stage.h"

#include <string>
#include <string_view>
#include <vector>

// Practice: the learner does every stage by hand, encoding a word into
// Base64 or decoding a Base64 code back into its word, and is told after each
// stage whether it is right and, if not, which slip it looks like. Texts
// here are UTF-8: the word as the learner reads it, answers as typed.

enum class Direction { Encode, Decode };

// One task: a word, its bytes in a character set and its Base64 code.
struct ExerciseTask {
    int number = 0;   // from 1; the same number is the same word everywhere, in each direction
    std::string word; // UTF-8
    Charset charset = Charset::Windows1252;
    std::string bytes; // the word's bytes in the charset
    std::string code;  // Base64, with its "=" marks
};

// The tasks are numbered 1 to ExerciseTaskCount() in each direction: short
// words first, and the three padding cases taking turns, so that each comes
// within the first three tasks. Encoding takes no "=" first, then "=", then
// "=="; decoding "==" first, then none, then "=", and the words of each
// length from half-way through their order on, so that no decoding task is
// the encoding task of its number undone (the order Exercise.cpp makes and
// the core tests pin).
int ExerciseTaskCount();
ExerciseTask ExerciseTaskNumbered(int number, Direction direction, Charset charset);
// The tasks of a class set, one per learner, all different: from first on,
// after the last task the first again.
std::vector<ExerciseTask> ClassSetTasks(int first, int learners, Direction direction, Charset charset);
// The same when encoding.
ExerciseTask ExerciseTaskNumbered(int number, Charset charset);
std::vector<ExerciseTask> ClassSetTasks(int first, int learners, Charset charset);

// "Kodiere „Kuh“ in Base64." or "Dekodiere „S3Vo“."
std::string TaskSentence(const ExerciseTask& task, Direction direction);
// "Aufgabe 7: Kodiere „Kuh“ in Base64."
std::string TaskHeading(const ExerciseTask& task, Direction direction);
// The stages of a direction in the order a learner does them.
const std::vector<Stage>& StagesOf(Direction direction);
// "Hex-Codes", "Bits", "6-Bit-Gruppen", "Base64", "Werte", "Text".
const char* StageName(Stage stage);
// A stage's answer as the program writes it: groups with a blank between them.
std::string Solution(const ExerciseTask& task, Stage stage);

struct StageCheck {
    bool right = false;
    bool answered = true; // false for an empty answer, which is no try
    std::string feedback; // one or two German sentences
};
// Checks a learner's answer to a stage. Blanks between groups are optional
// and hex digits may be lower case; anything else must be exact. A wrong
// answer is told which slip it looks like and where; one that looks like no
// known slip, the first wrong place, and from the second wrong try
// (wrongTriesBefore > 0) what was expected there.
StageCheck CheckStage(const ExerciseTask& task, Direction direction, Stage stage, std::string_view answer,
                      int wrongTriesBefore);
