// SPDX-License-Identifier: GPL-3.0-or-later
#include "CaretReport.h"

#include "RowLayout.h"

// Runs when an action on a memo ends and settles what its plan asks for. The column comes first,
// so that slots run by the signals already find it up to date; the caret and selection reports
// follow in the plan's order.
Memo::CaretReport::~CaretReport()
{
    switch (plan_.column) {
    case Column::Take: memo_.column_ = memo_.layout_->CursorX(memo_.cursor_.position()); break;
    case Column::Keep: break;
    case Column::Forget: memo_.column_.reset(); break;
    }
    if (plan_.selectionFirst) {
        ReportSelection();
        ReportCaret();
    } else {
        ReportCaret();
        ReportSelection();
    }
}

void Memo::CaretReport::ReportCaret()
{
    if (plan_.caret == Caret::Always || (plan_.caret == Caret::IfMoved && memo_.cursor_.position() != caretBefore_))
        memo_.CursorPositionChanged();
}

void Memo::CaretReport::ReportSelection()
{
    switch (plan_.selection) {
    case Selection::None: break;
    case Selection::Check: memo_.SelectionMayHaveChanged(); break;
    case Selection::Force: memo_.SelectionMayHaveChanged(true); break;
    // A selection that the check reports is thus reported twice, any other once.
    case Selection::CheckThenForce:
        memo_.SelectionMayHaveChanged();
        memo_.SelectionMayHaveChanged(true);
        break;
    }
}

void Memo::CaretReport::Cancel()
{
    plan_.caret = Caret::None;
    plan_.selection = Selection::None;
}
