// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Exercise.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The exercises as a learner does them: one task at a time, a field per
// stage, checked one by one. Each operation leaves the view and returns
// where the focus goes and what a screen reader says; the desktop window and
// the page show this one session.

enum class Tone { Neutral, Right, Wrong };

struct AnswerFieldView {
    Stage stage;
    std::string name;    // "Hex-Codes"; the field's accessible name
    std::string label;   // "Hex-Codes:", "Hex-Codes: ✓" once solved
    bool solved = false; // then read only
};

struct ExerciseView {
    Direction direction = Direction::Encode;
    Charset charset = Charset::Windows1252;
    int number = 1;
    std::string heading; // the task, also every field's description
    std::vector<AnswerFieldView> fields;
    std::uint64_t fieldsVersion = 0; // grows with every new set of fields
    std::string feedback;
    Tone tone = Tone::Neutral;
    std::string solvedCount;
};

struct ExerciseOutcome {
    // The field that takes the focus; only if the focus was in a field when
    // the fields were made anew (the new task keeps the learner where they were).
    struct Focus {
        Stage field;
        bool onlyFromAField = false;
    };
    std::optional<Focus> focus;
    // An answer written into a field: a solution shown.
    std::optional<std::string> filled;
    std::optional<Stage> filledField;
    // What a screen reader says, on the field named (or, if none, the control with the focus).
    std::optional<std::string> spoken;
    std::optional<Stage> spokenOn;
};

// A learner's progress, which the page keeps over a reload.
struct ExerciseProgress {
    Direction direction = Direction::Encode;
    Charset charset = Charset::Windows1252;
    int number = 1;
    int solved = 0;
};

class ExerciseSession {
public:
    ExerciseSession();

    ExerciseProgress Progress() const;
    // Back where a learner was: the choices and the count (held to what there is), a task's fields anew.
    ExerciseOutcome Resume(const ExerciseProgress& progress);
    // From the start: the first task, nothing solved.
    ExerciseOutcome StartAfresh();

    const ExerciseView& View() const { return view_; }
    const ExerciseTask& Task() const { return task_; }
    int SolvedByLearner() const { return solvedByLearner_; }

    // The choices: each shows its task anew, said on the control that changed it.
    ExerciseOutcome ChooseDirection(Direction direction);
    ExerciseOutcome ChooseCharset(Charset charset);
    // A number outside the tasks is held to the first or the last.
    ExerciseOutcome ChooseTask(int number);

    // The learner is in a field: "Prüfen" checks it.
    void EnterField(Stage stage) { lastField_ = stage; }
    // The field "Prüfen" checks: the one the learner was last in, else the first open one.
    std::optional<Stage> FieldToCheck() const;
    ExerciseOutcome Check(Stage stage, std::string_view answer);
    ExerciseOutcome ShowSolution();
    ExerciseOutcome NewTask();
    // Alt+R: the last feedback again, or the task.
    ExerciseOutcome RepeatFeedback() const;
    // The window or section opened: the focus in the first open field.
    ExerciseOutcome Open() const;

private:
    struct FieldState {
        bool solved = false;
        int wrongTries = 0;
    };

    ExerciseOutcome ShowTask(int number);
    void Tell(std::string feedback, Tone tone);
    void MarkSolved(std::size_t field);
    std::optional<std::size_t> FirstOpen() const;
    std::optional<std::size_t> IndexOf(Stage stage) const;

    ExerciseView view_;
    ExerciseTask task_;
    std::vector<FieldState> states_;
    std::optional<Stage> lastField_;
    int solvedByLearner_ = 0;
};

// A class set: how many sheets a teacher may ask for, and what is said once made.
inline constexpr int kDefaultLearners = 30;
inline constexpr int kMostLearners = 40;
// A number typed in, held to 1 … kMostLearners; kDefaultLearners for what is no number.
int LearnersWithin(double asked);
std::string ClassSetPrintSpeech(int sheets);
std::string LinkCopiedSpeech();
