// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Memo.h"

// What follows an action on the caret, reported when the action ends, as
// Qt's text control reports it: the x that Up and Down keep, then
// cursorPositionChanged and selectionChanged, each with the event a screen
// reader hears, in the order the action has in Qt. An action takes one at
// its start; one taken inside another (a click that sets a whole text
// cursor) reports for itself, as Qt's calls inside its handlers do.
class Memo::CaretReport {
public:
    enum class Column {
        Take,   // the caret's x
        Keep,   // as it was: a vertical move goes on from it
        Forget, // unknown until the next vertical move
    };
    enum class Caret { None, IfMoved, Always };
    enum class Selection {
        None,
        Check,          // if it appeared, went or changed
        Force,          // once in any case
        CheckThenForce, // as a drag: if it changed, and once more in any case
    };
    struct Plan {
        Column column = Column::Take;
        Caret caret = Caret::IfMoved;
        Selection selection = Selection::Check;
        bool selectionFirst = false;
    };

    CaretReport(Memo& memo, const Plan& plan)
        : memo_(memo)
        , caretBefore_(memo.cursor_.position())
        , plan_(plan)
    {
    }
    ~CaretReport();
    CaretReport(const CaretReport&) = delete;
    CaretReport& operator=(const CaretReport&) = delete;

    // What the action turned out to be: set before it ends.
    Plan& plan() { return plan_; }
    // Nothing to report of the caret and the selection: the action did not touch them.
    void Cancel();

private:
    void ReportCaret();
    void ReportSelection();

    Memo& memo_;
    const int caretBefore_;
    Plan plan_;
};
