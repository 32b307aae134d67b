// SPDX-License-Identifier: GPL-3.0-or-later
// A memo scrolls by rows, as Qt's plain text edit scrolls by lines: the
// scroll bar's value is the top row, a row at the top is shown whole, and
// the first row keeps the document's margin above it.
#include "Memo.h"

#include <QScrollBar>
#include <QTextDocument>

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

int Memo::ParagraphHeight(int paragraph) const
{
    const int first = layout_->RowOf(ParagraphStart(paragraph));
    const int next = paragraph + 1 < ParagraphCount() ? layout_->RowOf(ParagraphStart(paragraph + 1))
                                                        : layout_->RowCount();
    const int bottom = next < layout_->RowCount() ? layout_->RowTop(next)
                                                  : layout_->RowTop(next - 1) + layout_->RowHeightOf(next - 1);
    return bottom - layout_->RowTop(first);
}

// How many rows the viewport shows whole at the end of the text, its
// bottom margin included: the scroll bar's page.
int Memo::RowsFittingFromBottom() const
{
    const qreal margin = layout_->Margin();
    const qreal visible = viewport()->height() - margin - 1;
    qreal y = margin;
    int rows = 0;
    for (int paragraph = ParagraphCount() - 1; paragraph >= 0; --paragraph) {
        const int height = ParagraphHeight(paragraph);
        const int first = layout_->RowOf(ParagraphStart(paragraph));
        const int count = (paragraph + 1 < ParagraphCount() ? layout_->RowOf(ParagraphStart(paragraph + 1))
                                                             : layout_->RowCount()) - first;
        y += height;
        if (y > visible) {
            // The rows of this paragraph whose tops are still on screen.
            int row = 0;
            while (row < count && layout_->RowTop(first + row) - layout_->RowTop(first) < y - visible)
                ++row;
            return rows + count - row;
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
    const qreal offset = layout_->ScrollOffsetFor(TopRow());
    const qreal top = layout_->RowTop(row) - offset;
    const qreal bottom = top + layout_->RowHeightOf(row);
    const int height = viewport()->height();
    if (bottom >= height) {
        // Back from the row's bottom by whole paragraphs until a viewport's height is reached.
        int paragraph = ParagraphOf(position);
        int below = layout_->RowTop(row) + layout_->RowHeightOf(row) - layout_->RowTop(layout_->RowOf(ParagraphStart(paragraph)));
        int previous = paragraph;
        while (below < height && paragraph > 0) {
            previous = paragraph;
            --paragraph;
            below += ParagraphHeight(paragraph);
        }
        const int first = layout_->RowOf(ParagraphStart(paragraph));
        const int next = paragraph + 1 < ParagraphCount() ? layout_->RowOf(ParagraphStart(paragraph + 1))
                                                           : layout_->RowCount();
        const int above = paragraph == 0 ? static_cast<int>(layout_->Margin()) : 0;
        int candidate = first;
        while (candidate < next && below + above - (layout_->RowTop(candidate) - layout_->RowTop(first)) > height)
            ++candidate;
        if (candidate == next)
            candidate = layout_->RowOf(ParagraphStart(previous));
        SetTopRow(candidate);
    } else if (top < 0) {
        SetTopRow(row);
    }
}
