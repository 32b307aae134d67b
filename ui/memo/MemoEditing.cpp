// SPDX-License-Identifier: GPL-3.0-or-later
// Undo, the clipboards and the context menu, as Qt's text control does them.
#include "Memo.h"

#include "CaretReport.h"
#include "RowLayout.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>

// Changes the memo's document through cursor_, which also holds the caret and the selection. Cut
// and copy take their data from SelectionMimeData, paste runs through InsertFromMimeData, and the
// context menu's actions call these same methods. Where a CaretReport is used, it is created
// before the change and lives until the method returns, so its scope must enclose the change. Undo
// and Redo hand cursor_ to the document, which moves it to the place of the change, and then
// scroll there.
void Memo::Undo()
{
    const CaretReport report(*this, {.selection = CaretReport::Selection::None});
    document_->undo(&cursor_);
    EnsureCaretVisible();
    viewport()->update();
}

void Memo::Redo()
{
    const CaretReport report(*this, {.selection = CaretReport::Selection::None});
    document_->redo(&cursor_);
    EnsureCaretVisible();
    viewport()->update();
}

void Memo::Cut()
{
    if (!cursor_.hasSelection())
        return;
    // Copying comes first, because the removal empties the selection that SelectionMimeData reads.
    Copy();
    cursor_.removeSelectedText();
}

void Memo::Copy() const
{
    if (cursor_.hasSelection())
        QGuiApplication::clipboard()->setMimeData(SelectionMimeData());
}

void Memo::Paste(QClipboard::Mode mode)
{
    if (const QMimeData* source = QGuiApplication::clipboard()->mimeData(mode))
        InsertFromMimeData(source);
}

void Memo::SelectAll()
{
    CaretReport report(*this, {.caret = CaretReport::Caret::None});
    const int length = std::abs(cursor_.position() - cursor_.anchor());
    cursor_.select(QTextCursor::Document);
    // Only the whole document has the full length, so an unchanged length means that everything
    // was selected already. Going from 3 selected characters to 10 forces the selection report; 10
    // to 10 leaves the plan as it was.
    if (length != std::abs(cursor_.position() - cursor_.anchor()))
        report.plan().selection = CaretReport::Selection::Force;
    viewport()->update();
}

void Memo::DeleteSelection()
{
    if (cursor_.hasSelection())
        cursor_.removeSelectedText();
}

bool Memo::CanInsert(const QMimeData* source) const
{
    return source && source->hasText() && !source->text().isEmpty();
}

void Memo::InsertFromMimeData(const QMimeData* source)
{
    if (!source)
        return;
    const QStringList formats = source->formats();
    QTextDocumentFragment fragment;
    // Markdown counts only when it is the first format offered; further down the list, the
    // source's plain text is used instead.
    if (!formats.isEmpty() && formats.first() == QLatin1String("text/markdown"))
        fragment = QTextDocumentFragment::fromMarkdown(QString::fromUtf8(source->data(formats.first())));
    else if (!source->text().isNull())
        fragment = QTextDocumentFragment::fromPlainText(source->text());
    else
        return;
    const CaretReport report(*this, {.caret = CaretReport::Caret::None, .selection = CaretReport::Selection::None});
    cursor_.insertFragment(fragment);
    EnsureCaretVisible();
}

// The selection as plain text. A no-break space stays one, so that a copied
// text converts to the same bytes (Qt's box copies it as a blank).
QMimeData* Memo::SelectionMimeData() const
{
    // The caller takes over the object; both callers hand it to the clipboard, which then owns it.
    auto* data = new QMimeData;
    QString text = cursor_.selectedText();
    text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    data->setText(text);
    return data;
}

void Memo::SetClipboardSelection()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Without a selection the clipboard's earlier content stays. Support is tested because not
    // every platform has a selection clipboard.
    if (cursor_.hasSelection() && clipboard->supportsSelection())
        clipboard->setMimeData(SelectionMimeData(), QClipboard::Selection);
}

QMenu* Memo::ContextMenu()
{
    // Qt's own texts for text edits, which the German translation covers.
    const auto tr = [](const char* text) { return QCoreApplication::translate("QWidgetTextControl", text); };
    auto* menu = new QMenu(this);
    const auto add = [&](const QString& text, QKeySequence::StandardKey key, bool enabled, const char* icon, auto run) {
        QAction* action = menu->addAction(text, this, run);
        if (key != QKeySequence::UnknownKey)
            action->setShortcut(key);
        action->setEnabled(enabled);
        if (icon) {
            action->setObjectName(QString::fromLatin1(icon));
            action->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
        }
    };
    // What is enabled is read once, while the menu is built, so each opening needs a new menu.
    const bool selected = cursor_.hasSelection();
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    add(tr("&Undo"), QKeySequence::Undo, document_->isUndoAvailable(), "edit-undo", [this] { Undo(); });
    add(tr("&Redo"), QKeySequence::Redo, document_->isRedoAvailable(), "edit-redo", [this] { Redo(); });
    menu->addSeparator();
    add(tr("Cu&t"), QKeySequence::Cut, selected, "edit-cut", [this] { Cut(); });
    add(tr("&Copy"), QKeySequence::Copy, selected, "edit-copy", [this] { Copy(); });
    add(tr("&Paste"), QKeySequence::Paste, CanInsert(clipboard), "edit-paste",
        [this] { Paste(QClipboard::Clipboard); });
    add(tr("Delete"), QKeySequence::UnknownKey, selected, "edit-delete", [this] { DeleteSelection(); });
    menu->addSeparator();
    add(tr("Select All"), QKeySequence::SelectAll, !document_->isEmpty(), "select-all", [this] { SelectAll(); });
    return menu;
}

void Memo::contextMenuEvent(QContextMenuEvent* event)
{
    QPoint at = event->globalPos();
    if (event->reason() == QContextMenuEvent::Keyboard) {
        // Scrolling comes first, since it can change where the caret lies in the viewport, and the
        // menu opens at that place.
        EnsureCaretVisible();
        at = viewport()->mapToGlobal(CaretRect().center());
    }
    QMenu* menu = ContextMenu();
    // popup returns while the menu is still open, so the menu has to delete itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(at);
}
