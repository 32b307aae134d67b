// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoAccessible.h"

#include "Memo.h"

// Answers a screen reader's questions about a Memo and carries out the edits it asks for. No text
// or caret is stored here: memo() leads to the widget, which finds spans and reads text. For the
// at, before and after queries, Placed checks the offset, Boundaries turns it into a span and
// Answer reports that span with its text. Caret, selection and ranged edits work on a copy of the
// memo's text cursor: moves take effect through SetTextCursor, while edits reach the document at
// once.
MemoAccessible::MemoAccessible(Memo* memo)
    : QAccessibleWidget(memo, QAccessible::EditableText)
{
}

Memo* MemoAccessible::memo() const
{
    return static_cast<Memo*>(widget());
}

void* MemoAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The result travels as void*, so each cast must first pick the matching base: with several
    // bases, their addresses inside the object can differ from this.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State MemoAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.selectableText = true;
    state.multiLine = true;
    state.editable = true;
    return state;
}

QString MemoAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return memo()->Text().replace(QChar::Nbsp, u' '); // as QTextDocument::toPlainText()
    if (kind == QAccessible::Description && !memo()->Description().isEmpty())
        return memo()->Description();
    return QAccessibleWidget::text(kind);
}

void MemoAccessible::setText(QAccessible::Text kind, const QString& text)
{
    if (kind == QAccessible::Value)
        memo()->ReplaceText(text);
    else
        QAccessibleWidget::setText(kind, text);
}

// There is at most one selection, index 0. Both offsets are set to 0 first, so the caller gets a
// defined empty range when there is none.
void MemoAccessible::selection(int index, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (index != 0 || !memo()->TextCursor().hasSelection())
        return;
    *startOffset = memo()->SelectionStart();
    *endOffset = memo()->SelectionEnd();
}

int MemoAccessible::selectionCount() const
{
    return memo()->TextCursor().hasSelection() ? 1 : 0;
}

void MemoAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void MemoAccessible::removeSelection(int index)
{
    if (index != 0)
        return;
    QTextCursor cursor = memo()->TextCursor();
    cursor.clearSelection();
    memo()->SetTextCursor(cursor);
}

void MemoAccessible::setSelection(int index, int startOffset, int endOffset)
{
    if (index != 0)
        return;
    QTextCursor cursor = memo()->TextCursor();
    // The anchor must be set first, since MoveAnchor moves both ends. Offsets 8 and 3 select 3 to
    // 8 and leave the caret at 3.
    cursor.setPosition(startOffset, QTextCursor::MoveAnchor);
    cursor.setPosition(endOffset, QTextCursor::KeepAnchor);
    memo()->SetTextCursor(cursor);
}

int MemoAccessible::cursorPosition() const
{
    return memo()->CaretPosition();
}

void MemoAccessible::setCursorPosition(int position)
{
    QTextCursor cursor = memo()->TextCursor();
    cursor.setPosition(position);
    memo()->SetTextCursor(cursor);
}

QString MemoAccessible::text(int startOffset, int endOffset) const
{
    // As a copy of the caret's text cursor reads it: an offset out of range leaves it where it was.
    int anchor = memo()->AnchorPosition();
    int position = memo()->CaretPosition();
    // A result of -1 marks a refused start. With 10 characters, anchor 1 and caret 4, offsets (-1,
    // 7) keep the anchor and read 1 to 7; (2, 50) put both ends at 2 and read nothing.
    if (Placed(-1, startOffset) >= 0)
        anchor = position = startOffset;
    position = Placed(position, endOffset);
    return memo()->TextBetween(std::min(anchor, position), std::max(anchor, position));
}

int MemoAccessible::characterCount() const
{
    return memo()->Length();
}

// Where a text cursor at position goes when it is set to offset: nowhere, if
// offset lies outside the text.
int MemoAccessible::Placed(int position, int offset) const
{
    // Length() itself is a valid offset, the place after the last character.
    return offset >= 0 && offset <= memo()->Length() ? offset : position;
}

// Qt's boundaries for its text edits (QAccessible::qAccessibleTextBoundaryHelper).
std::pair<int, int> MemoAccessible::Boundaries(int position, QAccessible::TextBoundaryType type) const
{
    switch (type) {
    case QAccessible::CharBoundary: return memo()->CharacterSpan(position);
    case QAccessible::WordBoundary: return memo()->WordSpan(position);
    case QAccessible::SentenceBoundary: return memo()->SentenceSpan(position);
    case QAccessible::LineBoundary: return memo()->RowSpan(position);
    case QAccessible::ParagraphBoundary: return memo()->ParagraphSpan(position);
    case QAccessible::NoBoundary: return {0, memo()->Length()};
    }
    return {position, position};
}

QString MemoAccessible::Answer(std::pair<int, int> boundaries, int* startOffset, int* endOffset) const
{
    *startOffset = boundaries.first;
    *endOffset = boundaries.second;
    return memo()->TextBetween(boundaries.first, boundaries.second);
}

QString MemoAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                                     int* endOffset) const
{
    return Answer(Boundaries(Placed(memo()->CaretPosition(), offset), type), startOffset, endOffset);
}

QString MemoAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                                         int* endOffset) const
{
    const int position = Placed(memo()->CaretPosition(), offset);
    const std::pair<int, int> at = Boundaries(position, type);
    // Looks up the unit just before the current one. If the current unit starts at 4, the second
    // lookup is at 3; if it starts at 0, Placed refuses -1 and the unit at position is answered
    // again.
    return Answer(Boundaries(Placed(position, at.first - 1), type), startOffset, endOffset);
}

QString MemoAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                                        int* endOffset) const
{
    const int position = Placed(memo()->CaretPosition(), offset);
    const std::pair<int, int> at = Boundaries(position, type);
    // The end of the current span is where the next lookup happens; an end equal to Length() is
    // still accepted, so the last lookup can be at the very end of the text.
    return Answer(Boundaries(Placed(position, at.second), type), startOffset, endOffset);
}

QRect MemoAccessible::characterRect(int offset) const
{
    const QRect cell = memo()->CharacterRect(offset);
    // The cell is in viewport coordinates, but accessibility works in global ones. Mapping the
    // corner is enough, as the size does not change.
    return QRect(memo()->viewport()->mapToGlobal(cell.topLeft()), cell.size());
}

int MemoAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint inside = memo()->viewport()->mapFromGlobal(point);
    if (!memo()->viewport()->rect().contains(inside))
        return -1;
    return memo()->PositionAt(inside);
}

void MemoAccessible::scrollToSubstring(int startIndex, int /*endIndex*/)
{
    memo()->ScrollIntoView(startIndex);
}

QString MemoAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    // The whole text is reported as one run without attributes, whatever the offset.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

void MemoAccessible::deleteText(int startOffset, int endOffset)
{
    QTextCursor cursor = memo()->TextCursor();
    cursor.setPosition(startOffset);
    cursor.setPosition(endOffset, QTextCursor::KeepAnchor);
    // The copied cursor edits the shared document directly, so the removal needs no SetTextCursor.
    cursor.removeSelectedText();
}

void MemoAccessible::insertText(int offset, const QString& text)
{
    QTextCursor cursor = memo()->TextCursor();
    cursor.setPosition(offset);
    cursor.insertText(text);
}

void MemoAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    QTextCursor cursor = memo()->TextCursor();
    cursor.setPosition(startOffset);
    cursor.setPosition(endOffset, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    // After the removal the cursor stands at the lower of the two offsets, so the new text fills
    // the gap: replacing 2 to 4 of abcdef with X gives abXef.
    cursor.insertText(text);
}

namespace {

QAccessibleInterface* MemoInterface(const QString& className, QObject* object)
{
    // The cast relies on the class name compared here. A null result leaves the object to Qt's
    // other factories.
    if (className == QLatin1String("Memo") && object && object->isWidgetType())
        return new MemoAccessible(static_cast<Memo*>(object));
    return nullptr;
}

} // namespace

void InstallMemoAccessibility()
{
    // The initialiser of the static runs on the first call only, so later calls register nothing.
    static const bool installed = [] {
        QAccessible::installFactory(MemoInterface);
        return true;
    }();
    Q_UNUSED(installed);
}
