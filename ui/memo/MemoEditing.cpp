// SPDX-License-Identifier: GPL-3.0-or-later
// Undo, the clipboards, the context menu and input methods, as Qt's text
// control does them.
#include "Memo.h"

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

void Memo::Undo()
{
    const int before = cursor_.position();
    document_->undo(&cursor_);
    ShowUndoStep(before);
}

void Memo::Redo()
{
    const int before = cursor_.position();
    document_->redo(&cursor_);
    ShowUndoStep(before);
}

void Memo::ShowUndoStep(int caretBefore)
{
    if (cursor_.position() != caretBefore)
        CursorPositionChanged();
    TakeColumn();
    EnsureCaretVisible();
    viewport()->update();
}

void Memo::Cut()
{
    if (!cursor_.hasSelection())
        return;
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
    const int length = std::abs(cursor_.position() - cursor_.anchor());
    cursor_.select(QTextCursor::Document);
    TakeColumn();
    SelectionMayHaveChanged(length != std::abs(cursor_.position() - cursor_.anchor()));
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
    if (!formats.isEmpty() && formats.first() == QLatin1String("text/markdown"))
        fragment = QTextDocumentFragment::fromMarkdown(QString::fromUtf8(source->data(formats.first())));
    else if (!source->text().isNull())
        fragment = QTextDocumentFragment::fromPlainText(source->text());
    else
        return;
    cursor_.insertFragment(fragment);
    TakeColumn();
    EnsureCaretVisible();
}

// The selection as plain text. A no-break space stays one, so that a copied
// text converts to the same bytes (Qt's box copies it as a blank).
QMimeData* Memo::SelectionMimeData() const
{
    auto* data = new QMimeData;
    QString text = cursor_.selectedText();
    text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    data->setText(text);
    return data;
}

void Memo::SetClipboardSelection()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (cursor_.hasSelection() && clipboard->supportsSelection())
        clipboard->setMimeData(SelectionMimeData(), QClipboard::Selection);
}

QMenu* Memo::ContextMenu()
{
    // Qt's own texts for text edits, which the German translation covers.
    const auto tr = [](const char* text) { return QCoreApplication::translate("QWidgetTextControl", text); };
    auto* menu = new QMenu(this);
    const auto add = [&](const QString& text, QKeySequence::StandardKey key, bool enabled, const char* icon,
                         auto run) {
        QAction* action = menu->addAction(text, this, run);
        if (key != QKeySequence::UnknownKey)
            action->setShortcut(key);
        action->setEnabled(enabled);
        if (icon) {
            action->setObjectName(QString::fromLatin1(icon));
            action->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
        }
    };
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
        EnsureCaretVisible();
        at = viewport()->mapToGlobal(CaretRect().center());
    }
    QMenu* menu = ContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(at);
}

void Memo::inputMethodEvent(QInputMethodEvent* event)
{
    // As Qt's text control: the composed text is the block layout's pre-edit
    // area, which the document reports as a change of the paragraph.
    const bool gettingInput = !event->commitString().isEmpty() || event->preeditString() != preedit_
        || event->replacementLength() > 0;
    const int before = cursor_.position();
    cursor_.beginEditBlock();
    if (gettingInput)
        cursor_.removeSelectedText();
    QTextBlock block = CommitInput(*event);
    const QList<QTextLayout::FormatRange> formats = ApplyInputAttributes(*event);
    if (!block.isValid())
        block = cursor_.block();
    if (gettingInput) {
        preedit_ = event->preeditString();
        block.layout()->setPreeditArea(cursor_.position() - block.position(), preedit_);
    }
    block.layout()->setFormats(formats);
    cursor_.endEditBlock();
    TakeColumn();
    EnsureCaretVisible();
    viewport()->update();
    if (before != cursor_.position())
        CursorPositionChanged();
    event->accept();
}

// Writes the committed text over the replaced range. A commit that ends a
// paragraph keeps its pre-edit in the paragraph it ended, so that one is
// returned; otherwise no paragraph.
QTextBlock Memo::CommitInput(const QInputMethodEvent& event)
{
    if (event.commitString().isEmpty() && !event.replacementLength())
        return {};
    QTextBlock block;
    if (event.commitString().endsWith(QChar::LineFeed))
        block = cursor_.block();
    QTextCursor replaced = cursor_;
    replaced.setPosition(replaced.position() + event.replacementStart());
    replaced.setPosition(replaced.position() + event.replacementLength(), QTextCursor::KeepAnchor);
    replaced.insertText(event.commitString());
    return block;
}

// Selects what the input method selects and returns the formats it gives
// the pre-edit text, relative to the caret's paragraph.
QList<QTextLayout::FormatRange> Memo::ApplyInputAttributes(const QInputMethodEvent& event)
{
    QList<QTextLayout::FormatRange> formats;
    for (const QInputMethodEvent::Attribute& attribute : event.attributes()) {
        if (attribute.type == QInputMethodEvent::Selection) {
            const int start = attribute.start + cursor_.block().position();
            cursor_.setPosition(start);
            cursor_.setPosition(start + attribute.length, QTextCursor::KeepAnchor);
        } else if (attribute.type == QInputMethodEvent::TextFormat) {
            const QTextCharFormat format = qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
            if (format.isValid())
                formats.append({attribute.start + cursor_.position() - cursor_.block().position(), attribute.length,
                                format});
        }
    }
    return formats;
}

void Memo::CommitPreedit()
{
    if (preedit_.isEmpty())
        return;
    QGuiApplication::inputMethod()->commit();
    if (preedit_.isEmpty())
        return;
    cursor_.beginEditBlock();
    preedit_.clear();
    QTextLayout* layout = cursor_.block().layout();
    layout->setPreeditArea(-1, QString());
    layout->clearFormats();
    cursor_.endEditBlock();
    viewport()->update();
}
