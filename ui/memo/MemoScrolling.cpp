// SPDX-License-Identifier: GPL-3.0-or-later
// A memo scrolls by rows, as Qt's plain text edit scrolls by lines: the
// scroll bar's value is the top row, the first row keeps the document's
// margin above it, and positions on screen follow from the top of the
// paragraph at the top of the view, as Qt's box measures them.
#include "Memo.h"

#include "RowLayout.h"

#include <QScrollBar>
#include <QTextDocument>

namespace {

// The first of count rows from first at which reached holds, given that it
// holds at every row after one where it does; first + count if at none.
// Found by halving: a paragraph of the program's may have 100,000 rows.
template <typename Reached> int FirstRowWhere(int first, int count, Reached reached)
{
    int low = first;
    int high = first + count;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (reached(middle))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

} // namespace

int Memo::TopRow() const
{
    return std::clamp(topRow_, 0, std::max(0, layout_->RowCount() - 1));
}

void Memo::SetTopRow(int row)
{
    row = std::clamp(row, 0, verticalScrollBar()->maximum());
    if (row == topRow_ && verticalScrollBar()->value() == row)
        return;
    topRow_ = row;
    const QSignalBlocker quiet(verticalScrollBar());
    verticalScrollBar()->setValue(row);
    viewport()->update();
    emit verticalScrollBar()->valueChanged(row);
}

int Memo::ScrollOffset() const
{
    // Document coordinates of the viewport's top edge, in whole pixels as
    // Qt's plain text edit takes them for the caret and the mouse.
    return static_cast<int>(layout_->ScrollOffsetFor(TopRow()));
}

std::pair<int, int> Memo::ParagraphRows(int paragraph) const
{
    const int first = layout_->RowOf(ParagraphStart(paragraph));
    const int next
        = paragraph + 1 < ParagraphCount() ? layout_->RowOf(ParagraphStart(paragraph + 1)) : layout_->RowCount();
    return {first, next - first};
}

int Memo::ParagraphTop(int paragraph) const
{
    return layout_->RowTop(ParagraphRows(paragraph).first);
}

int Memo::ParagraphHeight(int paragraph) const
{
    const auto [first, count] = ParagraphRows(paragraph);
    return count * layout_->RowHeightOf(first);
}

// As Qt's box measures a paragraph: the last with the margin below it.
qreal Memo::BoxHeight(int paragraph) const
{
    return ParagraphHeight(paragraph) + (paragraph == ParagraphCount() - 1 ? layout_->Margin() : 0);
}

// How far the view is scrolled within the paragraph at its top, unrounded.
qreal Memo::ViewOffset(int topRow) const
{
    if (topRow == 0)
        return -layout_->Margin();
    return layout_->ScrollOffsetFor(topRow) - ParagraphTop(ParagraphOf(layout_->RowStart(topRow)));
}

// How many rows the viewport shows whole at the end of the text, its
// bottom margin included: the scroll bar's page.
int Memo::RowsFittingFromBottom() const
{
    const qreal visible = viewport()->height() - layout_->Margin() - 1;
    qreal y = 0;
    int rows = 0;
    for (int paragraph = ParagraphCount() - 1; paragraph >= 0; --paragraph) {
        const auto [first, count] = ParagraphRows(paragraph);
        y += BoxHeight(paragraph);
        if (y > visible) {
            // The rows of this paragraph whose tops are still on screen.
            const int top = layout_->RowTop(first);
            const int shown
                = FirstRowWhere(first, count, [&](int row) { return layout_->RowTop(row) - top >= y - visible; });
            return rows + first + count - shown;
        }
        rows += count;
    }
    return rows;
}

void Memo::AdjustScrollBar()
{
    QScrollBar* bar = verticalScrollBar();
    // Hidden, a memo may scroll to any row, as Qt's box does.
    const int fitting = isVisible() ? RowsFittingFromBottom() : 1;
    const int top = TopRow();
    const QSignalBlocker quiet(bar);
    bar->setRange(0, std::max(0, layout_->RowCount() - fitting));
    bar->setPageStep(fitting);
    bar->setValue(top);
    topRow_ = bar->value();
    viewport()->update();
}

void Memo::EnsureCaretVisible()
{
    const QRect caret = CaretRect();
    const QRect visible = viewport()->rect();
    if (caret.top() < visible.top() || caret.bottom() > visible.bottom())
        EnsureVisible(cursor_.position());
}

// Scrolls as Qt's plain text edit does to show a position: a row below the
// viewport becomes the last row shown whole, one above it the top row.
void Memo::EnsureVisible(int position)
{
    const int row = layout_->RowOf(position);
    const qreal top = layout_->RowTop(row) - layout_->ScrollOffsetFor(TopRow());
    const int height = viewport()->height();
    if (top + layout_->RowHeightOf(row) >= height)
        SetTopRow(TopRowShowingAtBottom(row));
    else if (top < 0)
        SetTopRow(row);
}

// The top row that shows row as low in the view as it fits.
int Memo::TopRowShowingAtBottom(int row) const
{
    // Back from the row's bottom by whole paragraphs until a view's height is reached.
    const int height = viewport()->height();
    int paragraph = ParagraphOf(layout_->RowStart(row));
    qreal below = layout_->RowTop(row) + layout_->RowHeightOf(row) - ParagraphTop(paragraph);
    int previous = paragraph;
    while (below < height && paragraph > 0) {
        previous = paragraph;
        --paragraph;
        below += ParagraphHeight(paragraph);
    }
    const auto [first, count] = ParagraphRows(paragraph);
    const qreal above = paragraph == 0 ? layout_->Margin() : 0;
    const int top = layout_->RowTop(first);
    const int fitting = FirstRowWhere(
        first, count, [&](int candidate) { return below + above - (layout_->RowTop(candidate) - top) <= height; });
    return fitting == first + count ? ParagraphRows(previous).first : fitting;
}

// Qt's plain text edit's PageUp and PageDown: the view moves by the rows
// it shows, and the caret by as many rows, keeping its place on screen and
// its column.
void Memo::PageUpDown(QTextCursor::MoveOperation operation, QTextCursor::MoveMode mode, bool moveCaret)
{
    if (moveCaret) {
        EnsureCaretVisible();
        if (!pageCaretY_) {
            const int top = TopRow();
            pageCaretY_ = layout_->RowTop(layout_->RowOf(cursor_.position()))
                - ParagraphTop(ParagraphOf(layout_->RowStart(top))) - ViewOffset(top);
        }
    }
    qreal lastY = pageCaretY_.value_or(0);
    SetTopRow(operation == QTextCursor::Down ? TopRowOfNextPage(lastY) : TopRowOfPreviousPage(lastY));
    if (!moveCaret)
        return;
    // The caret moves row by row until it is back at its place on screen.
    QTextCursor cursor = cursor_;
    const int top = TopRow();
    const int paragraphTop = ParagraphTop(ParagraphOf(layout_->RowStart(top)));
    lastY += ViewOffset(top);
    const auto caretY = [&] { return layout_->RowTop(layout_->RowOf(cursor.position())) - paragraphTop; };
    bool moved = false;
    do {
        moved = MoveTo(cursor, operation, mode);
    } while (moved && (operation == QTextCursor::Down ? caretY() < lastY : caretY() > lastY));
    // The caret keeps its column and its place on screen for the next page.
    const std::optional<qreal> column = column_;
    const qreal y = *pageCaretY_;
    SetTextCursor(cursor, mode == QTextCursor::KeepAnchor);
    column_ = column;
    pageCaretY_ = y;
}

// The first row that the view shows only in part becomes the top one; at
// the end the caret is sent to the last row.
int Memo::TopRowOfNextPage(qreal& lastY) const
{
    const int top = TopRow();
    const qreal bottom = ViewOffset(top) + viewport()->height();
    int paragraph = ParagraphOf(layout_->RowStart(top));
    qreal h = 0;
    while (h + BoxHeight(paragraph) <= bottom) {
        if (paragraph + 1 >= ParagraphCount()) {
            lastY = bottom;
            return top;
        }
        h += BoxHeight(paragraph);
        ++paragraph;
    }
    const auto [first, count] = ParagraphRows(paragraph);
    const int paragraphTop = ParagraphTop(paragraph);
    return FirstRowWhere(first, count - 1, [&](int row) {
        return layout_->RowTop(row) + layout_->RowHeightOf(row) - paragraphTop > bottom - h;
    });
}

// The view's height above the top row, rounded to whole rows as Qt's box does.
int Memo::TopRowOfPreviousPage(qreal& lastY) const
{
    const int top = TopRow();
    const int topParagraph = ParagraphOf(layout_->RowStart(top));
    const qreal pageTop = ViewOffset(top) - viewport()->height();
    int paragraph = topParagraph;
    qreal h = 0;
    while (h >= pageTop) {
        if (paragraph == 0) {
            if (top == 0)
                lastY = 0;
            break;
        }
        --paragraph;
        h -= BoxHeight(paragraph);
    }
    const auto [first, count] = ParagraphRows(paragraph);
    const int paragraphTop = ParagraphTop(paragraph);
    const int line
        = FirstRowWhere(first, count, [&](int row) { return layout_->RowTop(row) - paragraphTop >= pageTop - h; });
    if (line < first + count)
        return line;
    if (paragraph + 1 < ParagraphCount() && paragraph + 1 != topParagraph)
        return ParagraphRows(paragraph + 1).first;
    return line - 1;
}
