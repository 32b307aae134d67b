// SPDX-License-Identifier: GPL-3.0-or-later
// The block picture's session: its blocks, "Abspielen" step by step, the
// buttons each leaves, where the focus goes, what is said; and the block it
// follows when the workshop's trace moves, from every position of every box,
// against the blocks counted here.
#include "PictureSession.h"
#include "WorkshopPicture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Gives the digits of a run with no separators, the form in which ShowRun is handed its bytes
// below: "Ma" becomes "4D61". An empty text gives an empty run.
std::string HexDigitsOf(std::string_view bytes)
{
    static const char kDigits[] = "0123456789ABCDEF";
    std::string digits;
    for (const char byte : bytes) {
        // Where char is signed, a byte such as 0xC3 is negative, and shifting it would give an
        // index outside kDigits. As an unsigned value it splits into 12 and 3, which gives "C3".
        const auto code = static_cast<unsigned char>(byte);
        digits += kDigits[code >> 4];
        digits += kDigits[code & 15];
    }
    return digits;
}

// The values go in by position, so this relies on the order in which PictureButtons declares its
// members. Five neighbouring bools that change places would still compile, and the expectations
// below would then speak of the wrong buttons.
PictureButtons Buttons(bool previous, bool next, bool play, bool forward, bool back)
{
    return {previous, next, play, forward, back};
}

TEST(PictureSession, BeforeARunNothingCanBeShown)
{
    // Without a run there is no block to act on: a command that has nothing to do changes nothing
    // visible and answers with an empty spoken text.
    PictureSession session;
    EXPECT_EQ(session.View().picture.blockCount, 0u);
    EXPECT_EQ(session.View().enabled, Buttons(false, false, false, false, false));
    EXPECT_EQ(session.Play().spoken, "");
    EXPECT_EQ(session.NextBlock().spoken, "");
}

TEST(PictureSession, StepsThroughTheBlocksAndSaysEach)
{
    // Five bytes make a full block of three and a last block of two, hence "Zeichen 4–5" for the
    // second. Only that one has a note read out after its range; the announcement of the full
    // block ends with the range.
    PictureSession session;
    session.ShowRun(HexDigitsOf("ManMa"), true, Charset::Windows1252);
    EXPECT_EQ(session.View().enabled, Buttons(false, true, true, false, false));

    const PictureOutcome next = session.NextBlock();
    EXPECT_EQ(session.View().picture.block, 1u);
    EXPECT_EQ(next.spoken, "Block 2 von 2: Zeichen 4–5. " + session.View().picture.note);
    EXPECT_EQ(next.focus, PictureControl::PreviousBlock); // "Nächster Block" is off now
    EXPECT_EQ(session.View().enabled, Buttons(true, false, true, false, false));

    const PictureOutcome previous = session.PreviousBlock();
    EXPECT_EQ(previous.spoken, "Block 1 von 2: Zeichen 1–3");
    // Back on the first block "previous" is disabled, so the focus has to move to the button that
    // still works, as it did at the other end.
    EXPECT_EQ(previous.focus, PictureControl::NextBlock);
}

TEST(PictureSession, PlaysThePictureStepByStep)
{
    // Two bytes fill one short block, so both block buttons stay off throughout and the changes
    // seen here come from playing alone.
    PictureSession session;
    session.ShowRun(HexDigitsOf("Ma"), true, Charset::Windows1252);
    const PictureOutcome played = session.Play();
    EXPECT_EQ(played.spoken, "Schritt 1 von 6: Zeichen. Der letzte Block nimmt nur zwei Zeichen: „M“ und „a“.");
    EXPECT_EQ(played.focus, std::nullopt);
    EXPECT_EQ(session.View().shownSteps, 1u);
    EXPECT_EQ(session.View().enabled, Buttons(false, false, true, true, false));

    // Play has shown step 1, so the loop checks steps 2 to 6. The last one switches the forward
    // button off, which is why the focus moves to Back there and stays where it is (nullopt)
    // before. The note waits for the complete picture.
    for (std::size_t step = 2; step <= 6; ++step) {
        const PictureOutcome forward = session.Forward();
        EXPECT_EQ(session.View().shownSteps, step);
        EXPECT_EQ(forward.spoken, session.View().step->adds + ". " + session.View().step->spoken);
        EXPECT_EQ(forward.focus, step == 6 ? std::optional(PictureControl::Back) : std::nullopt);
        EXPECT_EQ(session.View().ShowsNote(), step == 6);
    }
    EXPECT_EQ(session.View().enabled, Buttons(false, false, true, false, true));
    // A further step after the sixth is refused with an empty text.
    EXPECT_EQ(session.Forward().spoken, "");

    // The unsigned counter stops properly: after step 1 it becomes 0, which fails the condition
    // before it could wrap round.
    for (std::size_t step = 5; step >= 1; --step) {
        const PictureOutcome back = session.Back();
        EXPECT_EQ(session.View().shownSteps, step);
        EXPECT_EQ(back.focus, step == 1 ? std::optional(PictureControl::Forward) : std::nullopt);
    }
}

// While the bits show, the zero bits that fill the last group wait for the groups' step.
TEST(PictureSession, PaddingBitsComeWithTheGroups)
{
    // "M" is 01001101, eight bits, and two groups need twelve. Columns 0 to 7 therefore hold the
    // byte, and column 8 is the first padding bit.
    PictureSession session;
    session.ShowRun(HexDigitsOf("M"), true, Charset::Windows1252);
    // Play shows step 1, and the two calls after it reach step 3, where the row of bits is shown
    // and the row of groups is not yet.
    session.Play();
    session.Forward();
    session.Forward();
    // Looks the cell up in the current view at each call and returns a copy, so the check after
    // the next step gets that step's cell.
    const auto bit = [&session](std::size_t column) {
        return session.View().picture.rows[static_cast<std::size_t>(PictureRow::Bits)].cells[column];
    };
    // This reference is kept over the Forward() below, so the last check relies on View() handing
    // out the session's own view, updated in place. With a copy, the new cell would be judged by
    // the old step.
    const PictureView& view = session.View();
    EXPECT_TRUE(view.Shows(view.picture.rows[static_cast<std::size_t>(PictureRow::Bits)]));
    EXPECT_TRUE(view.Shows(bit(7)));
    EXPECT_FALSE(view.Shows(bit(8)));
    EXPECT_EQ(view.WordsOf(bit(8)), "Bits, Spalte 9: noch leer");
    EXPECT_FALSE(view.Shows(view.picture.rows[static_cast<std::size_t>(PictureRow::Groups)]));
    session.Forward();
    EXPECT_EQ(view.WordsOf(bit(8)), "Bits, Spalte 9: 0, Padding-Bit");
}

TEST(PictureSession, ANewRunKeepsTheBlockAsFarAsItReaches)
{
    // Blocks are counted from 0. Nine bytes have blocks 0 to 2, so block 2 survives a run of the
    // same length; four bytes reach only to block 1, and the empty run has none.
    PictureSession session;
    session.ShowRun(HexDigitsOf("ManManMan"), true, Charset::Windows1252);
    session.ShowBlock(2);
    // Playing is started first so that the missing step further down proves that a new run ends
    // it.
    session.Play();
    session.ShowRun(HexDigitsOf("ManManMan"), false, Charset::Windows1252);
    EXPECT_EQ(session.View().picture.block, 2u);
    EXPECT_EQ(session.View().step, std::nullopt);
    session.ShowRun(HexDigitsOf("ManM"), false, Charset::Windows1252);
    EXPECT_EQ(session.View().picture.block, 1u);
    session.ShowRun("", false, Charset::Windows1252);
    EXPECT_EQ(session.View().picture.blockCount, 0u);
}

// The characters of a run are read anew for another run and for another set.
TEST(PictureSession, ReadsTheCharactersOfEachRunInItsSet)
{
    // The same two bytes are one character in UTF-8 and two in Windows-1252. The second call
    // changes nothing but the set, so characters kept from the first call would show up as a wrong
    // heading.
    PictureSession session;
    session.ShowRun(HexDigitsOf("\xC3\xBC"), true, Charset::Utf8);
    EXPECT_EQ(session.View().picture.heading, "Block 1 von 1: Zeichen 1, Bytes 1–2");
    session.ShowRun(HexDigitsOf("\xC3\xBC"), true, Charset::Windows1252);
    EXPECT_EQ(session.View().picture.heading, "Block 1 von 1: Zeichen 1–2");
    session.ShowRun(HexDigitsOf("A\xC3\xBC"), true, Charset::Utf8);
    EXPECT_EQ(session.View().picture.heading, "Block 1 von 1: Zeichen 1–2, Bytes 1–3");
    // Here a character crosses the edge of a block: C3 BC C3 fill the first, and BC alone is left
    // for the second, which therefore shows character 2 but byte 4.
    session.ShowRun(HexDigitsOf("\xC3\xBC\xC3\xBC"), false, Charset::Utf8);
    session.NextBlock();
    EXPECT_EQ(session.View().picture.heading, "Block 2 von 2: Zeichen 2, Byte 4");
}

// The run in the set it was read in, not the one chosen for the next conversion; its last character is the
// counters' count.
TEST(PictureSession, AWorkshopRunInUtf8IsDrawnInUtf8AsItsCountersCount)
{
    WorkshopSession workshop;
    workshop.ChooseCharset(Charset::Utf8);
    // The bytes are 2 for "ü", 3 for "€", 4 for the emoji, 2 for the line break as CR LF and 2 for
    // "ö", together 13. That makes five blocks, with one byte in the last. Block 1 ends inside
    // "€", so block 2 starts with character 2 again.
    workshop.Convert(ReadInputTextAsUtf8("ü€😀\nö"));
    workshop.EncodeBase64();
    workshop.ChooseCharset(Charset::Windows1252);
    PictureSession picture;
    ShowRunOf(picture, workshop);
    EXPECT_EQ(picture.View().picture.heading, "Block 1 von 5: Zeichen 1–2, Bytes 1–3");
    EXPECT_EQ(PictureOfBlock(workshop, 1).heading, "Block 2 von 5: Zeichen 2–3, Bytes 4–6");
    const PictureOutcome last = picture.ShowBlock(4);
    // Cut at the first full stop, since the note on the short block follows there and is not what
    // is compared.
    EXPECT_EQ(last.spoken.substr(0, last.spoken.find('.')),
              "Block 5 von 5: Zeichen " + workshop.View().CounterText(Counter::InputChars) + ", Byte 13");
    EXPECT_EQ(picture.Play().spoken,
              "Schritt 1 von 6: Zeichen. Der letzte Block nimmt nur ein Byte: das Ende von „ö“.");
}

// ---- Following the trace.

struct TracedCase {
    // Becomes part of the test's name by way of operator<<, so it may hold letters, digits and
    // underscores only, and must differ from the other cases' names.
    const char* name;
    std::string input; // UTF-8, as typed
    bool grouped;
    bool withMarks;
};

std::ostream& operator<<(std::ostream& out, const TracedCase& example)
{
    return out << example.name;
}

// The item a caret at a position of a box stands on, counted here: a blank
// of a grouped text stands for the item after it.
std::uint64_t ItemAt(std::uint64_t position, std::uint64_t itemSize, bool grouped)
{
    if (!grouped)
        return position / itemSize;
    // With two digits an item, "4D 61" has its blank at position 2: (2 + 1) / 3 = 1, the second
    // item, while positions 0 and 1 give 0.
    return (position + 1) / (itemSize + 1);
}

// The block of the item at a position, for a run of bytes (CR LF for a line break).
std::uint64_t ExpectedBlock(const std::string& bytes, Stage box, bool grouped, std::uint64_t position)
{
    // Needs at least one byte; for none the unsigned subtraction would wrap round. Seven bytes
    // give (7 + 2) / 3 - 1 = 2.
    const std::uint64_t lastBlock = (bytes.size() + 2) / 3 - 1;
    // The bits divided by six and rounded up: seven bytes have 56 bits, and (56 + 5) / 6 = 10
    // groups.
    const std::uint64_t groups = (8 * bytes.size() + 5) / 6;
    switch (box) {
    case Stage::Text: {
        // Walks from the start, because a line break is one position but two bytes. In "AB\nCD"
        // position 2 is byte 2, still block 0, and position 3 is byte 4, already block 1.
        std::uint64_t byte = 0;
        for (std::uint64_t at = 0; at < position; ++at)
            byte += bytes.compare(byte, 2, "\r\n") == 0 ? 2 : 1;
        return byte / 3;
    }
    case Stage::HexCodes: return ItemAt(position, 2, grouped) / 3;
    case Stage::Bits: return std::min(ItemAt(position, 8, grouped) / 3, lastBlock);
    // Treated as grouped whatever the case says, since the groups stand apart by a blank in both
    // forms.
    case Stage::SixBitGroups: return std::min(ItemAt(position, 6, true), groups - 1) / 4;
    // An "=" counts with the last group. For seven bytes with ten groups, the mark at position 10
    // is taken as group 9, and 9 / 4 is block 2.
    case Stage::Base64: return std::min(position, groups - 1) / 4;
    default: return 0;
    }
}

class FollowingTheTrace : public testing::TestWithParam<TracedCase> { };

TEST_P(FollowingTheTrace, FindsTheBlockOfEveryPositionOfEveryBox)
{
    const TracedCase& example = GetParam();
    WorkshopSession workshop;
    workshop.Convert(ReadInputText(example.input));
    if (example.grouped)
        workshop.ToggleSeparators();
    workshop.ChoosePadding(example.withMarks);
    workshop.EncodeBase64();
    const std::string bytes = ReadInputText(example.input).bytes;
    PictureSession picture;
    ShowRunOf(picture, workshop);
    for (const Stage box : kWorkshopBoxes) {
        const std::string& text = *workshop.View().Box(box).text;
        // Asked of each box and not taken from the case, because the separators need not apply to
        // all boxes alike.
        const bool grouped = workshop.View().Box(box).form == TextForm::Grouped;
        // The input box counts a line break as one position, as the learner typed it.
        const std::uint64_t length = box == Stage::Text ? example.input.size() : text.size();
        for (std::uint64_t position = 0; position < length; ++position) {
            // Equal ends stand for a bare caret and not for a stretch of selected text.
            const TraceView trace = workshop.Trace(box, position, position, false);
            const std::uint64_t expected = ExpectedBlock(bytes, box, grouped, position);
            EXPECT_EQ(TracedBlock(workshop, trace), expected) << "box " << BoxIndex(box) << " at " << position;
            // The picture is not reset between positions or boxes, so it also has to find its way
            // back to block 0 when the next box begins.
            picture.FollowTrace(trace, FormsOf(workshop.View()));
            EXPECT_EQ(picture.View().picture.block, expected) << "box " << BoxIndex(box) << " at " << position;
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Runs, FollowingTheTrace,
                         testing::Values(TracedCase{"SevenBytesAsBlocks", "ManManM", false, true},
                                         TracedCase{"SevenBytesGrouped", "ManManM", true, true},
                                         TracedCase{"FiveBytesWithoutMarks", "ManMa", true, false},
                                         TracedCase{"ALineBreakAcrossTheEdge", "AB\nCD", false, true},
                                         TracedCase{"LineBreaksOnBothSides", "A\nB\nCD\nE", true, true}),
                         testing::PrintToStringParamName());
// clang-format on

TEST(FollowingTheTrace, NoTraceIsBlockZero)
{
    WorkshopSession workshop;
    workshop.Convert(ReadInputText("ManMan"));
    EXPECT_EQ(TracedBlock(workshop, TraceView{}), 0u);
    workshop.Reset();
    // In the run "4D616E4D616E" position 8 would lie in block 1, so the 0 expected below comes
    // from the emptied box and not from the position.
    const TraceView trace = workshop.Trace(Stage::HexCodes, 8, 8, false);
    EXPECT_EQ(TracedBlock(workshop, trace), 0u);
    EXPECT_EQ(PictureOfBlock(workshop, 1).blockCount, 0u); // the reset emptied the hex box
}

} // namespace
