// SPDX-License-Identifier: GPL-3.0-or-later
// The exercises as the page calls them: the session a learner goes through,
// and the tasks, solutions and checks one by one (which the page's test holds
// to the desktop's core).
#include "ExerciseSession.h"
#include "Names.h"
#include "TaskLink.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

using emscripten::val;

namespace {

// Carries one ExerciseSession to the page's script and offers functions beside it that need no
// session: tasks, solutions, checks and links. Choices arrive as names, which ValueNamed turns
// into the core's values, throwing on an unknown one; NameOf turns them back on the way out. Most
// session operations pass their result through Outcome, which adds the view as it stands after the
// operation, so the page can redraw from a single answer. Progress and Resume form a pair: what
// the first returns, the second accepts, in whole or in part.
constexpr const char* kToneNames[] = {"Neutral", "Right", "Wrong"};

val ExerciseViewObject(const ExerciseView& view)
{
    val fields = val::array();
    for (const AnswerFieldView& field : view.fields) {
        val item = val::object();
        // The same name the page hands back to EnterField and Check to mean this field.
        item.set("stage", NameOf(kStageNames, field.stage));
        item.set("name", field.name);
        item.set("label", field.label);
        item.set("solved", field.solved);
        fields.call<void>("push", item);
    }
    val result = val::object();
    result.set("direction", NameOf(kDirectionNames, view.direction));
    result.set("charset", NameOf(kCharsetNames, view.charset));
    result.set("number", view.number);
    result.set("heading", view.heading);
    result.set("fields", fields);
    // A double arrives in the script as a plain number whatever the integer's width, and whole
    // numbers stay exact up to 2^53.
    result.set("fieldsVersion", static_cast<double>(view.fieldsVersion));
    result.set("feedback", view.feedback);
    // The tone's numeric value is the index here, with no search as in the name tables: value 1
    // gives "Right". The names must therefore stand in the enum's order, and a new tone needs its
    // entry in kToneNames.
    result.set("tone", std::string(kToneNames[static_cast<int>(view.tone)]));
    result.set("solvedCount", view.solvedCount);
    return result;
}

// An absent stage is an ordinary answer and becomes null, so the page has to test for null before
// it uses the name.
val StageOrNull(const std::optional<Stage>& stage)
{
    return stage ? val(NameOf(kStageNames, *stage)) : val::null();
}

// Each object made by the script holds a session of its own. As with other embind classes, the
// script has to call delete() on it to free the session.
class Exercises {
public:
    val View() const { return ExerciseViewObject(session_.View()); }
    val ChooseDirection(const std::string& name)
    {
        // The name is converted before the session is called, so an unknown name throws and leaves
        // the session as it was.
        return Outcome(session_.ChooseDirection(ValueNamed(kDirectionNames, name)));
    }
    val ChooseCharset(const std::string& name)
    {
        return Outcome(session_.ChooseCharset(ValueNamed(kCharsetNames, name)));
    }
    val ChooseTask(int number) { return Outcome(session_.ChooseTask(number)); }
    // Returns neither outcome nor view, unlike the choices above.
    void EnterField(const std::string& stage) { session_.EnterField(ValueNamed(kStageNames, stage)); }
    val FieldToCheck() const { return StageOrNull(session_.FieldToCheck()); }
    val Check(const std::string& stage, const std::string& answer)
    {
        return Outcome(session_.Check(ValueNamed(kStageNames, stage), answer));
    }
    val ShowSolution() { return Outcome(session_.ShowSolution()); }
    val NewTask() { return Outcome(session_.NewTask()); }
    // This and Open call const methods of the session, so they answer from its present state, yet
    // give a full outcome like the operations that change it.
    val RepeatFeedback() const { return Outcome(session_.RepeatFeedback()); }
    val Open() const { return Outcome(session_.Open()); }
    val StartAfresh() { return Outcome(session_.StartAfresh()); }

    val Progress() const
    {
        // The four keys set below are the ones Resume reads, so the object can be kept and handed
        // back unchanged.
        const ExerciseProgress progress = session_.Progress();
        val result = val::object();
        result.set("direction", NameOf(kDirectionNames, progress.direction));
        result.set("charset", NameOf(kCharsetNames, progress.charset));
        result.set("number", progress.number);
        result.set("solved", progress.solved);
        return result;
    }

    // What the page kept or a link names; what is missing or unknown stays as it is.
    val Resume(const val& kept)
    {
        // Starting from the present progress is what keeps every value that the kept object does
        // not replace.
        ExerciseProgress progress = session_.Progress();
        // Anything but a string, a missing key included, reads as an empty text, which equals no
        // name in the tables and so changes nothing.
        const auto text
            = [&kept](const char* key) { return kept[key].isString() ? kept[key].as<std::string>() : std::string(); };
        // The table is searched here because ValueNamed would throw on an unknown name: a
        // direction "Sideways" matches neither entry, and the present direction stays.
        for (const auto& [direction, name] : kDirectionNames) {
            if (text("direction") == name)
                progress.direction = direction;
        }
        for (const auto& [charset, name] : kCharsetNames) {
            if (text("charset") == name)
                progress.charset = charset;
        }
        // Only a real number counts: a kept text "3" is passed over and the present task number
        // stays.
        if (kept["number"].isNumber())
            progress.number = kept["number"].as<int>();
        if (kept["solved"].isNumber())
            progress.solved = kept["solved"].as<int>();
        // All the values go to the session in one call, so the page gets one outcome instead of
        // one for each choice.
        return Outcome(session_.Resume(progress));
    }

private:
    // The callers run the operation in the argument, so it is finished before the body starts.
    // That order is what makes View() below show the new state.
    val Outcome(const ExerciseOutcome& outcome) const
    {
        val result = val::object();
        // Every key is set in either case, with null for what is absent, so the page can test for
        // null alone.
        if (outcome.focus) {
            val focus = val::object();
            focus.set("field", NameOf(kStageNames, outcome.focus->field));
            focus.set("onlyFromAField", outcome.focus->onlyFromAField);
            result.set("focus", focus);
        } else {
            result.set("focus", val::null());
        }
        // The test is for presence, not content: an empty text that is present crosses as an empty
        // string, not as null.
        result.set("filled", outcome.filled ? val(*outcome.filled) : val::null());
        result.set("filledField", StageOrNull(outcome.filledField));
        result.set("spoken", outcome.spoken ? val(*outcome.spoken) : val::null());
        result.set("spokenOn", StageOrNull(outcome.spokenOn));
        result.set("view", View());
        return result;
    }

    ExerciseSession session_;
};

// Both choices are strings, so swapping them compiles. The mistake shows only at run time, when
// ValueNamed throws because the two tables share no name. Note that ExerciseTaskNumbered takes the
// direction first.
ExerciseTask Task(int number, const std::string& charset, const std::string& direction)
{
    return ExerciseTaskNumbered(number, ValueNamed(kDirectionNames, direction), ValueNamed(kCharsetNames, charset));
}

val TaskOf(int number, const std::string& charset, const std::string& direction)
{
    const ExerciseTask task = Task(number, charset, direction);
    // The direction is needed twice: Task used it to find the task, and the heading and sentence
    // are worded by it.
    const Direction way = ValueNamed(kDirectionNames, direction);
    val result = val::object();
    result.set("number", number);
    result.set("word", task.word);
    result.set("code", task.code);
    result.set("heading", TaskHeading(task, way));
    result.set("sentence", TaskSentence(task, way));
    return result;
}

// The direction only helps to find the task; the solution itself is worked out from the task and
// the stage.
std::string SolutionOf(int number, const std::string& charset, const std::string& direction, const std::string& stage)
{
    return Solution(Task(number, charset, direction), ValueNamed(kStageNames, stage));
}

// No session counts the tries here, so the caller says how many wrong ones came before.
val Check(int number, const std::string& charset, const std::string& direction, const std::string& stage,
          const std::string& answer, int wrongTriesBefore)
{
    const StageCheck check = CheckStage(Task(number, charset, direction), ValueNamed(kDirectionNames, direction),
                                        ValueNamed(kStageNames, stage), answer, wrongTriesBefore);
    val result = val::object();
    result.set("right", check.right);
    result.set("answered", check.answered);
    result.set("feedback", check.feedback);
    return result;
}

// A link's values read: by name, as the page's session takes them.
val ReadLink(const std::string& number, const std::string& direction, const std::string& charset)
{
    // The three values are judged apart: one that is absent becomes null without discarding the
    // others.
    const TaskLink link = ReadTaskLink(number, direction, charset);
    val result = val::object();
    result.set("number", link.number ? val(*link.number) : val::null());
    result.set("direction", link.direction ? val(NameOf(kDirectionNames, *link.direction)) : val::null());
    result.set("charset", link.charset ? val(NameOf(kCharsetNames, *link.charset)) : val::null());
    return result;
}

val LinkParameters(int number, const std::string& direction, const std::string& charset)
{
    val parameters = val::array();
    // An array of [key, value] pairs keeps the order in which the core lists the parameters.
    for (const auto& [key, value] :
         TaskLinkParameters(number, ValueNamed(kDirectionNames, direction), ValueNamed(kCharsetNames, charset))) {
        val pair = val::array();
        pair.call<void>("push", key);
        pair.call<void>("push", value);
        parameters.call<void>("push", pair);
    }
    return parameters;
}

val LinkParameterNames()
{
    // The keys are fixed names for the script; the values are the parameter names from the core's
    // constants, so the page need not spell those itself.
    val names = val::object();
    names.set("task", std::string(kTaskParameter));
    names.set("direction", std::string(kDirectionParameter));
    names.set("charset", std::string(kCharsetParameter));
    names.set("text", std::string(kTextParameter));
    return names;
}

} // namespace

EMSCRIPTEN_BINDINGS(exercises)
{
    emscripten::class_<Exercises>("Exercises")
        .constructor<>()
        .function("view", &Exercises::View)
        .function("chooseDirection", &Exercises::ChooseDirection)
        .function("chooseCharset", &Exercises::ChooseCharset)
        .function("chooseTask", &Exercises::ChooseTask)
        .function("enterField", &Exercises::EnterField)
        .function("fieldToCheck", &Exercises::FieldToCheck)
        .function("check", &Exercises::Check)
        .function("showSolution", &Exercises::ShowSolution)
        .function("newTask", &Exercises::NewTask)
        .function("repeatFeedback", &Exercises::RepeatFeedback)
        .function("open", &Exercises::Open)
        .function("startAfresh", &Exercises::StartAfresh)
        .function("progress", &Exercises::Progress)
        .function("resume", &Exercises::Resume);
    // From here on the functions are free-standing and can be called without an Exercises object.
    emscripten::function("readTaskLink", &ReadLink);
    emscripten::function("taskLinkParameters", &LinkParameters);
    emscripten::function("linkParameterNames", &LinkParameterNames);
    emscripten::function("linkCopiedSpeech", &LinkCopiedSpeech);
    emscripten::function("taskCount", &ExerciseTaskCount);
    emscripten::function("task", &TaskOf);
    emscripten::function("solution", &SolutionOf);
    emscripten::function("check", &Check);
}
