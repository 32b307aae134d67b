// SPDX-License-Identifier: GPL-3.0-or-later
// The workshop's session alone: which buttons each step leaves enabled, the
// notices and what shows while one is open, the limits of input and memory
// on both sides of their edges, and the trace through line breaks, which are
// one position in the input box and two bytes in the text.
#include "WorkshopSession.h"
#include "InputText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

InputBytes Bytes(std::string text)
{
    return {std::move(text), std::nullopt};
}

// The four working buttons as "1" and "0": conversion, toggle, Base64, clearing.
std::string Enabled(const WorkshopView& view)
{
    const WorkingButtons& b = view.enabled;
    return std::string() + (b.convert ? '1' : '0') + (b.separators ? '1' : '0') + (b.base64 ? '1' : '0')
        + (b.clearInput ? '1' : '0');
}

void RunStep(WorkshopSession& session, const std::string& step)
{
    if (step == "convert")
        session.Convert(Bytes("AB"));
    else if (step == "convert empty")
        session.Convert(Bytes(""));
    else if (step == "toggle")
        session.ToggleSeparators();
    else if (step == "base64")
        session.EncodeBase64();
    else if (step == "reset")
        session.Reset();
    else if (step == "clear")
        session.ClearInput(false);
    else
        FAIL() << "no step " << step;
}

struct ButtonsCase {
    std::vector<std::string> steps;
    std::string enabled; // after the last step
    std::string caption;
};

class WorkingButtonsTest : public testing::TestWithParam<ButtonsCase> { };

// Which stage may run next is told by the buttons alone, as a run goes.
TEST_P(WorkingButtonsTest, EachStepLeavesTheButtonsOfTheNext)
{
    WorkshopSession session;
    for (const std::string& step : GetParam().steps)
        RunStep(session, step);
    EXPECT_EQ(Enabled(session.View()), GetParam().enabled);
    EXPECT_EQ(session.View().toggleCaption, GetParam().caption);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Runs, WorkingButtonsTest,
    testing::Values(ButtonsCase{{}, "1001", "Trennzeichen einfügen"},
                    ButtonsCase{{"convert empty"}, "1000", "Trennzeichen einfügen"},
                    ButtonsCase{{"convert"}, "0110", "Trennzeichen einfügen"},
                    ButtonsCase{{"convert", "toggle"}, "0110", "Blocktext"},
                    ButtonsCase{{"convert", "toggle", "toggle"}, "0110", "Trennzeichen einfügen"},
                    ButtonsCase{{"convert", "base64"}, "0100", "Trennzeichen einfügen"},
                    ButtonsCase{{"convert", "toggle", "base64", "reset"}, "1101", "Trennzeichen einfügen"},
                    // The reset leaves the Base64 button as it was: enabled after a conversion alone.
                    ButtonsCase{{"convert", "reset"}, "1111", "Trennzeichen einfügen"},
                    ButtonsCase{{"reset", "toggle"}, "1101", "Blocktext"},
                    ButtonsCase{{"clear"}, "1001", "Trennzeichen einfügen"}),
    [](const testing::TestParamInfo<ButtonsCase>& info) {
        std::string name = "start";
        for (const std::string& step : info.param.steps)
            name += "_" + step;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });
// clang-format on

TEST(WorkshopSessionTest, WithoutMarksTheNoticeComesWhileTheCodeBoxShowsItsEarlierText)
{
    WorkshopSession session;
    session.ChoosePadding(false);
    session.Convert(Bytes("AB"));
    const std::uint64_t codeBefore = session.View().Box(Stage::Base64).version;

    const WorkshopOutcome outcome = session.EncodeBase64();

    ASSERT_TRUE(outcome.notice && outcome.whileNotice);
    EXPECT_EQ(outcome.notice->text, "Es wrden keine zusätzlichen Zero-Bits eingetragen!");
    EXPECT_EQ(outcome.notice->caption, "Hinweis");
    EXPECT_EQ(*outcome.whileNotice->Box(Stage::SixBitGroups).text, "010000 010100 001000");
    EXPECT_EQ(outcome.whileNotice->Box(Stage::Base64).version, codeBefore);
    EXPECT_FALSE(outcome.whileNotice->percent);
    EXPECT_EQ(*session.View().Box(Stage::Base64).text, "QUI");
    EXPECT_DOUBLE_EQ(*session.View().percent, 150.0);
    EXPECT_EQ(outcome.spoken, "BASE64-Code: QUI");
}

TEST(WorkshopSessionTest, AnEmptyInputIsRefusedAfterTheClearingButtonIsDisabled)
{
    WorkshopSession session;
    const WorkshopOutcome outcome = session.Convert(Bytes(""));
    ASSERT_TRUE(outcome.notice && outcome.whileNotice);
    EXPECT_EQ(outcome.notice->text, "Die Eingabeseite darf nicht leer sein!");
    EXPECT_FALSE(outcome.whileNotice->enabled.clearInput);
    // The bit count is written once the notice has closed.
    EXPECT_EQ(outcome.whileNotice->CounterText(Counter::InputBits), "???");
    EXPECT_EQ(session.View().CounterText(Counter::InputBits), "0");
    EXPECT_EQ(session.View().characterCount, "???");
}

// A refusal changes nothing a learner sees.
void ExpectUnchanged(const WorkshopView& before, const WorkshopView& after)
{
    for (const Stage box : kWorkshopBoxes)
        EXPECT_EQ(after.Box(box).version, before.Box(box).version);
    EXPECT_EQ(after.counters, before.counters);
    EXPECT_EQ(after.enabled, before.enabled);
    EXPECT_EQ(after.characterCount, before.characterCount);
}

TEST(WorkshopSessionTest, TheInputCeilingHoldsOnBothSidesOfItsEdge)
{
    WorkshopSession session;
    const WorkshopView start = session.View();
    const WorkshopOutcome refused = session.Convert(Bytes(std::string(kInputCeiling + 1, 'x')));
    ASSERT_TRUE(refused.notice);
    EXPECT_EQ(refused.notice->caption, "Achtung");
    EXPECT_NE(refused.notice->text.find("1000001 Zeichen"), std::string::npos) << refused.notice->text;
    ExpectUnchanged(start, session.View());

    EXPECT_FALSE(session.Convert(Bytes(std::string(kInputCeiling, 'x'))).notice);
    EXPECT_EQ(session.View().characterCount, "1000000");
}

TEST(WorkshopSessionTest, AStepIsRefusedWhenTheMemoryWouldNotHoldItAndDoneWhenItJustWould)
{
    std::uint64_t headroom = 0;
    WorkshopSession session([&headroom] { return headroom; });
    const std::uint64_t needed = MemoryNeededToShow(CharactersShownByConversion(3));
    headroom = needed - 1;
    const WorkshopView start = session.View();
    const WorkshopOutcome refused = session.Convert(Bytes("Man"));
    ASSERT_TRUE(refused.notice);
    EXPECT_EQ(refused.notice->text, MemoryNotice(needed, needed - 1));
    ExpectUnchanged(start, session.View());

    headroom = needed;
    EXPECT_FALSE(session.Convert(Bytes("Man")).notice);
    EXPECT_EQ(*session.View().Box(Stage::HexCodes).text, "4D616E");
}

TEST(WorkshopSessionTest, ClearingAnEmptyBoxIsRefusedAndAFullOneEmptied)
{
    WorkshopSession session;
    const WorkshopOutcome refused = session.ClearInput(true);
    ASSERT_TRUE(refused.notice);
    EXPECT_EQ(refused.notice->text, "Das Eingabefeld ist bereits leer geschrieben!");
    const WorkshopOutcome cleared = session.ClearInput(false);
    EXPECT_FALSE(cleared.notice);
    EXPECT_EQ(*session.View().Box(Stage::Text).text, "");
    EXPECT_EQ(cleared.spoken, "Eingabetext gelöscht.");
}

// "ab", a line break and "cd": positions a0 b1 ↵2 c3 d4, bytes a b CR LF c d.
class LineBreakTraceTest : public testing::Test {
protected:
    void SetUp() override { session.Convert(Bytes("ab\r\ncd")); }

    std::optional<TextRange> MarkIn(const TraceView& view, Stage box) { return view.marks[BoxIndex(box)]; }

    WorkshopSession session;
};

TEST_F(LineBreakTraceTest, TheCaretOnALineBreakTracesBothItsBytes)
{
    const TraceView view = session.Trace(Stage::Text, 2, 2, false);
    EXPECT_EQ(MarkIn(view, Stage::HexCodes), (TextRange{4, 8}));
    EXPECT_EQ(MarkIn(view, Stage::Bits), (TextRange{16, 32}));
    EXPECT_FALSE(MarkIn(view, Stage::Text));
}

TEST_F(LineBreakTraceTest, ItsLfInTheHexCodesMarksTheLineBreakInTheInput)
{
    EXPECT_EQ(MarkIn(session.Trace(Stage::HexCodes, 6, 6, false), Stage::Text), (TextRange{2, 3}));
    EXPECT_EQ(MarkIn(session.Trace(Stage::HexCodes, 8, 8, false), Stage::Text), (TextRange{3, 4}));
}

TEST_F(LineBreakTraceTest, ASelectionOverALineBreakCountsItTwice)
{
    EXPECT_EQ(MarkIn(session.Trace(Stage::Text, 1, 4, false), Stage::HexCodes), (TextRange{2, 10}));
}

TEST_F(LineBreakTraceTest, BlocksOfThreeBytesStepOverTheLineBreakThatTheyShare)
{
    const std::optional<TextRange> first = session.StepBlock(Stage::Text, 0, 0, 1);
    ASSERT_EQ(first, (TextRange{0, 3}));
    const std::optional<TextRange> second = session.StepBlock(Stage::Text, first->begin, first->end, 1);
    ASSERT_EQ(second, (TextRange{2, 5}));
    EXPECT_EQ(session.StepBlock(Stage::Text, second->begin, second->end, -1), first);
}

TEST_F(LineBreakTraceTest, APathIsSaidOnceWhenItChangesAndNotOnArrival)
{
    EXPECT_FALSE(session.Trace(Stage::HexCodes, 0, 0, true).spoken);
    EXPECT_FALSE(session.Trace(Stage::HexCodes, 1, 1, false).spoken); // the same item
    const TraceView moved = session.Trace(Stage::HexCodes, 2, 2, false);
    ASSERT_TRUE(moved.spoken);
    EXPECT_EQ(*moved.spoken, moved.path);
    EXPECT_EQ(moved.path.rfind("Zeichen 2 „b“", 0), 0u) << moved.path;
}

TEST_F(LineBreakTraceTest, AnEditedInputDropsOutAndItsTraceEnds)
{
    session.Trace(Stage::Text, 0, 0, false);
    session.Edited(Stage::Text);
    const TraceView view = session.Trace(Stage::Text, 0, 0, false);
    EXPECT_TRUE(view.path.empty());
    EXPECT_EQ(view.spoken, std::optional<std::string>(""));
    EXPECT_FALSE(MarkIn(session.Trace(Stage::HexCodes, 0, 0, false), Stage::Text));
}

// Said before a box's path: it ends in a full stop or an ellipsis, so that the path is heard apart.
TEST(WorkshopSessionTest, ABoxIsSummedUpByItsTextOrByItsLengthAndStart)
{
    EXPECT_EQ(BoxSummary(""), "Leer.");
    EXPECT_EQ(BoxSummary("4D 61 6E"), "4D 61 6E.");
    const std::string forty(40, '1');
    EXPECT_EQ(BoxSummary(forty), forty + ".");
    EXPECT_EQ(BoxSummary(forty + "01"), "42 Zeichen: " + forty + " …");
}

} // namespace

namespace {

// In UTF-8 a character is one to four bytes: counted as it is, traced with all its bytes.
class Utf8WorkshopTest : public testing::Test {
protected:
    WorkshopOutcome Convert(const std::u32string& text)
    {
        session.ChooseCharset(Charset::Utf8);
        return session.Convert(ReadInputTextIn(Utf8OfCodePoints(text), session.CurrentCharset()));
    }
    std::optional<TextRange> MarkIn(const TraceView& view, Stage box) { return view.marks[BoxIndex(box)]; }

    WorkshopSession session;
};

TEST_F(Utf8WorkshopTest, AnUmlautIsTwoBytesAndOneCharacter)
{
    const WorkshopOutcome outcome = Convert(U"ü!");
    EXPECT_EQ(*session.View().Box(Stage::HexCodes).text, "C3BC21");
    EXPECT_EQ(session.View().characterCount, "2");
    EXPECT_EQ(session.View().CounterText(Counter::HexCodes), "3");
    EXPECT_EQ(session.View().CounterText(Counter::InputBits), "24");
    EXPECT_EQ(outcome.spoken, "2 Zeichen in Hex-Code und Bitmuster umgewandelt.");
    const TraceView fromInput = session.Trace(Stage::Text, 0, 0, false);
    EXPECT_EQ(MarkIn(fromInput, Stage::HexCodes), (TextRange{0, 4}));
    EXPECT_EQ(fromInput.path, "Zeichen 1 „ü“ = Hex C3 BC = Bits 11000011 10111100");
    EXPECT_EQ(MarkIn(session.Trace(Stage::HexCodes, 2, 2, false), Stage::Text), (TextRange{0, 1}));
    EXPECT_EQ(session.Trace(Stage::HexCodes, 4, 4, false).path, "Zeichen 2 „!“ = Hex 21 = Bits 00100001");
    session.EncodeBase64();
    EXPECT_EQ(*session.View().Box(Stage::Base64).text, "w7wh");
    EXPECT_DOUBLE_EQ(*session.View().percent, 200.0); // four characters for two
}

TEST_F(Utf8WorkshopTest, ACharacterBeyondTheBasicPlaneIsFourBytesAndTwoPositions)
{
    Convert(U"x😀y");
    EXPECT_EQ(*session.View().Box(Stage::HexCodes).text, "78F09F988079");
    for (const std::uint64_t position : {1, 2})
        EXPECT_EQ(MarkIn(session.Trace(Stage::Text, position, position, false), Stage::HexCodes), (TextRange{2, 10}));
    EXPECT_EQ(MarkIn(session.Trace(Stage::HexCodes, 6, 6, false), Stage::Text), (TextRange{1, 3}));
    EXPECT_EQ(MarkIn(session.Trace(Stage::Text, 3, 3, false), Stage::HexCodes), (TextRange{10, 12}));
}

TEST_F(Utf8WorkshopTest, OnlyALoneSurrogateIsRefused)
{
    const WorkshopOutcome refused = Convert(U"äx\xD800");
    ASSERT_TRUE(refused.notice);
    EXPECT_EQ(refused.notice->text,
              "Das Zeichen „\u2068\xED\xA0\x80\u2069“ (U+D800) an Position 3 ist die Hälfte eines "
              "Zeichenpaars ohne die andere Hälfte und hat keine UTF-8-Form.");
    EXPECT_FALSE(Convert(U"Łódź →😀").notice);
    EXPECT_EQ(session.View().characterCount, "7");
}

} // namespace
