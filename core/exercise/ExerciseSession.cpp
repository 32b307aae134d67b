// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExerciseSession.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

std::string SolvedCount(int solved)
{
    return "Gelöste Schritte: " + std::to_string(solved);
}

} // namespace

ExerciseSession::ExerciseSession()
{
    // Direction and charset come from the defaults in view_, and the returned focus is dropped.
    // ShowTask leaves solvedCount alone, so the text for zero is set separately.
    ShowTask(1);
    view_.solvedCount = SolvedCount(0);
}

ExerciseProgress ExerciseSession::Progress() const
{
    return {view_.direction, view_.charset, view_.number, solvedByLearner_};
}

ExerciseOutcome ExerciseSession::Resume(const ExerciseProgress& progress)
{
    // Both choices have to be in view_ before ShowTask runs, because it picks the task, the
    // heading and the stages from them.
    view_.direction = progress.direction;
    view_.charset = progress.charset;
    // A negative count is raised to 0, and the task number below is clamped the same way, so a
    // stored 0 opens task 1.
    solvedByLearner_ = std::max(progress.solved, 0);
    view_.solvedCount = SolvedCount(solvedByLearner_);
    return ShowTask(std::clamp(progress.number, 1, ExerciseTaskCount()));
}

ExerciseOutcome ExerciseSession::StartAfresh()
{
    // A default ExerciseProgress also puts direction and charset back to Encode and Windows-1252,
    // not just the number and the count.
    ExerciseOutcome outcome = Resume(ExerciseProgress{});
    outcome.spoken = "Alles auf Anfang: Aufgabe 1, noch nichts gelöst.";
    return outcome;
}

// Rebuilds everything that belongs to one task. view_.fields and states_ are filled in the same
// loop and share their indexes, so they must only change together. Solved marks and wrong tries
// are lost, while the learner's count stays.
ExerciseOutcome ExerciseSession::ShowTask(int number)
{
    task_ = ExerciseTaskNumbered(number, view_.direction, view_.charset);
    view_.number = number;
    view_.heading = TaskHeading(task_, view_.direction);
    view_.fields.clear();
    states_.clear();
    for (const Stage stage : StagesOf(view_.direction)) {
        const std::string name = StageName(stage);
        view_.fields.push_back({stage, name, name + ":"});
        states_.emplace_back();
    }
    ++view_.fieldsVersion;
    // A stage remembered from the previous fields would otherwise decide what FieldToCheck returns
    // for the new ones.
    lastField_.reset();
    Tell(std::string(), Tone::Neutral);
    ExerciseOutcome outcome;
    // front() relies on StagesOf giving at least one stage for each direction.
    outcome.focus = ExerciseOutcome::Focus{view_.fields.front().stage, true};
    return outcome;
}

ExerciseOutcome ExerciseSession::ChooseDirection(Direction direction)
{
    view_.direction = direction;
    ExerciseOutcome outcome = ShowTask(view_.number);
    outcome.spoken = view_.heading;
    return outcome;
}

ExerciseOutcome ExerciseSession::ChooseCharset(Charset charset)
{
    view_.charset = charset;
    ExerciseOutcome outcome = ShowTask(view_.number);
    outcome.spoken = view_.heading;
    return outcome;
}

ExerciseOutcome ExerciseSession::ChooseTask(int number)
{
    number = std::clamp(number, 1, ExerciseTaskCount());
    // Compared after clamping, so asking for a number past the end while on the last task changes
    // nothing and keeps the fields already solved.
    if (number == view_.number)
        return {};
    ExerciseOutcome outcome = ShowTask(number);
    outcome.spoken = view_.heading;
    return outcome;
}

void ExerciseSession::Tell(std::string feedback, Tone tone)
{
    view_.feedback = std::move(feedback);
    view_.tone = tone;
}

std::optional<std::size_t> ExerciseSession::IndexOf(Stage stage) const
{
    const auto field = std::find_if(view_.fields.begin(), view_.fields.end(),
                                    [stage](const AnswerFieldView& f) { return f.stage == stage; });
    if (field == view_.fields.end())
        return std::nullopt;
    return static_cast<std::size_t>(field - view_.fields.begin());
}

std::optional<std::size_t> ExerciseSession::FirstOpen() const
{
    for (std::size_t field = 0; field < states_.size(); ++field) {
        if (!states_[field].solved)
            return field;
    }
    return std::nullopt;
}

// Sets the flag in both places: FirstOpen and Check read states_, the display reads view_. The
// count is left to the caller, since only Check raises it.
void ExerciseSession::MarkSolved(std::size_t field)
{
    states_[field].solved = true;
    view_.fields[field].solved = true;
    view_.fields[field].label = view_.fields[field].name + ": ✓";
}

std::optional<Stage> ExerciseSession::FieldToCheck() const
{
    // EnterField stores a stage unchecked, so one that has no field in the current direction falls
    // through to the first open field.
    if (lastField_ && IndexOf(*lastField_))
        return lastField_;
    if (const std::optional<std::size_t> open = FirstOpen())
        return view_.fields[*open].stage;
    return std::nullopt;
}

ExerciseOutcome ExerciseSession::Check(Stage stage, std::string_view answer)
{
    const std::optional<std::size_t> field = IndexOf(stage);
    // An empty outcome for a solved field keeps a repeated check from counting the same step
    // twice.
    if (!field || states_[*field].solved)
        return {};
    FieldState& state = states_[*field];
    // wrongTries holds the earlier failures only: the first wrong answer is checked with 0, the
    // second with 1.
    const StageCheck check = CheckStage(task_, view_.direction, stage, answer, state.wrongTries);
    ExerciseOutcome outcome;
    if (!check.right) {
        // A check without an answer gets feedback but does not count as a try.
        if (check.answered)
            ++state.wrongTries;
        Tell(check.feedback, Tone::Wrong);
        // Back from "Prüfen", to mend the answer.
        outcome.focus = ExerciseOutcome::Focus{stage};
        outcome.spoken = view_.feedback;
        outcome.spokenOn = stage;
        return outcome;
    }
    ++solvedByLearner_;
    view_.solvedCount = SolvedCount(solvedByLearner_);
    MarkSolved(*field);
    // Has to follow MarkSolved, or it could return the field just solved. The search starts at the
    // top, so solving the third field while the first is open leads back to the first.
    const std::optional<std::size_t> next = FirstOpen();
    Tell(next ? "Richtig." : "Richtig. Die Aufgabe ist gelöst.", Tone::Right);
    if (next)
        outcome.focus = ExerciseOutcome::Focus{view_.fields[*next].stage};
    outcome.spoken = view_.feedback;
    outcome.spokenOn = next ? view_.fields[*next].stage : stage;
    return outcome;
}

// Fills the first open field, whichever one the learner was in, and leaves solvedByLearner_
// unchanged.
ExerciseOutcome ExerciseSession::ShowSolution()
{
    ExerciseOutcome outcome;
    const std::optional<std::size_t> field = FirstOpen();
    if (!field) {
        Tell("Alle Schritte sind schon gelöst. „Neue Aufgabe“ zeigt die nächste.", Tone::Neutral);
        outcome.spoken = view_.feedback;
        return outcome;
    }
    const Stage stage = view_.fields[*field].stage;
    outcome.filled = Solution(task_, stage);
    outcome.filledField = stage;
    MarkSolved(*field);
    Tell("Die Lösung für „" + view_.fields[*field].name + "“ steht jetzt im Feld.", Tone::Neutral);
    if (const std::optional<std::size_t> next = FirstOpen()) {
        outcome.focus = ExerciseOutcome::Focus{view_.fields[*next].stage};
        outcome.spokenOn = view_.fields[*next].stage;
    }
    outcome.spoken = view_.feedback;
    return outcome;
}

ExerciseOutcome ExerciseSession::NewTask()
{
    // Wraps from the last task to the first: with 10 tasks, 9 gives 10 and 10 gives 1.
    ExerciseOutcome outcome = ShowTask(view_.number % ExerciseTaskCount() + 1);
    // A new field: a screen reader says its name and, as its description, the task.
    outcome.focus->onlyFromAField = false;
    return outcome;
}

ExerciseOutcome ExerciseSession::RepeatFeedback() const
{
    ExerciseOutcome outcome;
    // Feedback is empty from ShowTask until the first check or solution, so the heading is spoken
    // in that time.
    outcome.spoken = view_.feedback.empty() ? view_.heading : view_.feedback;
    return outcome;
}

ExerciseOutcome ExerciseSession::Open() const
{
    ExerciseOutcome outcome;
    if (const std::optional<std::size_t> open = FirstOpen())
        outcome.focus = ExerciseOutcome::Focus{view_.fields[*open].stage};
    return outcome;
}

int LearnersWithin(double asked)
{
    // NaN would pass through floor and clamp, and converting it to int is undefined.
    if (std::isnan(asked))
        return kDefaultLearners;
    // Clamping while still a double keeps huge values and infinity within int: 12.9 gives 12, 0.4
    // gives 1, 1e12 gives 40.
    return static_cast<int>(std::clamp(std::floor(asked), 1.0, static_cast<double>(kMostLearners)));
}

std::string LinkCopiedSpeech()
{
    return "Der Link ist kopiert.";
}

std::string ClassSetPrintSpeech(int sheets)
{
    return "Klassensatz mit " + std::to_string(sheets) + " Blättern zum Drucken bereit.";
}
