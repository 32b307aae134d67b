// SPDX-License-Identifier: GPL-3.0-or-later
// The workshop's session as the page calls it: each operation returns its
// outcome and the view as plain objects; a box's text crosses only when the
// page asks for it, once its version has changed.
#include "Names.h"
#include "PercentText.h"
#include "WorkshopSessionHolder.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

using emscripten::val;

namespace {

// The order is part of the contract: SixBitTints indexes this array with a tint's kind and
// TintNames with a word's place, so kind 1 is "OddByte" in both. A reordering here must be matched
// in the core's kinds and in its words.
constexpr const char* kTintKinds[] = {"EvenByte", "OddByte", "Padding"};

// Positions cross as doubles, which arrive as plain JavaScript numbers and are exact up to 2 to
// the 53rd. A missing range becomes null, so the page can tell it from a pair whose two ends are
// equal.
val Range(const std::optional<TextRange>& range)
{
    if (!range)
        return val::null();
    val pair = val::array();
    pair.call<void>("push", static_cast<double>(range->begin));
    pair.call<void>("push", static_cast<double>(range->end));
    return pair;
}

// Null stands for no text at all; a text that is present but empty still crosses as an empty
// string.
val OptionalText(const std::optional<std::string>& text)
{
    return text ? val(*text) : val::null();
}

// The array's size is fixed by kCounterCount. A name too many does not compile, but a counter
// added to the core without a line here leaves a last entry with a null name, which the loop in
// ViewObject would then use as a key.
constexpr std::array<std::pair<Counter, const char*>, kCounterCount> kCounterNames = {{
    {Counter::InputChars, "InputChars"},
    {Counter::HexCodes, "HexCodes"},
    {Counter::InputBits, "InputBits"},
    {Counter::SixBitGroups, "SixBitGroups"},
    {Counter::PaddingBits, "PaddingBits"},
}};

val ViewObject(const WorkshopView& view)
{
    val boxes = val::object();
    for (const Stage stage : kWorkshopBoxes) {
        const BoxText& box = view.Box(stage);
        val shown = val::object();
        shown.set("form", NameOf(kFormNames, box.form));
        shown.set("version", static_cast<double>(box.version));
        // Only the emptiness of the text is copied here, so this object stays small however long
        // the box's text is; BoxBytes fetches the text itself.
        shown.set("empty", box.text->empty());
        boxes.set(NameOf(kStageNames, stage), shown);
    }
    val counters = val::object();
    for (const auto& [counter, name] : kCounterNames)
        counters.set(name, view.CounterText(counter));
    val enabled = val::object();
    enabled.set("convert", view.enabled.convert);
    enabled.set("separators", view.enabled.separators);
    enabled.set("base64", view.enabled.base64);
    enabled.set("clearInput", view.enabled.clearInput);
    val result = val::object();
    result.set("boxes", boxes);
    result.set("characterCount", view.characterCount);
    result.set("counters", counters);
    result.set("base64Length", view.base64Length);
    // Both branches have to be of type val for the conditional to compile, hence the explicit
    // wrapping of the number's side.
    result.set("percent", view.percent ? val(*view.percent) : val::null());
    result.set("enabled", enabled);
    result.set("toggleCaption", view.toggleCaption);
    return result;
}

val NoticeObject(const std::optional<Notice>& notice)
{
    if (!notice)
        return val::null();
    val result = val::object();
    result.set("text", notice->text);
    result.set("caption", notice->caption);
    return result;
}

// The operations share one pattern: ValueNamed turns the page's names into the core's values, the
// inherited session does the work, and Outcome packs the result with a new view. Edited returns
// nothing, so the page has to call view to see the state after it.
class Workshop : public WorkshopSessionHolder {
public:
    val View() const { return ViewObject(session_.View()); }
    // A box's text as a view of the core's own bytes (UTF-8; the result boxes
    // hold ASCII), which the page decodes at once: no copy in two passes as
    // embind's strings make it. The view holds while the session keeps the text.
    val BoxBytes(const std::string& stage) const
    {
        const std::string& text = *session_.View().Box(ValueNamed(kStageNames, stage)).text;
        // Unsigned bytes make this a Uint8Array over the module's memory. If that memory grows,
        // the array is detached, so the page must decode it before it calls into the module again.
        return val(emscripten::typed_memory_view(text.size(), reinterpret_cast<const unsigned char*>(text.data())));
    }

    // The input box's text as UTF-8 bytes the page has put into the core's memory (TextEncoder.encodeInto).
    val ConvertUtf8(std::uintptr_t bytes, double length, const std::string& charset)
    {
        // The character set is chosen first because CurrentCharset, read two lines below, decides
        // how the bytes are read.
        session_.ChooseCharset(ValueNamed(kCharsetNames, charset));
        // The length counts bytes, not characters: a lone "é" is 2. The string_view copies
        // nothing, so the page must leave the bytes in place until the call returns.
        const std::string_view utf8(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
        return Outcome(session_.Convert(ReadInputTextIn(utf8, session_.CurrentCharset())));
    }

    // Read from the session's own text: a long one does not cross for it.
    std::string BoxSummary(const std::string& stage) const
    {
        // The leading colons are needed: without them the name would find this member function
        // instead of the free one.
        return ::BoxSummary(*session_.View().Box(ValueNamed(kStageNames, stage)).text);
    }

    // The input box's text as its code points (a Uint32Array): embind's own
    // strings would pair a lone surrogate with the character after it.
    // charset: the character set chosen in the page, in which the box is read.
    val Convert(const val& codePoints, const std::string& charset)
    {
        const std::vector<std::uint32_t> codes = emscripten::convertJSArrayToNumberVector<std::uint32_t>(codePoints);
        session_.ChooseCharset(ValueNamed(kCharsetNames, charset));
        // Each number becomes one char32_t unchanged and then UTF-8, so from ReadInputTextIn on
        // this takes the same way as ConvertUtf8.
        return Outcome(session_.Convert(
            ReadInputTextIn(Utf8OfCodePoints(std::u32string(codes.begin(), codes.end())), session_.CurrentCharset())));
    }
    val ToggleSeparators() { return Outcome(session_.ToggleSeparators()); }
    val EncodeBase64(bool withMarks)
    {
        // The padding choice is stored before the encoding, which takes no argument and so can
        // only find it in the session.
        session_.ChoosePadding(withMarks);
        return Outcome(session_.EncodeBase64());
    }
    val Reset() { return Outcome(session_.Reset()); }
    val ClearInput(bool inputEmpty) { return Outcome(session_.ClearInput(inputEmpty)); }
    void Edited(const std::string& stage) { session_.Edited(ValueNamed(kStageNames, stage)); }

    val Trace(const std::string& stage, double from, double to, bool focusJustArrived)
    {
        // The casts drop any fraction and are undefined for a negative number or NaN, so the page
        // must pass positions from 0 up. The same holds for SixBitTints, PathAt and StepBlock.
        const TraceView trace = session_.Trace(ValueNamed(kStageNames, stage), static_cast<std::uint64_t>(from),
                                               static_cast<std::uint64_t>(to), focusJustArrived);
        val marks = val::object();
        // Each box gets an entry, null where the trace marks nothing in it, so the page can also
        // clear old marks from this object.
        for (const Stage box : kWorkshopBoxes)
            marks.set(NameOf(kStageNames, box), Range(trace.marks[BoxIndex(box)]));
        val result = val::object();
        result.set("marks", marks);
        result.set("path", trace.path);
        result.set("spoken", OptionalText(trace.spoken));
        result.set("moved", trace.moved);
        return result;
    }

    val SixBitTints(double visibleFrom, double visibleTo) const
    {
        val tints = val::array();
        for (const Tint& tint :
             session_.SixBitTints(static_cast<std::uint64_t>(visibleFrom), static_cast<std::uint64_t>(visibleTo))) {
            val item = val::object();
            item.set("from", static_cast<double>(tint.positions.begin));
            item.set("to", static_cast<double>(tint.positions.end));
            // The kind is used as an index without a check, so it must stay within 0 to 2.
            item.set("kind", std::string(kTintKinds[tint.kind]));
            tints.call<void>("push", item);
        }
        return tints;
    }

    std::string PathAt(const std::string& stage, double position) const
    {
        return session_.PathAt(ValueNamed(kStageNames, stage), static_cast<std::uint64_t>(position));
    }

    // The result is a pair of positions as Range builds it, or null when the session returns no
    // block for that direction.
    val StepBlock(const std::string& stage, double from, double to, int direction) const
    {
        return Range(session_.StepBlock(ValueNamed(kStageNames, stage), static_cast<std::uint64_t>(from),
                                        static_cast<std::uint64_t>(to), direction));
    }

private:
    // The operation's call is an argument of Outcome and has finished before this body runs, so
    // the view taken here shows the state after it. The optional whileNotice is a separate view
    // that the core supplies with the outcome.
    val Outcome(const WorkshopOutcome& outcome) const
    {
        val result = val::object();
        result.set("notice", NoticeObject(outcome.notice));
        result.set("whileNotice", outcome.whileNotice ? ViewObject(*outcome.whileNotice) : val::null());
        result.set("focus", outcome.focus ? val(NameOf(kStageNames, *outcome.focus)) : val::null());
        result.set("spoken", outcome.spoken);
        result.set("view", View());
        return result;
    }
};

std::string PercentWith(double value, const std::string& decimalSeparator)
{
    return FormatPercent(value, decimalSeparator);
}

// The result is keyed by the same kind names that SixBitTints puts into its items, so the page can
// look up a tint's word directly. The array of 3 must not outgrow kTintKinds.
val TintNames()
{
    val names = val::object();
    const std::array<std::string, 3> words = SixBitTintNames();
    for (std::size_t kind = 0; kind < words.size(); ++kind)
        names.set(kTintKinds[kind], words[kind]);
    return names;
}

} // namespace

EMSCRIPTEN_BINDINGS(workshop)
{
    // Embind needs the base registered for the base clause below to resolve. It has no constructor
    // here, so the page can create only a Workshop, which can then be passed to bound functions
    // that take the holder.
    emscripten::class_<WorkshopSessionHolder>("WorkshopSessionHolder");
    emscripten::class_<Workshop, emscripten::base<WorkshopSessionHolder>>("Workshop")
        .constructor<>()
        .function("view", &Workshop::View)
        .function("boxBytes", &Workshop::BoxBytes)
        .function("convertUtf8", &Workshop::ConvertUtf8)
        .function("boxSummary", &Workshop::BoxSummary)
        .function("convert", &Workshop::Convert)
        .function("toggleSeparators", &Workshop::ToggleSeparators)
        .function("encodeBase64", &Workshop::EncodeBase64)
        .function("reset", &Workshop::Reset)
        .function("clearInput", &Workshop::ClearInput)
        .function("edited", &Workshop::Edited)
        .function("trace", &Workshop::Trace)
        .function("sixBitTints", &Workshop::SixBitTints)
        .function("pathAt", &Workshop::PathAt)
        .function("stepBlock", &Workshop::StepBlock);
    emscripten::function("formatPercent", &PercentWith);
    emscripten::function("sixBitTintNames", &TintNames);
    // As a double the limit reaches the page as a plain number, which it can compare with a length
    // directly.
    emscripten::constant("inputCeiling", static_cast<double>(kInputCeiling));
}
