// SPDX-License-Identifier: GPL-3.0-or-later
// The block picture's session as the page calls it: fed with the workshop's
// session (its run, padding choice, character set and boxes' forms, read in
// the core) and the workshop's trace; each operation returns
// its outcome and the view as plain objects, every cell with its words as
// they are to be said now.
#include "Names.h"
#include "PictureSession.h"
#include "WorkshopPicture.h"
#include "WorkshopSessionHolder.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>

using emscripten::val;

namespace {

// Turns the state of a PictureSession into nested plain objects for the page: the view holds rows,
// a row holds cells, and each level has its own function. The workshop's session is borrowed for
// single calls, to take over its run or to read its boxes' forms, and is not kept. An operation
// changes the picture's session first and then returns what to focus and say together with the new
// view. Enum values cross as names, and NameOf throws for one that its table lacks.
inline constexpr NameTable<PictureRow, kPictureRows> kRowNames = {{{PictureRow::Characters, "Characters"},
                                                                   {PictureRow::HexCodes, "HexCodes"},
                                                                   {PictureRow::Bytes, "Bytes"},
                                                                   {PictureRow::Bits, "Bits"},
                                                                   {PictureRow::Groups, "Groups"},
                                                                   {PictureRow::Values, "Values"},
                                                                   {PictureRow::Code, "Code"}}};
// The count must match the entries: one set too high would still compile and leave an entry whose
// name is a null pointer.
inline constexpr NameTable<CellKind, 4> kKindNames = {
    {{CellKind::Data, "Data"}, {CellKind::Padding, "Padding"}, {CellKind::Mark, "Mark"}, {CellKind::Empty, "Empty"}}};
inline constexpr NameTable<PictureControl, 6> kControlNames = {{{PictureControl::Picture, "Picture"},
                                                                {PictureControl::PreviousBlock, "PreviousBlock"},
                                                                {PictureControl::NextBlock, "NextBlock"},
                                                                {PictureControl::Play, "Play"},
                                                                {PictureControl::Forward, "Forward"},
                                                                {PictureControl::Back, "Back"}}};

// Takes the view as well as the cell, because the words and the visibility depend on the view's
// state and not on the cell alone.
val CellObject(const PictureView& view, const PictureCell& cell)
{
    val object = val::object();
    object.set("text", cell.text);
    object.set("column", cell.column);
    object.set("columns", cell.columns);
    object.set("kind", NameOf(kKindNames, cell.kind));
    object.set("byte", cell.byte);
    object.set("words", view.WordsOf(cell));
    // A cell that is not shown is still sent, with this flag false, so the row reaches the page
    // complete.
    object.set("shown", view.Shows(cell));
    return object;
}

val RowObject(const PictureView& view, const PictureRowCells& row)
{
    val cells = val::array();
    for (const PictureCell& cell : row.cells)
        cells.call<void>("push", CellObject(view, cell));
    val object = val::object();
    object.set("row", NameOf(kRowNames, row.row));
    object.set("name", row.name);
    // The row has a flag of its own, asked of the view separately from those of its cells.
    object.set("shown", view.Shows(row));
    object.set("cells", cells);
    return object;
}

val StepObject(const std::optional<PictureStep>& step)
{
    // Without a step the page gets null, not an object with empty fields.
    if (!step)
        return val::null();
    val object = val::object();
    object.set("adds", step->adds);
    object.set("spoken", step->spoken);
    return object;
}

val ViewObject(const PictureView& view)
{
    // Only a reference into the view, so it must not outlive this call.
    const BlockPicture& picture = view.picture;
    val rows = val::array();
    for (const PictureRowCells& row : picture.rows)
        rows.call<void>("push", RowObject(view, row));
    // The keys match the names under which the operations are bound below, so a control can use
    // one name for both its state and its call.
    val enabled = val::object();
    enabled.set("previousBlock", view.enabled.previousBlock);
    enabled.set("nextBlock", view.enabled.nextBlock);
    enabled.set("play", view.enabled.play);
    enabled.set("forward", view.enabled.forward);
    enabled.set("back", view.enabled.back);
    val object = val::object();
    object.set("block", static_cast<double>(picture.block));
    object.set("blockCount", static_cast<double>(picture.blockCount));
    object.set("heading", picture.heading);
    // A note that is not to be shown is sent as an empty text; the key is there either way.
    object.set("note", view.ShowsNote() ? picture.note : std::string());
    object.set("rows", rows);
    object.set("step", StepObject(view.step));
    object.set("enabled", enabled);
    return object;
}

TraceView MarksOf(const val& marks)
{
    TraceView trace;
    // Goes through the workshop's boxes, not the object's keys, so other keys in the object are
    // ignored.
    for (const Stage box : kWorkshopBoxes) {
        // A box without marks may be null or missing altogether, which reads as undefined; both
        // leave its entry as TraceView starts it.
        const val range = marks[NameOf(kStageNames, box)];
        // The pair is read as [begin, end]: HexCodes with [3, 9] gives TextRange{3, 9} at that
        // box's index. The numbers come as doubles, the script's own number type, and are then
        // converted.
        if (!range.isNull() && !range.isUndefined())
            trace.marks[BoxIndex(box)] = TextRange{static_cast<std::uint64_t>(range[0].as<double>()),
                                                   static_cast<std::uint64_t>(range[1].as<double>())};
    }
    return trace;
}

// Owns the picture's session, while the workshop's holder is passed in anew for each call that
// needs it.
class Picture {
public:
    val View() const { return ViewObject(session_.View()); }
    // The workshop's run as its session holds it, with its padding choice and character set.
    val ShowRunOf(const WorkshopSessionHolder& workshop) { return Outcome(::ShowRunOf(session_, workshop.Session())); }
    // marks: a trace's marks by box, as the workshop's trace() gives them.
    val FollowTrace(const val& marks, const WorkshopSessionHolder& workshop)
    {
        // Marks are positions in the boxes' texts, and those differ between block and grouped
        // form. The forms are read at this moment, so the marks must come from a trace made with
        // the same forms.
        return Outcome(session_.FollowTrace(MarksOf(marks), FormsOf(workshop.Session().View())));
    }
    // The number must be zero or more, since converting a negative double to an unsigned type is
    // undefined. A fraction is cut off: 2.7 becomes 2.
    val ShowBlock(double block) { return Outcome(session_.ShowBlock(static_cast<std::uint64_t>(block))); }
    val PreviousBlock() { return Outcome(session_.PreviousBlock()); }
    val NextBlock() { return Outcome(session_.NextBlock()); }
    val Play() { return Outcome(session_.Play()); }
    val Forward() { return Outcome(session_.Forward()); }
    val Back() { return Outcome(session_.Back()); }

private:
    // The operation has already run when this is entered, as it stands in the caller's argument,
    // so View() reads the state it left behind.
    val Outcome(const PictureOutcome& outcome) const
    {
        val result = val::object();
        result.set("focus", outcome.focus ? val(NameOf(kControlNames, *outcome.focus)) : val::null());
        result.set("spoken", outcome.spoken);
        result.set("view", View());
        return result;
    }

    PictureSession session_;
};

} // namespace

EMSCRIPTEN_BINDINGS(picture)
{
    // ShowRunOf and FollowTrace take a WorkshopSessionHolder, so embind must know that class too
    // before the script can call them.
    emscripten::class_<Picture>("Picture")
        .constructor<>()
        .function("view", &Picture::View)
        .function("showRunOf", &Picture::ShowRunOf)
        .function("followTrace", &Picture::FollowTrace)
        .function("showBlock", &Picture::ShowBlock)
        .function("previousBlock", &Picture::PreviousBlock)
        .function("nextBlock", &Picture::NextBlock)
        .function("play", &Picture::Play)
        .function("forward", &Picture::Forward)
        .function("back", &Picture::Back);
}
