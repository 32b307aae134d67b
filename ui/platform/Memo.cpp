// SPDX-License-Identifier: GPL-3.0-or-later
#include "Memo.h"

#include "LineBreaks.h"
#include "MemoAccessible.h"
#include "RowLayout.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

#include <cmath>

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// A word longer than this makes a text a block text.
constexpr qsizetype kLongestWordToWrap = 2000;

// Texts of words keep them whole; a text without blanks (hex codes, bits,
// Base64) or with a word longer than any row fills every row to the edge.
QTextOption::WrapMode WrapModeFor(QStringView text)
{
    qsizetype run = 0;
    bool hasBreak = false;
    for (const QChar character : text) {
        const bool breakable = character == u' ' || character == u'\t' || character == u'\n'
            || character == QChar::LineSeparator || character == QChar::ParagraphSeparator;
        hasBreak = hasBreak || breakable;
        run = breakable ? 0 : run + 1;
        if (run > kLongestWordToWrap)
            return QTextOption::WrapAnywhere;
    }
    return hasBreak || text.isEmpty() ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WrapAnywhere;
}

// The text control inside QTextEdit, which knows only Qt's own layout.
QObject* TextControl(QTextEdit* edit)
{
    for (QObject* child : edit->children()) {
        if (child->inherits("QWidgetTextControl"))
            return child;
    }
    return nullptr;
}

bool IsSurrogatePair(const QTextDocument& document, int position)
{
    return document.characterAt(position).isHighSurrogate() && document.characterAt(position + 1).isLowSurrogate();
}

} // namespace

Memo::Memo(QWidget* parent)
    : QTextEdit(parent)
    , layout_(new RowLayout(document()))
{
    InstallMemoAccessibility();
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout_->setPaintDevice(viewport());
    document()->setDocumentLayout(layout_);
    verticalScrollBar()->setSingleStep(static_cast<int>(layout_->RowHeight()));

    // Qt's text control places the caret and its repaints by Qt's own layout,
    // which lays out no row here: the memo keeps the caret in view itself and
    // repaints the rows on screen, which costs no more than drawing them.
    QObject* control = TextControl(this);
    disconnect(control, SIGNAL(visibilityRequest(QRectF)), this, SLOT(_q_ensureVisible(QRectF)));
    connect(control, SIGNAL(visibilityRequest(QRectF)), this, SLOT(EnsureCaretVisible()));
    connect(control, SIGNAL(updateRequest(QRectF)), viewport(), SLOT(update()));

    connect(document(), &QTextDocument::contentsChange, this, [this] {
        if (!writing_)
            emit TextEdited();
    });
    // Up and Down keep their horizontal place only while they move the caret.
    connect(this, &QTextEdit::cursorPositionChanged, this, [this] { verticalX_.reset(); });
}

QString Memo::Text() const
{
    // toPlainText() would turn a no-break space into a blank; the raw text keeps it.
    return WithCrLfLineBreaks(document()->toRawText());
}

void Memo::SetText(const QString& text)
{
    writing_ = true;
    // Grouped texts keep their groups whole; block texts are cut anywhere.
    const QTextOption::WrapMode wrap = WrapModeFor(text);
    if (wrap != wordWrapMode()) {
        clear(); // or the old text would be broken into rows once more in the new mode
        setWordWrapMode(wrap);
    }
    setPlainText(text.contains(kLineBreak) ? QString(text).replace(kLineBreak, QStringLiteral("\n")) : text);
    writing_ = false;
    emit TextWritten();
}

void Memo::Clear()
{
    writing_ = true;
    clear();
    writing_ = false;
    emit TextWritten();
}

void Memo::SetHighlights(const QList<QTextEdit::ExtraSelection>& highlights)
{
    setExtraSelections(highlights);
}

void Memo::ScrollIntoView(int position)
{
    // The vertical scroll bar counts pixels; the caret stays where it is.
    const QRectF cell = layout_->CharacterRect(position);
    QScrollBar* bar = verticalScrollBar();
    if (cell.top() < bar->value())
        bar->setValue(static_cast<int>(cell.top()));
    else if (cell.bottom() > bar->value() + viewport()->height())
        bar->setValue(static_cast<int>(std::ceil(cell.bottom())) - viewport()->height());
}

void Memo::EnsureCaretVisible()
{
    ScrollIntoView(textCursor().position());
}

std::pair<int, int> Memo::VisiblePositions() const
{
    const QRect area = viewport()->rect();
    return {cursorForPosition(area.topLeft()).position(), cursorForPosition(area.bottomRight()).position()};
}

int Memo::PositionAt(QPoint viewportPoint) const
{
    return cursorForPosition(viewportPoint).position();
}

int Memo::Length() const
{
    return document()->characterCount() - 1;
}

QRect Memo::CharacterRect(int position) const
{
    const QPointF scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    return layout_->CharacterRect(position).translated(-scrolled).toAlignedRect();
}

QVariant Memo::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // An input method puts its window at the caret, which Qt's layout cannot place.
    if (query == Qt::ImCursorRectangle)
        return CharacterRect(textCursor().position());
    if (query == Qt::ImAnchorRectangle)
        return CharacterRect(textCursor().anchor());
    return QTextEdit::inputMethodQuery(query);
}

void Memo::changeEvent(QEvent* event)
{
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        verticalScrollBar()->setSingleStep(static_cast<int>(layout_->RowHeight()));
}

void Memo::insertFromMimeData(const QMimeData* source)
{
    // A pasted text with a very long word is a block text.
    if (source->hasText() && WrapModeFor(source->text()) == QTextOption::WrapAnywhere)
        setWordWrapMode(QTextOption::WrapAnywhere);
    QTextEdit::insertFromMimeData(source);
}

void Memo::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    if (MoveOrDelete(event)) {
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

// The cursor keys, Backspace and Delete by the rows of this memo's layout:
// Qt's own would lay out a whole paragraph to move one character.
bool Memo::MoveOrDelete(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool extend = modifiers == Qt::ShiftModifier;
    if (modifiers != Qt::NoModifier && !extend)
        return false; // Ctrl and Alt combinations (words, document ends) stay Qt's
    QTextCursor cursor = textCursor();
    const int key = event->key();
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        if (extend || isReadOnly())
            return false;
        if (!cursor.hasSelection()) {
            const QTextDocument& text = *document();
            const int position = cursor.position();
            if (key == Qt::Key_Backspace && position > 0)
                cursor.setPosition(position - (position > 1 && IsSurrogatePair(text, position - 2) ? 2 : 1),
                                   QTextCursor::KeepAnchor);
            else if (key == Qt::Key_Delete && position < Length())
                cursor.setPosition(position + (IsSurrogatePair(text, position) ? 2 : 1), QTextCursor::KeepAnchor);
        }
        cursor.removeSelectedText();
        setTextCursor(cursor);
        return true;
    }
    const int target = Target(key, cursor, extend);
    if (target < 0)
        return false;
    const std::optional<qreal> keptX = verticalX_;
    cursor.setPosition(target, extend ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    setTextCursor(cursor);
    if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown)
        verticalX_ = keptX;
    return true;
}

int Memo::Target(int key, const QTextCursor& cursor, bool extend)
{
    const int position = cursor.position();
    const int pageRows = std::max(1, static_cast<int>(viewport()->height() / layout_->RowHeight()));
    const auto vertically = [&](int rows) {
        if (!verticalX_)
            verticalX_ = layout_->CharacterRect(position).left();
        return layout_->PositionInRow(position, rows, *verticalX_);
    };
    switch (key) {
    case Qt::Key_Left:
        if (cursor.hasSelection() && !extend)
            return cursor.selectionStart();
        return std::max(0, position - (position > 1 && IsSurrogatePair(*document(), position - 2) ? 2 : 1));
    case Qt::Key_Right:
        if (cursor.hasSelection() && !extend)
            return cursor.selectionEnd();
        return std::min(Length(), position + (IsSurrogatePair(*document(), position) ? 2 : 1));
    case Qt::Key_Up:
        return vertically(1);
    case Qt::Key_Down:
        return vertically(-1);
    case Qt::Key_PageUp:
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
        return vertically(pageRows);
    case Qt::Key_PageDown:
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        return vertically(-pageRows);
    case Qt::Key_Home:
        return layout_->RowStartOf(position);
    case Qt::Key_End:
        return layout_->RowEndOf(position);
    default:
        return -1;
    }
}
