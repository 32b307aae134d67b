// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkshopSession.h"

#include "TracePath.h"

#include <algorithm>
#include <utility>

// Carries out what the learner does with the workshop and keeps view_, which the shells display,
// in step with the working state. Conversion, the separator toggle and encoding first ask for
// enough memory, then change state_ and write the boxes through Show. Show and ConvertInput record
// in shown_ what a box displays of the run, and Edited drops that record. The trace half rests on
// these records: PickedBits turns a selection into bits of the run, and Positions turns those bits
// into a range in another box. Nothing can be traced before a conversion has filled state_ and
// positions_.
const std::string_view kStartText = "„Das maximale Volumen subterraner \n"
                                    "Agrarproduktivität steht im reziproken Verhältnis \n"
                                    "zur spirituellen Kapazität ihrer Erzeuger. - Oder \n"
                                    "einfacher: Die dümmsten Bauern ernten die \n"
                                    "dicksten Kartoffeln.\"\n"
                                    "Altes deutsches Sprichwort\n";

namespace {

const std::string kRefusedCaption = "Achtung";
const std::string kNoticeCaption = "Hinweis";
const std::string kUnknownValue = "???";
// The separator toggle's captions, each naming what the next press does.
const std::string kInsertSeparatorsCaption = "Trennzeichen einfügen";
// Shown while the texts are grouped. ToggleSeparators reads its state by comparing the caption
// with these two constants, so they must stay different.
const std::string kBlockTextCaption = "Blocktext";
// A longer code or box text is cut: a listener hears its start and its length.
constexpr std::size_t kSpokenCodeLength = 40;
constexpr std::uint64_t kMegabyte = 1024 * 1024;
// Three bytes of eight bits. StepBlock divides a bit's index by it: bit 30 lies in block 1,
// counted from 0.
constexpr std::uint64_t kBlockBits = 24;

// A step that does nothing but tell why.
WorkshopOutcome Refusal(Notice notice)
{
    WorkshopOutcome outcome;
    outcome.notice = std::move(notice);
    return outcome;
}

} // namespace

std::array<std::string, 3> SixBitTintNames()
{
    return {"Bits aus Byte 1, 3, 5 …", "Bits aus Byte 2, 4, 6 …", "Füllbits (Padding)"};
}

std::string ConvertedSpeech(std::uint64_t characters)
{
    return std::to_string(characters) + " Zeichen in Hex-Code und Bitmuster umgewandelt.";
}

std::string SeparatorsSpeech(bool inserted, std::string_view newCaption)
{
    return std::string(inserted ? "Trennzeichen eingefügt" : "Trennzeichen entfernt")
        + ". Die Schaltfläche heißt jetzt " + std::string(newCaption) + ".";
}

std::string Base64Speech(std::string_view code)
{
    // A code of 40 characters is still read whole; one of 44 is announced with its length and its
    // first 40 characters.
    if (code.size() <= kSpokenCodeLength)
        return "BASE64-Code: " + std::string(code);
    return "BASE64-Code, " + std::to_string(code.size()) + " Zeichen: " + std::string(code.substr(0, kSpokenCodeLength))
        + " …";
}

std::string ResetSpeech()
{
    return "Zurückgesetzt, alle Felder sind leer.";
}

std::string InputClearedSpeech()
{
    return "Eingabetext gelöscht.";
}

std::string MemoryNotice(std::uint64_t neededBytes, std::uint64_t freeBytes)
{
    // The need is rounded up and the free memory down: 1,048,577 bytes needed read as 2 MB,
    // 1,048,575 free as 0 MB. So a step refused because it needs more than is free never shows two
    // equal numbers.
    return "Für diesen Schritt reicht der Arbeitsspeicher nicht: er braucht etwa "
        + std::to_string((neededBytes + kMegabyte - 1) / kMegabyte) + " MB, frei sind noch "
        + std::to_string(freeBytes / kMegabyte) + " MB.";
}

std::string WorksheetPrintedSpeech()
{
    return "Arbeitsblatt gedruckt.";
}

std::string BoxSummary(std::string_view text)
{
    if (text.empty())
        return "Leer.";
    // size() counts bytes, which are characters here because the result boxes hold ASCII only; for
    // the same reason the cut below cannot split a character.
    if (text.size() <= kSpokenCodeLength)
        return std::string(text) + ".";
    return std::to_string(text.size()) + " Zeichen: " + std::string(text.substr(0, kSpokenCodeLength)) + " …";
}

WorkshopSession::WorkshopSession(std::function<std::uint64_t()> memoryHeadroom)
    : memoryHeadroom_(std::move(memoryHeadroom))
{
    // Each box gets an empty string rather than a null pointer, so a reader of the view can
    // dereference the text at once. The start text goes in without a record in shown_: it is not
    // part of a run until it is converted.
    for (BoxText& box : view_.boxes)
        box = {std::make_shared<const std::string>(), TextForm::Block, 1};
    view_.boxes[BoxIndex(Stage::Text)].text = std::make_shared<const std::string>(kStartText);
    view_.characterCount = kUnknownValue;
    view_.counters.fill(kUnknownValue);
    view_.base64Length = "0";
    view_.toggleCaption = kInsertSeparatorsCaption;
}

void WorkshopSession::Show(Stage box, std::string text, TextForm form)
{
    BoxText& shown = view_.boxes[BoxIndex(box)];
    // A new string replaces the old one instead of being changed in place. Copies of the view,
    // such as whileNotice, share the old string and go on showing it.
    shown.text = std::make_shared<const std::string>(std::move(text));
    shown.form = form;
    ++shown.version;
    std::optional<ShownText>& inPlay = shown_[BoxIndex(box)];
    inPlay.reset();
    // An empty box and the input box get no record here; ConvertInput sets the input box's own.
    // The padding flag is read from state_ now, so state_ must be up to date before the bits box
    // is written. EncodeBase64 does not rewrite that box, so its record keeps the earlier answer.
    if (box != Stage::Text && !shown.text->empty())
        inPlay = ShownText{box, form, box == Stage::Bits && PaddingAdded(state_)};
}

void WorkshopSession::SetCounter(Counter counter, std::uint64_t value)
{
    view_.counters[static_cast<std::size_t>(counter)] = std::to_string(value);
}

std::optional<Notice> WorkshopSession::RefusedForMemory(std::uint64_t shownCharacters) const
{
    if (!memoryHeadroom_)
        return std::nullopt;
    const std::uint64_t needed = MemoryNeededToShow(shownCharacters);
    const std::uint64_t headroom = memoryHeadroom_();
    // An exact fit is enough: 1,000 characters need 8,000 bytes, so a headroom of 8,000 passes and
    // 7,999 is refused.
    if (needed <= headroom)
        return std::nullopt;
    return Notice{MemoryNotice(needed, headroom), kRefusedCaption};
}

WorkshopOutcome WorkshopSession::Convert(const InputBytes& input)
{
    // A character without a byte, a text beyond the ceiling or too little
    // memory refuse the conversion before anything changes.
    if (input.unmappable)
        return Refusal(Notice{UnmappableNotice(*input.unmappable, charset_), kRefusedCaption});
    if (input.bytes.size() > kInputCeiling)
        return Refusal(Notice{CeilingNotice(input.bytes.size()), kRefusedCaption});
    if (std::optional<Notice> refusal = RefusedForMemory(CharactersShownByConversion(input.bytes.size())))
        return Refusal(std::move(*refusal));

    WorkshopOutcome outcome;
    view_.enabled.clearInput = false;
    if (input.bytes.empty()) {
        outcome.notice = Notice{std::string(kEmptyInputNotice), kRefusedCaption};
        // The view is copied before the bit counter is set below, so that counter changes only
        // once the notice has closed.
        outcome.whileNotice = view_;
    } else {
        ConvertInput(input);
        outcome.focus = Stage::HexCodes;
        outcome.spoken = ConvertedSpeech(state_.InputCharCount);
    }
    // Runs on both paths. After an empty input nothing was converted, so this counts the bit
    // string that state_ already held.
    SetCounter(Counter::InputBits, state_.BitString.size());
    return outcome;
}

// Expects input that Convert has already checked: not empty, every character mappable and within
// the ceiling.
void WorkshopSession::ConvertInput(const InputBytes& input)
{
    const std::string& bytes = input.bytes;
    // Conversion stays disabled until Reset enables it again, so one run is finished or dropped
    // before the next begins.
    view_.enabled.convert = false;
    view_.enabled.base64 = true;
    view_.enabled.separators = true;
    Show(Stage::Bits, std::string());
    ::Convert(state_, bytes);
    // In UTF-8 a character is one to four bytes: the counters count each as it is.
    state_.InputCharCount = input.characters.value_or(bytes.size());
    view_.characterCount = std::to_string(state_.InputCharCount);
    SetCounter(Counter::InputChars, state_.InputCharCount);
    SetCounter(Counter::HexCodes, HexCodeCount(state_));
    Show(Stage::HexCodes, state_.HexString);
    Show(Stage::Bits, state_.BitString);
    // The input box holds what was converted, until the learner changes it.
    shown_[BoxIndex(Stage::Text)] = ShownText{Stage::Text};
    // The positions and the character set are kept together with the run, because ChooseCharset
    // may change charset_ while this run is still on display.
    positions_ = InputPositions(bytes, charset_);
    convertedCharset_ = charset_;
}

WorkshopOutcome WorkshopSession::ToggleSeparators()
{
    // Asked before either half runs, so a refusal leaves the caption and both boxes in agreement.
    if (std::optional<Notice> refusal = RefusedForMemory(CharactersShownByToggle(state_)))
        return Refusal(std::move(*refusal));
    // Each half reads the caption anew, so the second sees what the first set.
    const auto half
        = [this](Stage box, std::string (*textIn)(WorkingState&, TextForm), const std::string& groupingCaption) {
              // With the caption at "insert", the hex half matches and sets "Blocktext", which the
              // bits half then matches, so both group. On the next press neither half matches its
              // caption, and both go back to block text.
              const bool grouping = view_.toggleCaption == groupingCaption;
              view_.toggleCaption = grouping ? kBlockTextCaption : kInsertSeparatorsCaption;
              const TextForm form = grouping ? TextForm::Grouped : TextForm::Block;
              Show(box, textIn(state_, form), form);
          };
    // The order matters: with the bits first, one box would be grouped and the other not.
    half(Stage::HexCodes, HexTextIn, kInsertSeparatorsCaption);
    half(Stage::Bits, BitTextIn, kBlockTextCaption);
    WorkshopOutcome outcome;
    outcome.spoken = SeparatorsSpeech(view_.toggleCaption == kBlockTextCaption, view_.toggleCaption);
    return outcome;
}

WorkshopOutcome WorkshopSession::EncodeBase64()
{
    if (std::optional<Notice> refusal = RefusedForMemory(CharactersShownByBase64Stage(state_)))
        return Refusal(std::move(*refusal));
    WorkshopOutcome outcome;
    view_.enabled.convert = false;
    view_.enabled.base64 = false;
    // The call returns the text of the groups and leaves the code and its counts in state_, where
    // the lines below read them.
    Show(Stage::SixBitGroups, ::EncodeBase64(state_, withMarks_), TextForm::Grouped);
    // The notice comes while the code box still shows its earlier text.
    if (!withMarks_) { // "wrden": as the notice has always read, on purpose
        outcome.notice = Notice{"Es wrden keine zusätzlichen Zero-Bits eingetragen!", kNoticeCaption};
        // The copy also keeps the earlier code length, percentage and counters, since these are
        // set only after it.
        outcome.whileNotice = view_;
    }
    Show(Stage::Base64, state_.Base64String);
    const std::uint64_t codeLength = state_.Base64String.size();
    view_.base64Length = std::to_string(codeLength);
    SetCounter(Counter::PaddingBits, state_.PaddingBitCount);
    view_.percent = ComputeRatioPercent(state_, codeLength);
    SetCounter(Counter::SixBitGroups, state_.GroupCount);
    outcome.focus = Stage::Base64;
    outcome.spoken = Base64Speech(state_.Base64String);
    return outcome;
}

WorkshopOutcome WorkshopSession::Reset()
{
    // Everything else of the working state stays: a toggle press after the
    // reset shows the previous run's texts again.
    StartNewRun(state_);
    view_.counters.fill(kUnknownValue);
    view_.characterCount = "0";
    view_.enabled.clearInput = true;
    view_.enabled.convert = true;
    view_.enabled.separators = true;
    view_.toggleCaption = kInsertSeparatorsCaption;
    // Writing an empty text also drops each box's record, so no box can be traced until it is
    // filled again.
    for (const Stage box : {Stage::HexCodes, Stage::Bits, Stage::Base64, Stage::SixBitGroups, Stage::Text})
        Show(box, std::string());
    view_.base64Length = "0";
    traced_.reset();
    // Without this, picking the same item after converting the same text again could stay silent,
    // because Trace speaks only a path that differs from the last one for that box.
    described_.fill(std::string());
    WorkshopOutcome outcome;
    outcome.spoken = ResetSpeech();
    return outcome;
}

WorkshopOutcome WorkshopSession::ClearInput(bool inputEmpty)
{
    // The caller has to say whether the box is empty: view_ knows only what the session wrote, not
    // what the learner typed since.
    if (inputEmpty)
        return Refusal(Notice{"Das Eingabefeld ist bereits leer geschrieben!", kRefusedCaption});
    // This takes the input box out of the trace, while the result boxes keep their records and can
    // still be followed among themselves.
    Show(Stage::Text, std::string());
    WorkshopOutcome outcome;
    outcome.spoken = InputClearedSpeech();
    return outcome;
}

void WorkshopSession::Edited(Stage box)
{
    // Only the record goes; the text in view_ stays as the session wrote it. The box is back in
    // play when a later step records it again.
    shown_[BoxIndex(box)].reset();
}

WorkshopSession::WorksheetRequest WorkshopSession::WorksheetOf(const InputBytes& input) const
{
    if (input.unmappable)
        return {Notice{UnmappableNotice(*input.unmappable), kRefusedCaption}, {}};
    if (input.bytes.empty())
        return {Notice{std::string(kEmptyInputNotice), kRefusedCaption}, {}};
    // Works from the input given, not from the run, so no conversion has to come first. The sheet
    // takes at most 28 blocks, which is 84 bytes.
    return {std::nullopt, MakeWorksheet(input.bytes, withMarks_, kWorksheetRows, charset_)};
}

// ---- The trace: positions of the boxes, bits of the run.

const ShownText* WorkshopSession::InPlay(Stage box) const
{
    // The pointer reaches into shown_, so it must not be kept across a call that writes the box or
    // reports it edited.
    const std::optional<ShownText>& shown = shown_[BoxIndex(box)];
    return shown ? &*shown : nullptr;
}

std::optional<BitRange> WorkshopSession::PickedBits(Stage box, const TraceRun& run, std::uint64_t from,
                                                    std::uint64_t to) const
{
    const ShownText* shown = InPlay(box);
    if (!shown)
        return std::nullopt;
    if (box != Stage::Text)
        return TracedBits(run, *shown, from, to);
    // A caret picks the character right of it, with all its bytes (a line break two).
    const std::uint64_t length = positions_.Length();
    // Positions beyond the converted text are clamped to its end. With one byte per character, the
    // selection [2, 4) covers bits 16 to 32 before WithPadding.
    if (from != to)
        return WithPadding(
            run, {8 * positions_.ByteOf(std::min(from, length)), 8 * positions_.ByteOf(std::min(to, length))});
    // A caret behind the last character picks that character: in "Haus", position 4 becomes 3 and
    // gives bits 24 to 32. The subtraction needs a length of at least 1, which holds because the
    // input box comes into play only through a conversion of non-empty input.
    const std::uint64_t byte = positions_.ByteOf(std::min(from, length - 1));
    return WithPadding(run, {8 * byte, 8 * (byte + positions_.BytesOfCharacterAt(byte))});
}

std::optional<TextRange> WorkshopSession::Positions(Stage box, const TraceRun& run, const BitRange& bits) const
{
    const ShownText* shown = InPlay(box);
    if (!shown)
        return std::nullopt;
    const std::optional<TextRange> range = TracedPositions(run, *shown, bits);
    if (!range || box != Stage::Text)
        return range;
    // For the input box the range counts bytes, not positions. The end is found from the last byte
    // inside it, so a character of which only some bytes are traced is still marked whole.
    const std::uint64_t last = range->end - 1;
    return TextRange{positions_.PositionOf(range->begin),
                     positions_.PositionOf(last) + positions_.PositionsOfCharacterAt(last)};
}

std::string WorkshopSession::Describe(const TraceRun& run, const BitRange& bits) const
{
    return DescribeTrace(state_, run, bits, {InPlay(Stage::SixBitGroups) != nullptr, InPlay(Stage::Base64) != nullptr},
                         convertedCharset_ == Charset::Utf8 ? &positions_ : nullptr);
}

TraceView WorkshopSession::Trace(Stage box, std::uint64_t from, std::uint64_t to, bool focusJustArrived)
{
    TraceView view;
    const std::optional<TraceRun> run = TraceRunOf(state_);
    const std::optional<BitRange> bits = run ? PickedBits(box, *run, from, to) : std::nullopt;
    // Must be compared before traced_ is overwritten. Finding nothing twice in a row does not
    // count as a move.
    view.moved = bits != traced_;
    traced_ = bits;
    if (bits) {
        for (const Stage other : kWorkshopBoxes) {
            if (other != box)
                view.marks[BoxIndex(other)] = Positions(other, *run, *bits);
        }
        view.path = Describe(*run, *bits);
    }
    // A screen reader hears the path once, when it changes: a caret moving
    // inside one item leaves it as it was. When the focus arrives, it reads
    // the path with the box.
    std::string& described = described_[BoxIndex(box)];
    if (described != view.path) {
        // Stored even when the focus has just arrived and nothing is said, so that the next caret
        // move within the same item stays silent too.
        described = view.path;
        if (!focusJustArrived)
            view.spoken = view.path;
    }
    return view;
}

std::vector<Tint> WorkshopSession::SixBitTints(std::uint64_t visibleFrom, std::uint64_t visibleTo) const
{
    const std::optional<TraceRun> run = TraceRunOf(state_);
    // The tints follow the bits stored by the latest Trace, so a caller traces first and asks for
    // the tints afterwards.
    if (!run || !traced_ || !InPlay(Stage::SixBitGroups))
        return {};
    return ::SixBitTints(*run, *traced_, visibleFrom, visibleTo);
}

std::string WorkshopSession::PathAt(Stage box, std::uint64_t position) const
{
    const std::optional<TraceRun> run = TraceRunOf(state_);
    const ShownText* shown = run ? InPlay(box) : nullptr;
    // The input box is left out of the separator test, since a blank there is a character of the
    // text with bits of its own.
    if (!shown || (box != Stage::Text && IsSeparator(*shown, position)))
        return {};
    // Equal ends pick the item as a caret would. Unlike Trace, this stores nothing, so the marks
    // stay where they are while the pointer moves.
    const std::optional<BitRange> bits = PickedBits(box, *run, position, position);
    return bits ? Describe(*run, *bits) : std::string();
}

std::optional<TextRange> WorkshopSession::StepBlock(Stage box, std::uint64_t from, std::uint64_t to,
                                                    int direction) const
{
    const std::optional<TraceRun> run = TraceRunOf(state_);
    if (!run || !InPlay(box))
        return std::nullopt;
    const std::optional<BitRange> bits = PickedBits(box, *run, from, to);
    // If nothing is picked, stepping starts from the first block.
    std::uint64_t block = bits ? bits->begin / kBlockBits : 0;
    const auto blockPositions = [&](std::uint64_t index) { return Positions(box, *run, ThreeByteBlock(*run, index)); };
    // Put in ascending order, so that a selection made backwards is also recognised as a whole
    // block.
    const std::optional<TextRange> selection = TextRange{std::min(from, to), std::max(from, to)};
    // A line break whose CR ends one block and whose LF starts the next is
    // one character, so the next block's selection starts in this block.
    if (blockPositions(block) != selection && block + 1 < BlockCount(*run) && blockPositions(block + 1) == selection)
        ++block;
    // A selection of a whole block steps to the next one; anything else selects its own block first.
    if (blockPositions(block) == selection) {
        // At the last block going forward, or the first going back, the index stays and the same
        // selection is returned.
        if (direction > 0 && block + 1 < BlockCount(*run))
            ++block;
        else if (direction < 0 && block > 0)
            --block;
    }
    return blockPositions(block);
}
