// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineEditAccessible.h"

#include "ParagraphText.h"
#include "TextBoundaries.h"

#include <QAccessibleWidget>
#include <QLineEdit>

namespace {

// Gives assistive tools the text, caret and selection of a QLineEdit, with words and sentences as
// TextBoundaries divides them. InstallLineEditAccessibility() registers LineEditInterface(), which
// makes one of these for an edit that shows its text plainly. The queries by offset share one
// path: Placed() turns the offset into a position in the text, Boundaries() finds the item around
// it, and Answer() hands back its limits and its text. No copy of the text is kept here; the calls
// ask the widget, so they see its present state.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    {
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The interfaces are separate bases at addresses of their own, so the cast has to pick the
        // right one before the pointer turns into void*.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = Edit()->isReadOnly();
        state.editable = !Edit()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        // An empty edit falls through to Qt's own answer. Further down, the placeholder serves as
        // the description where none is set.
        if (kind == QAccessible::Value && !Edit()->text().isEmpty())
            return Edit()->text();
        const QString text = QAccessibleWidget::text(kind);
        if (text.isEmpty() && kind == QAccessible::Description)
            return Edit()->placeholderText();
        return text;
    }

    void setText(QAccessible::Text kind, const QString& text) override
    {
        if (kind != QAccessible::Value)
            QAccessibleWidget::setText(kind, text);
        else if (!Edit()->isReadOnly())
            Edit()->setText(text);
    }

    // The text interface.
    void selection(int index, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (index == 0 && Edit()->hasSelectedText()) {
            *startOffset = Edit()->selectionStart();
            *endOffset = Edit()->selectionEnd();
        }
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    // A line edit has one selection, index 0, so adding one replaces the one there.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int index) override
    {
        if (index == 0)
            Edit()->deselect();
    }
    void setSelection(int index, int startOffset, int endOffset) override
    {
        if (index == 0)
            Edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        return Edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Edit()->text().size()); }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override
    {
        return Answer(Boundaries(Placed(offset), type), startOffset, endOffset);
    }
    // As Qt's text edits answer: from the item before or after, where there is none from this one.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override
    {
        // In "ab cd" at offset 3 the character is {3, 4}, and offset 2 gives the blank before it.
        // At offset 0 the step leads to -1, outside the text, so PlacedOr() falls back on the
        // position and "a" comes again. A line, here {0, 5}, has nothing before it either, so the
        // whole text is the answer.
        const int position = Placed(offset);
        const std::pair<int, int> at = Boundaries(position, type);
        return Answer(Boundaries(PlacedOr(position, at.first - 1), type), startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override
    {
        const int position = Placed(offset);
        // at.second is the offset just past the item, where the next one starts; it may equal
        // characterCount(), which PlacedOr() lets stand.
        const std::pair<int, int> at = Boundaries(position, type);
        return Answer(Boundaries(PlacedOr(position, at.second), type), startOffset, endOffset);
    }

    QRect characterRect(int offset) const override
    {
        // From the caret's rectangle, which knows how far the text is scrolled.
        const QRect caret = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QFontMetrics metrics(Edit()->font());
        const QString text = Edit()->text();
        // The widths of two beginnings of the text give the distance from the caret. With the
        // caret's centre at 40 after three characters 24 pixels wide together, the first of them 8
        // wide, offset 1 lies at 40 + 8 - 24 = 24. An offset at the end of the text gives a cell
        // of no width.
        const int x = caret.center().x() + metrics.horizontalAdvance(text.left(offset))
            - metrics.horizontalAdvance(text.left(Edit()->cursorPosition()));
        const QRect cell(x, caret.top(), metrics.horizontalAdvance(text.mid(offset, 1)), caret.height());
        return QRect(Edit()->mapToGlobal(cell.topLeft()), cell.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint inside = Edit()->mapFromGlobal(point);
        return Edit()->rect().contains(inside) ? Edit()->cursorPositionAt(inside) : -1;
    }
    // A line edit scrolls along with its caret, so the caret itself moves to the substring's end.
    void scrollToSubstring(int /*startIndex*/, int endIndex) override { Edit()->setCursorPosition(endIndex); }
    QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override
    {
        // One run without attributes over the whole text.
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

    // The editable text interface.
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        // setText() puts the caret at the end and clears the undo history. insertText() comes with
        // equal offsets, so nothing is cut; deleteText() comes with an empty text: 2 and 4 in
        // "abcdef" leave "abef".
        if (!Edit()->isReadOnly())
            Edit()->setText(Edit()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }

    // An offset outside the text (-1, -2) stands for the caret.
    int Placed(int offset) const { return PlacedOr(cursorPosition(), offset); }
    int PlacedOr(int position, int offset) const
    {
        // The offset after the last character counts as inside, being a place for the caret: with
        // five characters 0 to 5 stand, while 6 gives position.
        return offset >= 0 && offset <= characterCount() ? offset : position;
    }

    std::pair<int, int> Boundaries(int position, QAccessible::TextBoundaryType type) const
    {
        const ParagraphText text(Edit()->text());
        switch (type) {
        case QAccessible::CharBoundary: return {position, TextBoundaries::NextCharacter(text, position)};
        case QAccessible::WordBoundary: {
            const int first = TextBoundaries::StartOfWord(text, position);
            return {first, TextBoundaries::EndOfWord(text, first)};
        }
        case QAccessible::SentenceBoundary: return TextBoundaries::SentenceAround(text, position);
        // A line edit holds a single line, so line and paragraph are both the whole text.
        case QAccessible::LineBoundary:
        case QAccessible::ParagraphBoundary:
        case QAccessible::NoBoundary: return {0, characterCount()};
        }
        return {position, position};
    }

    QString Answer(std::pair<int, int> boundaries, int* startOffset, int* endOffset) const
    {
        *startOffset = boundaries.first;
        *endOffset = boundaries.second;
        return text(boundaries.first, boundaries.second);
    }
};

// Qt asks with the name of the object's class and then those of its base classes, so an edit of a
// derived class comes here as well. Null leaves the object to other factories and to Qt's own
// interface.
QAccessibleInterface* LineEditInterface(const QString& className, QObject* object)
{
    // Passwords keep Qt's own, which hides them.
    if (className != QLatin1String("QLineEdit") || !object || !object->isWidgetType())
        return nullptr;
    auto* edit = static_cast<QLineEdit*>(object);
    return edit->echoMode() == QLineEdit::Normal ? new LineEditAccessible(edit) : nullptr;
}

} // namespace

void InstallLineEditAccessibility()
{
    static const bool installed = [] {
        // The initialiser of a static runs once, so further calls register nothing. Qt asks the
        // factory added last first, which puts this one ahead of those already there.
        QAccessible::installFactory(LineEditInterface);
        return true;
    }();
    Q_UNUSED(installed);
}
