// SPDX-License-Identifier: GPL-3.0-or-later
// Keys as Qt's plain text edit takes them: the platform's key bindings from
// QKeySequence, cursor moves as QTextCursor makes them (by the memo's rows),
// and edits through the same QTextCursor calls, so that undo steps, caret
// and events come out as in Qt's box.
#include "Memo.h"

#include "CaretReport.h"
#include "RowLayout.h"
#include "TextBoundaries.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextDocument>

namespace {

using Op = QTextCursor::MoveOperation;

// Paragraphs up to this length Qt analyses for a Delete in well under a millisecond.
constexpr int kQuickParagraph = 20'000;

struct KeyMove {
    QKeySequence::StandardKey key;
    Op operation;
    QTextCursor::MoveMode mode;
};

// Qt's text control's table of moving keys, in its order.
constexpr KeyMove kKeyMoves[] = {
    {QKeySequence::MoveToNextChar, Op::Right, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToPreviousChar, Op::Left, QTextCursor::MoveAnchor},
    {QKeySequence::SelectNextChar, Op::Right, QTextCursor::KeepAnchor},
    {QKeySequence::SelectPreviousChar, Op::Left, QTextCursor::KeepAnchor},
    {QKeySequence::SelectNextWord, Op::WordRight, QTextCursor::KeepAnchor},
    {QKeySequence::SelectPreviousWord, Op::WordLeft, QTextCursor::KeepAnchor},
    {QKeySequence::SelectStartOfLine, Op::StartOfLine, QTextCursor::KeepAnchor},
    {QKeySequence::SelectEndOfLine, Op::EndOfLine, QTextCursor::KeepAnchor},
    {QKeySequence::SelectStartOfBlock, Op::StartOfBlock, QTextCursor::KeepAnchor},
    {QKeySequence::SelectEndOfBlock, Op::EndOfBlock, QTextCursor::KeepAnchor},
    {QKeySequence::SelectStartOfDocument, Op::Start, QTextCursor::KeepAnchor},
    {QKeySequence::SelectEndOfDocument, Op::End, QTextCursor::KeepAnchor},
    {QKeySequence::SelectPreviousLine, Op::Up, QTextCursor::KeepAnchor},
    {QKeySequence::SelectNextLine, Op::Down, QTextCursor::KeepAnchor},
    {QKeySequence::MoveToNextWord, Op::WordRight, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToPreviousWord, Op::WordLeft, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToEndOfBlock, Op::EndOfBlock, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToStartOfBlock, Op::StartOfBlock, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToNextLine, Op::Down, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToPreviousLine, Op::Up, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToStartOfLine, Op::StartOfLine, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToEndOfLine, Op::EndOfLine, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToStartOfDocument, Op::Start, QTextCursor::MoveAnchor},
    {QKeySequence::MoveToEndOfDocument, Op::End, QTextCursor::MoveAnchor},
};

// A character that typing inserts (QInputControl::isAcceptableInput); a tab never reaches a memo.
bool Typed(const QKeyEvent* event)
{
    const QString text = event->text();
    if (text.isEmpty())
        return false;
    const QChar c = text.at(0);
    if (c.category() == QChar::Other_Format)
        return true;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    return c.isPrint() || c.category() == QChar::Other_PrivateUse
        || (c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

} // namespace

void Memo::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept(); // the window's cancel button does not fire from a memo
        return;
    }
    if (event->matches(QKeySequence::MoveToPreviousPage) || event->matches(QKeySequence::MoveToNextPage)
        || event->matches(QKeySequence::SelectPreviousPage) || event->matches(QKeySequence::SelectNextPage)) {
        const bool up
            = event->matches(QKeySequence::MoveToPreviousPage) || event->matches(QKeySequence::SelectPreviousPage);
        const bool select
            = event->matches(QKeySequence::SelectPreviousPage) || event->matches(QKeySequence::SelectNextPage);
        event->accept();
        PageUpDown(up ? Op::Up : Op::Down, select ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        event->accept();
        SelectAll();
        SetClipboardSelection();
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        event->accept();
        Copy();
        return;
    }
    if (!MoveByKey(event) && !EditByKey(event)) {
        if (!Typed(event)) {
            event->ignore();
            return;
        }
        const CaretReport report(*this, {.caret = CaretReport::Caret::None});
        cursor_.insertText(event->text());
    }
    SetClipboardSelection();
    event->accept();
    RestartBlinking();
    EnsureCaretVisible();
}

// Qt's text control's cursorMoveKeyEvent.
bool Memo::MoveByKey(QKeyEvent* event)
{
    const KeyMove* move = nullptr;
    for (const KeyMove& candidate : kKeyMoves) {
        if (event->matches(candidate.key)) {
            move = &candidate;
            break;
        }
    }
    if (!move)
        return false;
    Op operation = move->operation;
    // Shift+Up on the first row selects to the start, Shift+Down on the last to the end.
    const int row = layout_->RowOf(cursor_.position());
    if (move->key == QKeySequence::SelectPreviousLine && row == 0)
        operation = Op::Start;
    if (move->key == QKeySequence::SelectNextLine && row == layout_->RowCount() - 1)
        operation = Op::End;
    const bool vertical = operation == Op::Up || operation == Op::Down;
    const CaretReport report(*this,
                             {.column = vertical ? CaretReport::Column::Keep : CaretReport::Column::Take,
                              .selection = move->mode == QTextCursor::KeepAnchor ? CaretReport::Selection::Force
                                                                                 : CaretReport::Selection::Check});
    Move(operation, move->mode);
    EnsureCaretVisible();
    viewport()->update();
    return true;
}

bool Memo::Move(Op operation, QTextCursor::MoveMode mode)
{
    return MoveTo(cursor_, operation, mode);
}

// QTextCursor::movePosition, by the memo's rows and without asking Qt's
// layout of the paragraph: the same target, the same anchor, and the caret's
// x kept only across Up and Down.
bool Memo::MoveTo(QTextCursor& cursor, Op operation, QTextCursor::MoveMode mode)
{
    const int position = cursor.position();
    if (operation == Op::Up || operation == Op::Down)
        return MoveVertically(cursor, operation == Op::Up ? -1 : 1, mode);
    if (operation == Op::StartOfWord || operation == Op::EndOfWord)
        return MoveInWord(cursor, operation, mode);
    const std::optional<int> target = Target(cursor, operation, mode);
    if (!target)
        return false;
    cursor.setPosition(*target, mode);
    return *target != position;
}

// Where a move that QTextCursor makes within or across paragraphs goes.
std::optional<int> Memo::Target(const QTextCursor& cursor, Op operation, QTextCursor::MoveMode mode) const
{
    const int position = cursor.position();
    const bool selected = mode == QTextCursor::MoveAnchor && cursor.hasSelection();
    const QTextBlock block = cursor.block();
    switch (operation) {
    case Op::Start: return 0;
    case Op::End: return Length();
    case Op::StartOfLine: return layout_->StartOfLine(position);
    case Op::EndOfLine: return layout_->EndOfLine(position);
    case Op::StartOfBlock: return block.position();
    case Op::EndOfBlock: return block.position() + block.length() - 1;
    case Op::Left:
    case Op::PreviousCharacter: return selected ? cursor.selectionStart() : PreviousCursorPosition(position, false);
    case Op::Right:
    case Op::NextCharacter: return selected ? cursor.selectionEnd() : NextCursorPosition(position, false);
    case Op::WordLeft:
    case Op::PreviousWord: return PreviousCursorPosition(position, true);
    case Op::WordRight:
    case Op::NextWord: return NextCursorPosition(position, true);
    default: return std::nullopt;
    }
}

// Up and Down keep the x that the caret had before the first of them.
bool Memo::MoveVertically(QTextCursor& cursor, int rows, QTextCursor::MoveMode mode)
{
    const int position = cursor.position();
    const int row = layout_->RowOf(position) + rows;
    if (row < 0 || row >= layout_->RowCount())
        return false;
    if (!column_)
        column_ = layout_->CursorX(position);
    const std::optional<qreal> kept = column_;
    cursor.setPosition(layout_->PositionAt(row, *column_), mode);
    column_ = kept;
    return cursor.position() != position;
}

// QTextCursor's StartOfWord and EndOfWord, with what they report.
bool Memo::MoveInWord(QTextCursor& cursor, Op operation, QTextCursor::MoveMode mode)
{
    const int position = cursor.position();
    const QTextBlock block = cursor.block();
    const int offset = position - block.position();
    const int end = block.length() - 1;
    int target = 0;
    bool moved = false;
    if (operation == Op::EndOfWord) {
        if (offset >= end)
            return false;
        target = EndOfWord(position);
        moved = target != position;
    } else {
        // At a paragraph's end after a blank or separator it stays and says so.
        const QChar before = offset > 0 ? document_->characterAt(position - 1) : QChar();
        if (offset > 0 && offset == end && (before.isSpace() || TextBoundaries::IsWordSeparator(before)))
            return false;
        target = StartOfWord(position);
        // It steps one on before it looks back, and so reports a move inside
        // a paragraph even where the caret stays.
        moved = (offset > 0 && offset < end) || target != position;
    }
    cursor.setPosition(target, mode);
    return moved;
}

// Where QTextCursor's character and word moves go: across a line break as one step.
int Memo::NextCursorPosition(int position, bool words) const
{
    if (position >= Length())
        return position;
    const QTextBlock block = document_->findBlock(position);
    const int start = block.position();
    if (position == start + block.length() - 1)
        return position + 1;
    const ParagraphText text = layout_->ParagraphTextOf(block);
    const int offset = position - start;
    return start + (words ? TextBoundaries::NextWord(text, offset) : TextBoundaries::NextCharacter(text, offset));
}

int Memo::PreviousCursorPosition(int position, bool words) const
{
    if (position <= 0)
        return 0;
    const QTextBlock block = document_->findBlock(position);
    const int start = block.position();
    if (position == start)
        return position - 1;
    const ParagraphText text = layout_->ParagraphTextOf(block);
    const int offset = position - start;
    return start
        + (words ? TextBoundaries::PreviousWord(text, offset) : TextBoundaries::PreviousCharacter(text, offset));
}

int Memo::StartOfWord(int position) const
{
    const QTextBlock block = document_->findBlock(position);
    return block.position() + TextBoundaries::StartOfWord(layout_->ParagraphTextOf(block), position - block.position());
}

int Memo::EndOfWord(int position) const
{
    const QTextBlock block = document_->findBlock(position);
    return block.position() + TextBoundaries::EndOfWord(layout_->ParagraphTextOf(block), position - block.position());
}

// The editing keys of Qt's text control.
bool Memo::EditByKey(QKeyEvent* event)
{
    CaretReport report(*this, {.caret = CaretReport::Caret::None, .selection = CaretReport::Selection::None});
    const bool plainBackspace
        = event->key() == Qt::Key_Backspace && !(event->modifiers() & ~(Qt::ShiftModifier | Qt::GroupSwitchModifier));
    if (plainBackspace || event->matches(QKeySequence::Backspace)) {
        QTextCursor local = cursor_;
        local.deletePreviousChar();
    } else if (event->matches(QKeySequence::InsertParagraphSeparator)) {
        InsertParagraphSeparator();
    } else if (event->matches(QKeySequence::InsertLineSeparator)) {
        cursor_.insertText(QString(QChar::LineSeparator));
    } else if (event->matches(QKeySequence::Undo)) {
        Undo();
    } else if (event->matches(QKeySequence::Redo)) {
        Redo();
    } else if (event->matches(QKeySequence::Cut)) {
        Cut();
    } else if (event->matches(QKeySequence::Paste)) {
        const bool selection = event->modifiers() == (Qt::CTRL | Qt::SHIFT) && event->key() == Qt::Key_Insert;
        Paste(selection ? QClipboard::Selection : QClipboard::Clipboard);
    } else if (event->matches(QKeySequence::Delete)) {
        DeleteNext();
    } else if (event->matches(QKeySequence::DeleteEndOfWord) || event->matches(QKeySequence::DeleteStartOfWord)) {
        if (!cursor_.hasSelection())
            Move(event->matches(QKeySequence::DeleteEndOfWord) ? Op::NextWord : Op::PreviousWord,
                 QTextCursor::KeepAnchor);
        cursor_.removeSelectedText();
    } else if (event->matches(QKeySequence::DeleteEndOfLine)) {
        const QTextBlock block = cursor_.block();
        const bool beforeLast = cursor_.position() == block.position() + block.length() - 2;
        Move(beforeLast ? Op::Right : Op::EndOfBlock, QTextCursor::KeepAnchor);
        cursor_.removeSelectedText();
    } else {
        report.plan().column = CaretReport::Column::Keep;
        return false;
    }
    return true;
}

void Memo::InsertParagraphSeparator()
{
    QTextBlockFormat blockFormat = cursor_.blockFormat();
    QTextCharFormat charFormat = cursor_.charFormat();
    blockFormat.clearProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
    if (cursor_.block().length() == 1) {
        // On an empty line Qt's box first resets the formats, an undo step of its own.
        const bool changed = cursor_.blockFormat() != QTextBlockFormat();
        blockFormat = QTextBlockFormat();
        charFormat = QTextCharFormat();
        cursor_.setBlockFormat(blockFormat);
        cursor_.setCharFormat(charFormat);
        if (changed)
            return;
    }
    cursor_.insertBlock(blockFormat, charFormat);
}

void Memo::DeleteNext()
{
    QTextCursor local = cursor_;
    const int position = local.position();
    const int next = NextCursorPosition(position, false);
    const bool single
        = next - position == 1 || (next - position == 2 && document_->characterAt(position).isHighSurrogate());
    if (local.hasSelection() || !single || local.block().length() <= kQuickParagraph) {
        local.deleteChar();
        return;
    }
    // QTextCursor::deleteChar would analyse the whole of a long paragraph;
    // Backspace after the character removes the same character as the same
    // undo step, the caret staying where it is.
    local.setPosition(next);
    quietCaret_ = true;
    local.deletePreviousChar();
    quietCaret_ = false;
}
