// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse as Qt's plain text edit takes it: a click places the caret, a
// drag selects (word by word after a double-click, paragraph by paragraph
// after a triple-click) and scrolls past the edges, a selection can be
// dragged elsewhere, and the middle button pastes the primary selection.
#include "Memo.h"

#include "CaretReport.h"
#include "RowLayout.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

// Only y is shifted, as the memo adds no sideways scroll: with a scroll offset of 40, a point at y
// 10 is looked up at document y 50.
int Memo::HitTest(QPointF viewportPoint) const
{
    return layout_->hitTest(viewportPoint + QPointF(0, ScrollOffset()), Qt::FuzzyHit);
}

// A plain move also forgets the word or paragraph that a double- or triple-click left, so later
// extending goes by characters. With KeepAnchor both stay, which ExtendWordwise needs, since it
// sets the caret through here in the middle of a drag.
void Memo::SetCursorPosition(int position, QTextCursor::MoveMode mode)
{
    const CaretReport report(*this, {.caret = CaretReport::Caret::None, .selection = CaretReport::Selection::None});
    cursor_.setPosition(position, mode);
    if (mode != QTextCursor::KeepAnchor) {
        selectedWord_ = QTextCursor();
        selectedBlock_ = QTextCursor();
    }
}

// The press sets up what the move and the release do. With mightStartDrag_ set, a move waits to
// become a drag and a release places the caret; with mousePressed_ alone, a move extends the
// selection and a release hands it to the clipboard.
void Memo::mousePressEvent(QMouseEvent* event)
{
    const QPointF point = event->position();
    mousePressPoint_ = point.toPoint();
    mightStartDrag_ = false;
    if (!(event->button() & Qt::LeftButton)) {
        event->ignore();
        return;
    }
    // The caret's x is taken where the press sets the caret.
    CaretReport report(*this, {.column = CaretReport::Column::Keep});
    mousePressed_ = true;
    CommitPreedit();
    // The double-click handler starts this timer and stores the point, so a third press counts
    // when it comes in time and close by.
    if (tripleClick_.isActive()
        && (point - tripleClickPoint_).toPoint().manhattanLength() < QApplication::startDragDistance()) {
        MoveTo(cursor_, QTextCursor::StartOfBlock, QTextCursor::MoveAnchor);
        MoveTo(cursor_, QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        // Steps over the paragraph break, so the selection holds the whole paragraph with its end.
        MoveTo(cursor_, QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        report.plan().column = CaretReport::Column::Take;
        selectedBlock_ = cursor_;
        // Without this a quick fourth press would select the paragraph again instead of placing
        // the caret.
        tripleClick_.stop();
    } else {
        const int position = HitTest(point);
        if (event->modifiers() == Qt::ShiftModifier) {
            // The paragraph is asked for before the word, because a triple-click leaves
            // selectedWord_ set from the double-click before it.
            if (selectedBlock_.hasSelection())
                ExtendBlockwise(position);
            else if (selectedWord_.hasSelection())
                ExtendWordwise(position, point.x());
            else
                SetCursorPosition(position, QTextCursor::KeepAnchor);
        } else if (cursor_.hasSelection() && position >= cursor_.selectionStart()
                   && position <= cursor_.selectionEnd()) {
            mightStartDrag_ = true; // a press on the selection may drag it
            // Nothing has moved yet; the selection must survive until the next move or release
            // shows whether this is a drag or a click.
            report.Cancel();
            return;
        } else {
            SetCursorPosition(position);
        }
    }
    EnsureCaretVisible();
    Repaint();
}

void Memo::mouseMoveEvent(QMouseEvent* event)
{
    inDrag_ = false;
    const QPointF point = event->position();
    if (!(event->buttons() & Qt::LeftButton))
        return;
    if (event->source() == Qt::MouseEventNotSynthesized) {
        // Past the edge the memo scrolls on its own while the button is held.
        if (viewport()->rect().contains(point.toPoint()))
            autoScroll_.stop();
        else if (!autoScroll_.isActive())
            autoScroll_.start(100, this);
    }
    if (mightStartDrag_) {
        // The distance is the sum of both axes. With a drag distance of 10, a move by 6 and 4
        // still waits, while one by 6 and 5 starts the drag.
        if ((point.toPoint() - mousePressPoint_).manhattanLength() > QApplication::startDragDistance())
            StartDrag();
        return;
    }
    const CaretReport report(
        *this, {.column = CaretReport::Column::Keep, .selection = CaretReport::Selection::CheckThenForce});
    const int position = HitTest(point);
    if (selectedBlock_.hasSelection())
        ExtendBlockwise(position);
    else if (selectedWord_.hasSelection())
        ExtendWordwise(position, point.x());
    else if (mousePressed_)
        SetCursorPosition(position, QTextCursor::KeepAnchor);
    Repaint();
}

void Memo::mouseReleaseEvent(QMouseEvent* event)
{
    {
        CaretReport report(
            *this,
            {.column = CaretReport::Column::Keep, .selection = CaretReport::Selection::None, .selectionFirst = true});
        if (mightStartDrag_ && (event->button() & Qt::LeftButton)) {
            // A click on the selection that did not drag it places the caret.
            mousePressed_ = false;
            // With mousePressed_ cleared above, the branch below that sets the clipboard's
            // selection is skipped for such a click.
            cursor_.setPosition(HitTest(event->position()));
            cursor_.clearSelection();
            report.plan().column = CaretReport::Column::Take;
            report.plan().selection = CaretReport::Selection::Check;
        }
        if (mousePressed_) {
            mousePressed_ = false;
            SetClipboardSelection();
            report.plan().selection = CaretReport::Selection::Force;
        } else if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
            // Moving the caret first drops any selection, so the paste goes in at the mouse and
            // does not replace selected text.
            cursor_.setPosition(HitTest(event->position()));
            report.plan().column = CaretReport::Column::Take;
            InsertFromMimeData(QGuiApplication::clipboard()->mimeData(QClipboard::Selection));
        }
        Repaint();
    }
    if (event->source() == Qt::MouseEventNotSynthesized && autoScroll_.isActive()) {
        // AutoScroll makes up moves with the left button down, so a timer left running would go on
        // selecting after the release.
        autoScroll_.stop();
        EnsureCaretVisible();
    }
}

void Memo::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    mightStartDrag_ = false;
    CommitPreedit();
    CaretReport report(
        *this, {.caret = CaretReport::Caret::None, .selection = CaretReport::Selection::None, .selectionFirst = true});
    cursor_.setPosition(HitTest(event->position()));
    // A word is selected where the row holds text.
    const int row = layout_->RowOf(cursor_.position());
    const bool word = layout_->RowEnd(row) > layout_->RowStart(row);
    if (word) {
        MoveTo(cursor_, QTextCursor::StartOfWord, QTextCursor::MoveAnchor);
        MoveTo(cursor_, QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    }
    Repaint();
    // Kept as the fixed core that ExtendWordwise grows from. On an empty row it has no selection,
    // so a drag from there does not go word by word.
    selectedWord_ = cursor_;
    tripleClickPoint_ = event->position();
    tripleClick_.start(QApplication::doubleClickInterval(), this);
    if (word) {
        SetClipboardSelection();
        report.plan().caret = CaretReport::Caret::Always;
        report.plan().selection = CaretReport::Selection::Check;
    }
}

// A drag after a double-click takes whole words: the word under the mouse
// joins the selection once the mouse is nearer its far end than its near one.
void Memo::ExtendWordwise(int position, qreal x)
{
    // Back inside the first word, the selection shrinks to that word again.
    if (position >= selectedWord_.selectionStart() && position <= selectedWord_.selectionEnd()) {
        SetTextCursor(selectedWord_);
        return;
    }
    QTextCursor word = selectedWord_;
    word.setPosition(position, QTextCursor::KeepAnchor);
    if (!MoveTo(word, QTextCursor::StartOfWord, QTextCursor::MoveAnchor))
        return;
    const int wordStart = word.position();
    const int row = layout_->RowOf(wordStart);
    // The margin is added because x comes from the viewport, while CursorX is taken without it.
    const qreal wordStartX = layout_->Margin() + layout_->CursorX(wordStart);
    if (!MoveTo(word, QTextCursor::EndOfWord, QTextCursor::MoveAnchor))
        return;
    const int wordEnd = word.position();
    // The edges of a word can be compared with x only when both lie on one row, so a word broken
    // across rows leaves the selection as it was.
    if (layout_->RowOf(wordEnd) != row || wordEnd == wordStart)
        return;
    const qreal wordEndX = layout_->Margin() + layout_->CursorX(std::min(wordEnd, layout_->RowEnd(row)));
    if (x < wordStartX || x > wordEndX)
        return;
    const CaretReport report(*this, {.caret = CaretReport::Caret::None, .selection = CaretReport::Selection::Force});
    // The anchor goes to the far side of the first word so that it stays selected. With that word
    // at 10 to 15, a mouse on a word before it anchors at 15, and one after it anchors at 10.
    cursor_.setPosition(position < selectedWord_.position() ? selectedWord_.selectionEnd()
                                                            : selectedWord_.selectionStart());
    // For a word from x 100 to 140, x 110 picks its start and 130 its end; the middle, 120, picks
    // the end.
    SetCursorPosition(x - wordStartX < wordEndX - x ? wordStart : wordEnd, QTextCursor::KeepAnchor);
    SetClipboardSelection();
}

// A drag after a triple-click takes whole paragraphs.
void Memo::ExtendBlockwise(int position)
{
    if (position >= selectedBlock_.selectionStart() && position <= selectedBlock_.selectionEnd()) {
        SetTextCursor(selectedBlock_);
        return;
    }
    const CaretReport report(*this, {.caret = CaretReport::Caret::None, .selection = CaretReport::Selection::Force});
    // The cursor's position is the end of its selection, and positions inside were handled above,
    // so a smaller one lies before the paragraph. With paragraphs starting at 0, 10, 20 and 30 and
    // the second selected as 10 to 20, position 4 gives 20 back to 0, and position 25 gives 10 to
    // 30.
    if (position < selectedBlock_.position()) {
        cursor_.setPosition(selectedBlock_.selectionEnd());
        cursor_.setPosition(position, QTextCursor::KeepAnchor);
        MoveTo(cursor_, QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    } else {
        cursor_.setPosition(selectedBlock_.selectionStart());
        cursor_.setPosition(position, QTextCursor::KeepAnchor);
        MoveTo(cursor_, QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        MoveTo(cursor_, QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    }
    SetClipboardSelection();
}

void Memo::StartDrag()
{
    mousePressed_ = false;
    auto* drag = new QDrag(viewport());
    drag->setMimeData(SelectionMimeData());
    // This call returns when the drag is over. A drop on this memo runs dropEvent meanwhile, which
    // may already have changed cursor_.
    const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
    // Moved elsewhere: gone from here. Moved within the memo, the drop did it.
    if (action == Qt::MoveAction && drag->target() != viewport())
        cursor_.removeSelectedText();
}

void Memo::AutoScroll()
{
    QRect visible = viewport()->rect();
    QPoint point = autoScrollPoint_;
    if (inDrag_) {
        // During a drag the scrolling starts inside the edge, in a band of up to 20 pixels. The
        // limit of a third keeps a middle free in a small view: a width of 30 gives bands of 10.
        const int x = std::min(visible.width() / 3, 20);
        const int y = std::min(visible.height() / 3, 20);
        visible.adjust(x, y, -x, -y);
    } else {
        point = viewport()->mapFromGlobal(QCursor::pos());
        // A mouse held still past the edge sends no moves, so one is made up to extend the
        // selection over the rows scrolled in.
        QMouseEvent move(QEvent::MouseMove, point, viewport()->mapTo(viewport()->topLevelWidget(), point),
                         QCursor::pos(), Qt::LeftButton, Qt::LeftButton, QGuiApplication::keyboardModifiers());
        mouseMoveEvent(&move);
    }
    // The further past the edge, the quicker.
    const int deltaY = std::max(point.y() - visible.top(), visible.bottom() - point.y()) - visible.height();
    // Both deltas are negative inside the area and count pixels past it outside. For a top of 0, a
    // height of 100 and a bottom of 99, y 110 gives 10 and y 50 gives -50.
    const int deltaX = std::max(point.x() - visible.left(), visible.right() - point.x()) - visible.width();
    int delta = std::max(deltaX, deltaY);
    if (delta < 0)
        return;
    // The floor of 7 makes 100 ms the longest wait; a delta of 20 waits 12 ms, and from 71 on the
    // division gives 0. A sideways delta sets the pace too, though the scrolling is vertical.
    delta = std::max(delta, 7);
    autoScroll_.start(4900 / (delta * delta), this);
    if (deltaY > 0)
        verticalScrollBar()->triggerAction(point.y() < visible.center().y() ? QAbstractSlider::SliderSingleStepSub
                                                                            : QAbstractSlider::SliderSingleStepAdd);
}

void Memo::dragEnterEvent(QDragEnterEvent* event)
{
    inDrag_ = true;
    if (!CanInsert(event->mimeData())) {
        event->ignore();
        return;
    }
    dropCaret_.reset();
    event->acceptProposedAction();
}

void Memo::dragMoveEvent(QDragMoveEvent* event)
{
    // AutoScroll reads this point during a drag instead of asking for the mouse position.
    autoScrollPoint_ = event->position().toPoint();
    if (!autoScroll_.isActive())
        autoScroll_.start(100, this);
    if (!CanInsert(event->mimeData())) {
        event->ignore();
        return;
    }
    dropCaret_ = HitTest(event->position());
    viewport()->update();
    event->acceptProposedAction();
}

void Memo::dragLeaveEvent(QDragLeaveEvent* event)
{
    EndDragOver();
    viewport()->update();
    event->accept();
}

void Memo::EndDragOver()
{
    inDrag_ = false;
    // The timer must not outlive inDrag_, or AutoScroll would take its other branch and select
    // text with made-up moves.
    autoScroll_.stop();
    dropCaret_.reset();
}

void Memo::dropEvent(QDropEvent* event)
{
    EndDragOver();
    if (!CanInsert(event->mimeData())) {
        event->ignore();
        return;
    }
    // One undo step: the text leaves its place, if it is moved here, and arrives where it was dropped.
    // The insertion's x is left unknown inside the edit block.
    const CaretReport report(*this,
                             {.column = CaretReport::Column::Forget,
                              .caret = CaretReport::Caret::None,
                              .selection = CaretReport::Selection::None});
    // A cursor of its own follows the edits: with 2 to 6 selected and a drop at 10, removing the
    // selection shifts it to 6, where the text then belongs.
    QTextCursor insertion(document_);
    insertion.setPosition(HitTest(event->position()));
    insertion.beginEditBlock();
    // StartDrag skips its own removal when the target is this viewport, so the moved text is taken
    // out once.
    if (event->dropAction() == Qt::MoveAction && event->source() == viewport())
        cursor_.removeSelectedText();
    cursor_ = insertion;
    InsertFromMimeData(event->mimeData());
    // The edit block belongs to the document, so it also covers what was inserted through cursor_.
    insertion.endEditBlock();
    EnsureCaretVisible();
    viewport()->update();
    event->acceptProposedAction();
}
