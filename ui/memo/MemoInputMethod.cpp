// SPDX-License-Identifier: GPL-3.0-or-later
// Input methods as Qt's text control serves them: what they may read around
// the caret, the text they compose (a pre-edit shown at the caret) and the
// text they commit.
#include "Memo.h"

#include "CaretReport.h"
#include "RowLayout.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QTextBlock>
#include <QTextLayout>

namespace {

// What an input method may see around the caret, in characters each way.
constexpr int kSurroundingText = 1000;

} // namespace

QVariant Memo::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // What lies around the caret, never the whole of a long text.
    const int caret = cursor_.position();
    const int from = std::max(0, caret - kSurroundingText);
    switch (query) {
    case Qt::ImEnabled: return true;
    case Qt::ImCursorRectangle: return CaretRect();
    case Qt::ImAnchorRectangle:
        return layout_->CaretRect(cursor_.anchor(), 1).translated(0, -ScrollOffset()).toAlignedRect();
    case Qt::ImFont: return font();
    case Qt::ImSurroundingText: return TextBetween(from, std::min(Length(), caret + kSurroundingText));
    case Qt::ImCursorPosition: return caret - from;
    case Qt::ImAnchorPosition: return std::clamp(cursor_.anchor() - from, 0, 2 * kSurroundingText);
    case Qt::ImAbsolutePosition: return caret;
    case Qt::ImCurrentSelection: return cursor_.selectedText(); // as Qt's box: paragraphs end in U+2029
    case Qt::ImTextBeforeCursor: return TextBetween(from, caret);
    case Qt::ImTextAfterCursor: return TextBetween(caret, std::min(Length(), caret + kSurroundingText));
    case Qt::ImHints: return static_cast<int>(inputMethodHints());
    default: return QAbstractScrollArea::inputMethodQuery(query);
    }
}

void Memo::inputMethodEvent(QInputMethodEvent* event)
{
    // As Qt's text control: the composed text is the block layout's pre-edit
    // area, which the document reports as a change of the paragraph.
    const bool gettingInput
        = !event->commitString().isEmpty() || event->preeditString() != preedit_ || event->replacementLength() > 0;
    const CaretReport report(*this, {.selection = CaretReport::Selection::None});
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
    EnsureCaretVisible();
    viewport()->update();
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
                formats.append(
                    {attribute.start + cursor_.position() - cursor_.block().position(), attribute.length, format});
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
