// SPDX-License-Identifier: GPL-3.0-or-later
// The tables beside a task: the Base64 alphabet and the code table of a task,
// named by its number, character set and direction, each with its caption,
// its column headings and a row of cells per entry; and the words of the
// button that shows them.
#include "ExerciseTables.h"
#include "Names.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

using emscripten::val;

namespace {

val TableObject(const ExerciseTable& table)
{
    val rows = val::array();
    for (const std::vector<std::string>& row : table.rows)
        rows.call<void>("push", Strings(row));
    val object = val::object();
    object.set("caption", table.caption);
    object.set("columns", Strings(table.columns));
    object.set("rows", rows);
    return object;
}

val TablesOf(int number, const std::string& charset, const std::string& direction)
{
    const ExerciseTables tables = TablesFor(
        ExerciseTaskNumbered(number, ValueNamed(kDirectionNames, direction), ValueNamed(kCharsetNames, charset)));
    val object = val::object();
    object.set("alphabet", TableObject(tables.alphabet));
    object.set("codes", TableObject(tables.codes));
    return object;
}

} // namespace

EMSCRIPTEN_BINDINGS(tables)
{
    emscripten::function("exerciseTables", &TablesOf);
    emscripten::constant("tablesButton", std::string(kTablesButton));
}
