// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoAccessible.h"

#include "Memo.h"

#include <QAccessibleWidget>

namespace {

// An editable text of many lines. Qt's own interface for text edits asks
// Qt's layout where a character stands, which a memo does not use.
class MemoAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit MemoAccessible(Memo* memo)
        : QAccessibleWidget(memo, QAccessible::EditableText)
    {
    }

    // The two text interfaces are separate base classes, so each sits at its own address within
    // the object. The casts must yield that exact base pointer before it turns into void*, since
    // the caller casts it straight back to the interface it asked for.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        // Starts from the widget's own state, so that flags such as focused or disabled are kept.
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        // The value is the whole text; the name, description and other kinds come from the widget.
        if (kind == QAccessible::Value)
            return text(0, characterCount());
        return QAccessibleWidget::text(kind);
    }

    // QAccessibleTextInterface
    void selection(int index, int* startOffset, int* endOffset) const override
    {
        // There is at most one selection, at index 0. Any other index, or a caret standing on the
        // anchor, reports 0 to 0.
        const bool selected = index == 0 && selectionCount() == 1;
        *startOffset = selected ? memo()->SelectionStart() : 0;
        *endOffset = selected ? memo()->SelectionEnd() : 0;
    }
    int selectionCount() const override { return memo()->SelectionStart() < memo()->SelectionEnd() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int index) override
    {
        // Collapses the selection onto the caret, which stays where it is.
        if (index == 0)
            memo()->SetSelection(memo()->CaretPosition(), memo()->CaretPosition());
    }
    void setSelection(int index, int startOffset, int endOffset) override
    {
        // The start becomes the anchor and the end the caret, so an end before the start selects
        // backwards.
        if (index == 0)
            memo()->SetSelection(startOffset, endOffset);
    }
    int cursorPosition() const override { return memo()->CaretPosition(); }
    void setCursorPosition(int position) override { memo()->SetSelection(position, position); }
    QString text(int startOffset, int endOffset) const override
    {
        // The start is clamped first because it is the lower bound for the end. With 10
        // characters, 8 to 20 reads 8 to 10, and 7 to 3 reads nothing.
        const int from = std::clamp(startOffset, 0, characterCount());
        return memo()->TextBetween(from, std::clamp(endOffset, from, characterCount()));
    }
    int characterCount() const override { return memo()->Length(); }
    QRect characterRect(int offset) const override
    {
        // The memo answers in viewport coordinates, while accessibility clients expect screen
        // coordinates.
        const QRect cell = memo()->CharacterRect(offset);
        return QRect(memo()->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint inside = memo()->viewport()->mapFromGlobal(point);
        // A point outside the viewport has no character, which -1 reports.
        if (!memo()->viewport()->rect().contains(inside))
            return -1;
        return memo()->PositionAt(inside);
    }
    void scrollToSubstring(int startIndex, int /*endIndex*/) override { memo()->ScrollIntoView(startIndex); }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        // No formatting is reported: the whole text counts as one run with empty attributes.
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    // An insertion replaces an empty range, just as a deletion puts in an empty string.
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        memo()->ReplaceText(startOffset, endOffset, text);
    }

private:
    Memo* memo() const { return static_cast<Memo*>(widget()); }
};

QAccessibleInterface* MemoInterface(const QString& className, QObject* object)
{
    // Qt tries an object's class name first and then those of its base classes, so a subclass of
    // Memo also gets here. Null leaves the object to other factories.
    if (className == QLatin1String("Memo") && object && object->isWidgetType())
        return new MemoAccessible(static_cast<Memo*>(object));
    return nullptr;
}

} // namespace

void InstallMemoAccessibility()
{
    // A local static is initialised once, so later calls do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(MemoInterface);
        return true;
    }();
    Q_UNUSED(installed);
}
