// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise session alone: tries, the solved count, shown solutions, the
// task number held to the tasks, and where the focus goes.
#include "ExerciseSession.h"
#include "TaskLink.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Plays a learner's calls on an ExerciseSession and reads the result in two places: the
// ExerciseOutcome a call returns, which says what is spoken, filled in or focused, and View, which
// holds what is on display afterwards. A fresh session starts at task 1, encoding, and the tests
// build on that, so the order of calls within a test matters. Other tests cover plain functions:
// LearnersWithin holds a number to its range, and ReadTaskLink and TaskLinkParameters turn link
// texts into a task choice and back.
TEST(ExerciseSessionTest, OnlyAnsweredTriesCountAndTheSecondWrongTryNamesWhatWasExpected)
{
    ExerciseSession session;
    const ExerciseTask task = session.Task();
    const ExerciseOutcome empty = session.Check(Stage::HexCodes, "");
    EXPECT_EQ(empty.spoken, CheckStage(task, Direction::Encode, Stage::HexCodes, "", 0).feedback);
    // The empty answer above is no try, so this one is checked with 0 tries before it and the next
    // with 1.
    session.Check(Stage::HexCodes, "00");
    const ExerciseOutcome second = session.Check(Stage::HexCodes, "00");
    EXPECT_EQ(session.View().feedback, CheckStage(task, Direction::Encode, Stage::HexCodes, "00", 1).feedback);
    // The two texts have to differ, or the line before would also pass for a session that ignores
    // the number of tries.
    EXPECT_NE(session.View().feedback, CheckStage(task, Direction::Encode, Stage::HexCodes, "00", 0).feedback);
    EXPECT_EQ(session.View().tone, Tone::Wrong);
    ASSERT_TRUE(second.focus);
    EXPECT_EQ(second.focus->field, Stage::HexCodes);
    EXPECT_EQ(second.spokenOn, Stage::HexCodes);
}

TEST(ExerciseSessionTest, ARightAnswerCountsMarksTheFieldAndMovesOn)
{
    ExerciseSession session;
    const ExerciseOutcome right = session.Check(Stage::HexCodes, Solution(session.Task(), Stage::HexCodes));
    EXPECT_EQ(session.View().feedback, "Richtig.");
    EXPECT_EQ(session.View().solvedCount, "Gelöste Schritte: 1");
    EXPECT_EQ(session.View().fields.front().label, "Hex-Codes: ✓");
    EXPECT_TRUE(session.View().fields.front().solved);
    ASSERT_TRUE(right.focus);
    // HexCodes is solved, so the focus goes to Bits, the next stage when encoding.
    EXPECT_EQ(right.focus->field, Stage::Bits);
    // A solved field is checked no more.
    EXPECT_FALSE(session.Check(Stage::HexCodes, "falsch").spoken);
}

TEST(ExerciseSessionTest, ShownSolutionsDoNotCountAndTheLastOneSaysAllIsSolved)
{
    ExerciseSession session;
    for (std::size_t field = 0; field < session.View().fields.size(); ++field) {
        // The stage is read before the call, because ShowSolution fills the first open field and
        // the next round finds the one after it.
        const Stage stage = session.View().fields[field].stage;
        const ExerciseOutcome shown = session.ShowSolution();
        EXPECT_EQ(shown.filledField, stage);
        EXPECT_EQ(shown.filled, Solution(session.Task(), stage));
    }
    EXPECT_EQ(session.View().solvedCount, "Gelöste Schritte: 0");
    // One call more than there are fields: nothing is left to fill, and the feedback has to say
    // so.
    session.ShowSolution();
    EXPECT_EQ(session.View().feedback, "Alle Schritte sind schon gelöst. „Neue Aufgabe“ zeigt die nächste.");
}

TEST(ExerciseSessionTest, TheTaskNumberIsHeldToTheTasksOnBothSides)
{
    ExerciseSession session;
    EXPECT_FALSE(session.ChooseTask(0).spoken); // held to 1, the task on display
    session.ChooseTask(ExerciseTaskCount() + 1);
    EXPECT_EQ(session.View().number, ExerciseTaskCount());
    session.ChooseTask(ExerciseTaskCount());
    EXPECT_EQ(session.View().number, ExerciseTaskCount());
    // After the last task the first again.
    session.NewTask();
    EXPECT_EQ(session.View().number, 1);
}

TEST(ExerciseSessionTest, PrüfenChecksTheFieldLastEnteredElseTheFirstOpenOne)
{
    ExerciseSession session;
    EXPECT_EQ(session.FieldToCheck(), Stage::HexCodes);
    // HexCodes is still open at this point, so the check below shows that the field entered wins
    // over the first open one.
    session.EnterField(Stage::SixBitGroups);
    EXPECT_EQ(session.FieldToCheck(), Stage::SixBitGroups);
    // A new direction has fields of its own: the one entered is gone.
    session.ChooseDirection(Direction::Decode);
    EXPECT_EQ(session.FieldToCheck(), Stage::Values);
    EXPECT_EQ(session.View().heading, TaskHeading(session.Task(), Direction::Decode));
}

TEST(ExerciseSessionTest, ANewTaskTakesTheFocusAChangedChoiceOnlyFromAField)
{
    ExerciseSession session;
    const ExerciseOutcome changed = session.ChooseCharset(Charset::Utf8);
    ASSERT_TRUE(changed.focus);
    // A changed charset moves the focus only when it was in a field, and speaks the new heading;
    // NewTask below moves it regardless and speaks nothing.
    EXPECT_TRUE(changed.focus->onlyFromAField);
    EXPECT_EQ(changed.spoken, session.View().heading);
    const ExerciseOutcome next = session.NewTask();
    ASSERT_TRUE(next.focus);
    EXPECT_FALSE(next.focus->onlyFromAField);
    EXPECT_FALSE(next.spoken);
}

TEST(ExerciseSessionTest, AltRSaysTheFeedbackOrTheTask)
{
    ExerciseSession session;
    EXPECT_EQ(session.RepeatFeedback().spoken, session.View().heading);
    session.Check(Stage::HexCodes, "00");
    EXPECT_EQ(session.RepeatFeedback().spoken, session.View().feedback);
}

TEST(ExerciseSessionTest, TheLearnersOfAClassSetAreHeldToTheSheetsThereMayBe)
{
    // NaN compares false with every bound, so clamping alone would not settle it; the default is
    // expected instead.
    EXPECT_EQ(LearnersWithin(std::nan("")), kDefaultLearners);
    EXPECT_EQ(LearnersWithin(0), 1);
    EXPECT_EQ(LearnersWithin(1), 1);
    EXPECT_EQ(LearnersWithin(kMostLearners), kMostLearners);
    EXPECT_EQ(LearnersWithin(kMostLearners + 1), kMostLearners);
    // A fraction is cut, not rounded: 2.7 gives 2, not 3.
    EXPECT_EQ(LearnersWithin(2.7), 2);
}

} // namespace

namespace {

TEST(ExerciseSessionTest, ALearnerResumesWhereTheyWereAndStartsAfreshAtTheFirstTask)
{
    ExerciseSession session;
    session.Resume({Direction::Decode, Charset::Utf8, 7, 12});
    EXPECT_EQ(session.View().number, 7);
    EXPECT_EQ(session.View().heading,
              TaskHeading(ExerciseTaskNumbered(7, Direction::Decode, Charset::Utf8), Direction::Decode));
    EXPECT_EQ(session.View().solvedCount, "Gelöste Schritte: 12");
    EXPECT_EQ(session.Progress().solved, 12);
    // Progress handed in may be out of range: a number five past the last task is held to the
    // last, and -3 solved steps become 0.
    session.Resume({Direction::Encode, Charset::Windows1252, ExerciseTaskCount() + 5, -3});
    EXPECT_EQ(session.View().number, ExerciseTaskCount());
    EXPECT_EQ(session.Progress().solved, 0);
    const ExerciseOutcome afresh = session.StartAfresh();
    EXPECT_EQ(session.View().number, 1);
    EXPECT_EQ(session.View().solvedCount, "Gelöste Schritte: 0");
    EXPECT_TRUE(afresh.spoken);
}

struct LinkCase {
    const char* number;
    const char* direction;
    const char* charset;
    TaskLink expected;
};

class TaskLinkTest : public testing::TestWithParam<LinkCase> { };

TEST_P(TaskLinkTest, ALinkNamesATaskAndLeavesOutWhatNamesNothing)
{
    // Each text is read for itself, so one that names nothing leaves its own field empty and the
    // others stand: 99999 with kodieren gives no number but still Encode. The spelling has to
    // match: Dekodieren with a capital, UTF8 without its hyphen and 7x are all left out.
    const TaskLink link = ReadTaskLink(GetParam().number, GetParam().direction, GetParam().charset);
    EXPECT_EQ(link.number, GetParam().expected.number);
    EXPECT_EQ(link.direction, GetParam().expected.direction);
    EXPECT_EQ(link.charset, GetParam().expected.charset);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Links, TaskLinkTest,
    testing::Values(LinkCase{"7", "dekodieren", "utf-8", {7, Direction::Decode, Charset::Utf8}},
                    LinkCase{"1", "kodieren", "windows-1252", {1, Direction::Encode, Charset::Windows1252}},
                    LinkCase{"0", "Dekodieren", "UTF8", {}}, LinkCase{"7x", "", "", {}}, LinkCase{"", "", "", {}},
                    LinkCase{"99999", "kodieren", "", {std::nullopt, Direction::Encode, std::nullopt}}));
// clang-format on

TEST(TaskLinkParametersTest, TheParametersOfATaskReadBackAsItself)
{
    for (const Direction direction : {Direction::Encode, Direction::Decode}) {
        for (const Charset charset : {Charset::Windows1252, Charset::Utf8}) {
            const auto parameters = TaskLinkParameters(ExerciseTaskCount(), direction, charset);
            // Checked first and fatally, because the indexing below needs three entries, in the
            // order number, direction, charset.
            ASSERT_EQ(parameters.size(), 3u);
            EXPECT_EQ(parameters[0].first, kTaskParameter);
            const TaskLink link = ReadTaskLink(parameters[0].second, parameters[1].second, parameters[2].second);
            EXPECT_EQ(link.number, ExerciseTaskCount());
            EXPECT_EQ(link.direction, direction);
            EXPECT_EQ(link.charset, charset);
        }
    }
}

} // namespace
