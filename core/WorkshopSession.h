// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Charset.h"
#include "InputPositions.h"
#include "InputText.h"
#include "Stage.h"
#include "Stages.h"
#include "Trace.h"
#include "WorkingState.h"
#include "Worksheet.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The workshop as a learner uses it: one operation for each thing the
// learner does. Each leaves the view (what every box, counter and button
// then shows) and returns what happens besides: a notice to close, where the
// focus goes, what a screen reader says. The desktop window and the page
// both show this one session and keep no state of their own; the texts
// (UTF-8) are the same in both.

// The text the input box holds when the program starts.
extern const std::string_view kStartText;

struct BoxText {
    std::shared_ptr<const std::string> text; // the result boxes hold ASCII only
    TextForm form = TextForm::Block;
    std::uint64_t version = 0; // grows whenever the session writes the box
};

// The counters of the status bar, in its order.
enum class Counter { InputChars, HexCodes, InputBits, SixBitGroups, PaddingBits };
inline constexpr std::size_t kCounterCount = 5;

// The buttons whose enabled states tell which stage may run next.
struct WorkingButtons {
    bool convert = true;
    bool separators = false;
    bool base64 = false;
    bool clearInput = true;
    bool operator==(const WorkingButtons&) const = default;
};

struct WorkshopView {
    std::array<BoxText, kWorkshopBoxes.size()> boxes; // in the order of kWorkshopBoxes
    std::string characterCount;                       // beside the conversion's button
    std::array<std::string, kCounterCount> counters;  // the status bar's values
    std::string base64Length;
    std::optional<double> percent; // none: "???"; a shell writes it by FormatPercent with its locale's separator
    WorkingButtons enabled;
    std::string toggleCaption; // the separator toggle's only state: what its next press does

    const BoxText& Box(Stage stage) const { return boxes[BoxIndex(stage)]; }
    const std::string& CounterText(Counter counter) const { return counters[static_cast<std::size_t>(counter)]; }
};

struct Notice {
    std::string text;
    std::string caption; // "Achtung" for a refusal, "Hinweis" for a notice
    bool operator==(const Notice&) const = default;
};

struct WorkshopOutcome {
    std::optional<Notice> notice;
    // What the boxes show while the notice is open; the view is what they show once it has closed.
    std::optional<WorkshopView> whileNotice;
    // Where the focus goes if it was on the button just pressed, which is now disabled.
    std::optional<Stage> focus;
    // Said once all is done (and the notice closed), on the control with the focus.
    std::string spoken;
};

// What a trace marks: per box the positions that belong to the traced items
// (none in the box the learner is in and in boxes out of play), the path in
// words, and, when it changed and the learner did not just arrive (a screen
// reader then reads it with the box), what to say: an empty text has the
// reader forget the last.
struct TraceView {
    std::array<std::optional<TextRange>, kWorkshopBoxes.size()> marks;
    std::string path;
    std::optional<std::string> spoken;
    bool moved = false; // other items than before: the boxes scroll to their marks
};

class WorkshopSession {
public:
    // memoryHeadroom: the bytes still free, asked before a step that fills
    // the boxes (the step is refused when they would not hold it); none: no limit.
    explicit WorkshopSession(std::function<std::uint64_t()> memoryHeadroom = {});

    const WorkshopView& View() const { return view_; }
    const WorkingState& State() const { return state_; }
    bool WithMarks() const { return withMarks_; }

    // The buttons, in the order a run goes.
    WorkshopOutcome Convert(const InputBytes& input);
    WorkshopOutcome ToggleSeparators();
    WorkshopOutcome EncodeBase64();
    WorkshopOutcome Reset();
    WorkshopOutcome ClearInput(bool inputEmpty);
    // The padding choice: with the "=" marks or without.
    void ChoosePadding(bool withMarks) { withMarks_ = withMarks; }
    // The character set the next conversion reads its input in (a shell reads the box so).
    void ChooseCharset(Charset charset) { charset_ = charset; }
    Charset CurrentCharset() const { return charset_; }
    // The character set the run on display was read in.
    Charset ConvertedCharset() const { return convertedCharset_; }
    // The learner changed a box by hand: it no longer shows what the session wrote.
    void Edited(Stage box);

    // The worksheet of an input text (read in the character set chosen) with the padding choice, or why there is none.
    struct WorksheetRequest {
        std::optional<Notice> refusal;
        Worksheet sheet;
    };
    WorksheetRequest WorksheetOf(const InputBytes& input) const;

    // The items at [from, to) of a box (positions of the box's own text; in
    // the input box a line break is one position) followed through the others.
    TraceView Trace(Stage box, std::uint64_t from, std::uint64_t to, bool focusJustArrived);
    // The bits of the traced 6-bit groups by the byte they come from, as far
    // as the positions [visibleFrom, visibleTo) of the 6-bit box show them.
    std::vector<Tint> SixBitTints(std::uint64_t visibleFrom, std::uint64_t visibleTo) const;
    // The path of the item at a position (under the pointer); empty on a blank or outside the run.
    std::string PathAt(Stage box, std::uint64_t position) const;
    // F8 and Shift+F8 (direction 1 or -1): the selection of the next or the
    // previous block of three bytes in the box, or the selection's own block
    // first; none when the box is out of play.
    std::optional<TextRange> StepBlock(Stage box, std::uint64_t from, std::uint64_t to, int direction) const;

private:
    void Show(Stage box, std::string text, TextForm form = TextForm::Block);
    void SetCounter(Counter counter, std::uint64_t value);
    std::optional<Notice> RefusedForMemory(std::uint64_t shownCharacters) const;
    void ConvertInput(const InputBytes& input);

    // What the box shows of the run, unless the learner has changed it since.
    const ShownText* InPlay(Stage box) const;
    std::optional<BitRange> PickedBits(Stage box, const TraceRun& run, std::uint64_t from, std::uint64_t to) const;
    std::optional<TextRange> Positions(Stage box, const TraceRun& run, const BitRange& bits) const;
    std::string Describe(const TraceRun& run, const BitRange& bits) const;

    WorkingState state_;
    WorkshopView view_;
    std::function<std::uint64_t()> memoryHeadroom_;
    bool withMarks_ = true;
    // What each box shows of the run, while it shows what the session wrote.
    std::array<std::optional<ShownText>, kWorkshopBoxes.size()> shown_;
    Charset charset_ = Charset::Windows1252;
    // The converted input's characters against the input box's positions, in the set it was read in.
    InputPositions positions_;
    Charset convertedCharset_ = Charset::Windows1252;
    std::optional<BitRange> traced_;
    std::array<std::string, kWorkshopBoxes.size()> described_; // the path last given for each box
};

// What the tints of the traced 6-bit groups stand for, in the order of Tint::Kind.
std::array<std::string, 3> SixBitTintNames();

// The sentences a screen reader says after a button; the page and the window say the same.
std::string ConvertedSpeech(std::uint64_t characters);
std::string SeparatorsSpeech(bool inserted, std::string_view newCaption);
std::string Base64Speech(std::string_view code);
std::string ResetSpeech();
std::string InputClearedSpeech();
std::string MemoryNotice(std::uint64_t neededBytes, std::uint64_t freeBytes);
std::string WorksheetPrintedSpeech();
// What a screen reader says of a result box after its name: its text, for a long one its length and start.
std::string BoxSummary(std::string_view text);

// The bytes that putting shownCharacters more characters on display takes,
// with a margin: a full run of 1,000,000 characters peaks at some 5 bytes per
// character that a step adds (the working text, the shell's text and the box's
// copy while it is built).
constexpr std::uint64_t MemoryNeededToShow(std::uint64_t shownCharacters)
{
    return shownCharacters * 8;
}
