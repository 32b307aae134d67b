// SPDX-License-Identifier: GPL-3.0-or-later
// The sheets as the core lays them out, for the page to print: a class set,
// and the worksheet of the learner's own text, as pages of plain objects,
// each item with its kind, text, place and size in millimetres and its font;
// a filled box with its squares, a box's bit cells with their borders.
#include "ClassSetLayout.h"
#include "InputText.h"
#include "Names.h"
#include "SheetFonts.h"
#include "WorksheetLayout.h"
#include "WorkshopSession.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

using emscripten::val;

namespace {

// Converts laid-out sheets into nested plain objects: a sheet holds pages, a page is an array of
// items, and an item holds its place, its font and, for two kinds, extra detail. ClassSetLayout
// and WorksheetLayout are the two ways in, and both end in SheetObject. Nothing is kept between
// calls; the worksheet is made with a session that lives only for that call. A refused text gives
// an object with the key refusal alone, so the page must look for it before it reads title or
// pages.
constexpr NameTable<ItemKind, 11> kItemKindNames = {{{ItemKind::Heading, "Heading"},
                                                     {ItemKind::Paragraph, "Paragraph"},
                                                     {ItemKind::RowName, "RowName"},
                                                     {ItemKind::RowHint, "RowHint"},
                                                     {ItemKind::Given, "Given"},
                                                     {ItemKind::EmptyBox, "EmptyBox"},
                                                     {ItemKind::FilledBox, "FilledBox"},
                                                     {ItemKind::BitCells, "BitCells"},
                                                     {ItemKind::AlphabetEntry, "AlphabetEntry"},
                                                     {ItemKind::CodeEntry, "CodeEntry"},
                                                     {ItemKind::Unit, "Unit"}}};
// Some names, such as "Heading" and "RowName", also occur among the item kinds. They are separate
// sets, and the page finds this one under font.role, the other under kind.
constexpr NameTable<FontRole, 14> kFontRoleNames = {{{FontRole::Heading, "Heading"},
                                                     {FontRole::ContinuedHeading, "ContinuedHeading"},
                                                     {FontRole::SectionHeading, "SectionHeading"},
                                                     {FontRole::Text, "Text"},
                                                     {FontRole::TaskSentence, "TaskSentence"},
                                                     {FontRole::SmallText, "SmallText"},
                                                     {FontRole::Note, "Note"},
                                                     {FontRole::RowName, "RowName"},
                                                     {FontRole::RowHint, "RowHint"},
                                                     {FontRole::Given, "Given"},
                                                     {FontRole::BoxText, "BoxText"},
                                                     {FontRole::Alphabet, "Alphabet"},
                                                     {FontRole::CodeEntry, "CodeEntry"},
                                                     {FontRole::SolutionRow, "SolutionRow"}}};
constexpr NameTable<Family, 3> kFamilyNames
    = {{{Family::Serif, "Serif"}, {Family::Sans, "Sans"}, {Family::Mono, "Mono"}}};
constexpr NameTable<Align, 2> kAlignNames = {{{Align::Left, "Left"}, {Align::Centre, "Centre"}}};

// Writes into the object it is given, so items and the squares inside a filled box carry their
// place under the same four keys.
void Place(val& object, const SheetRect& rect)
{
    object.set("left", rect.left);
    object.set("top", rect.top);
    object.set("width", rect.width);
    object.set("height", rect.height);
}

val FontObject(FontRole role)
{
    // An item carries only a role; family, size and weight are looked up here, so a changed font
    // in the core reaches the page without a change to the items.
    const SheetFont font = FontOf(role);
    val object = val::object();
    object.set("role", NameOf(kFontRoleNames, role));
    object.set("family", NameOf(kFamilyNames, font.family));
    object.set("sizeMm", font.sizeMm);
    object.set("bold", font.bold);
    return object;
}

// A filled box's characters, each in its square.
val Squares(const SheetItem& box)
{
    val squares = val::array();
    for (const WrittenCharacter& square : WrittenSquares(box)) {
        val object = val::object();
        object.set("text", square.text);
        // The square's own rectangle, not that of the box around it.
        Place(object, square.rect);
        squares.call<void>("push", object);
    }
    return squares;
}

// Where the lines between bit cells go, in millimetres from the page's left edge.
val Borders(const SheetItem& cells)
{
    val borders = val::array();
    // Plain numbers, not rectangles: only the horizontal place is sent, and the height has to be
    // taken from the item itself.
    for (const double border : CellBorders(cells))
        borders.call<void>("push", border);
    return borders;
}

val ItemObject(const SheetItem& item)
{
    val object = val::object();
    object.set("kind", NameOf(kItemKindNames, item.kind));
    object.set("text", item.text);
    Place(object, item.rect);
    object.set("font", FontObject(item.font));
    object.set("align", NameOf(kAlignNames, item.align));
    // The key is set for filled boxes alone. For other kinds it is missing, not an empty array, so
    // the page should go by kind first.
    if (item.kind == ItemKind::FilledBox)
        object.set("squares", Squares(item));
    if (item.kind == ItemKind::BitCells)
        object.set("borders", Borders(item));
    return object;
}

val SheetObject(const LaidOutSheet& sheet)
{
    val pages = val::array();
    // A page has no properties of its own; its place in the array is its only number. The order of
    // pages and items is kept as the core gives it.
    for (const SheetPage& page : sheet.pages) {
        val items = val::array();
        for (const SheetItem& item : page.items)
            items.call<void>("push", ItemObject(item));
        pages.call<void>("push", items);
    }
    val object = val::object();
    object.set("title", sheet.title);
    object.set("pages", pages);
    return object;
}

val ClassSetLayout(int first, int learners, const std::string& charset, const std::string& direction)
{
    // Used twice below, to pick the tasks and to lay them out. Both must get the same direction,
    // or the sheets would not fit their tasks.
    const Direction way = ValueNamed(kDirectionNames, direction);
    return SheetObject(LayOutClassSet(ClassSetTasks(first, learners, way, ValueNamed(kCharsetNames, charset)), way));
}

// The input box's code points (a Uint32Array), read as the workshop reads them;
// a refusal as the workshop's notice.
val WorksheetLayout(const val& codePoints, bool withMarks, const std::string& charset,
                    const std::string& decimalSeparator)
{
    // Each element is one whole code point, so a character beyond U+FFFF takes one element here,
    // where a JavaScript string needs two units.
    const std::vector<std::uint32_t> codes = emscripten::convertJSArrayToNumberVector<std::uint32_t>(codePoints);
    // A session of its own, so the call leaves the page's workshop untouched and depends only on
    // its arguments.
    WorkshopSession session;
    session.ChoosePadding(withMarks);
    // Has to come before the text is read, because the reading below asks this session for
    // CurrentCharset(). An unknown name throws here, before any text is converted.
    session.ChooseCharset(ValueNamed(kCharsetNames, charset));
    const WorkshopSession::WorksheetRequest request = session.WorksheetOf(
        ReadInputTextIn(Utf8OfCodePoints(std::u32string(codes.begin(), codes.end())), session.CurrentCharset()));
    // With a refusal the function ends here and request.sheet is not laid out.
    if (request.refusal) {
        val refusal = val::object();
        refusal.set("text", request.refusal->text);
        refusal.set("caption", request.refusal->caption);
        val object = val::object();
        object.set("refusal", refusal);
        return object;
    }
    // The separator is passed on as the page gave it, so how decimals are written is the caller's
    // choice.
    return SheetObject(LayOutWorksheet(request.sheet, decimalSeparator));
}

} // namespace

EMSCRIPTEN_BINDINGS(sheet_layout)
{
    // The names in quotes are what the script calls; renaming a C++ function leaves the page
    // unaffected as long as they stay.
    emscripten::function("classSetLayout", &ClassSetLayout);
    emscripten::function("worksheetLayout", &WorksheetLayout);
}
