// SPDX-License-Identifier: GPL-3.0-or-later
#include "Memo.h"

#include "CaretReport.h"
#include "MemoAccessible.h"
#include "RowLayout.h"
#include "TextBoundaries.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleHints>
#include <QTextBlock>
#include <QTextDocument>

#include <cmath>

namespace {

// Keys that a text box keeps from the window's shortcuts, as Qt's text
// edits do (QInputControl), but for Tab, which leaves a memo.
bool IsTextEditShortcut(const QKeyEvent* key)
{
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    // These are exact comparisons: Shift held together with the keypad flag matches none of them
    // and goes on to the standard keys below.
    if (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier || modifiers == Qt::KeypadModifier) {
        switch (key->key()) {
        // clang-format off
        case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Delete: case Qt::Key_Home: case Qt::Key_End:
        case Qt::Key_Backspace: case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down:
            // clang-format on
            return true;
        // Qt numbers its keys without a character from Key_Escape upwards, so this takes the
        // character keys, such as Key_A (0x41), and leaves Esc, Tab and the function keys to the
        // window.
        default: return key->key() < Qt::Key_Escape;
        }
    }
    for (const QKeySequence::StandardKey standard :
         {QKeySequence::Copy, QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Redo, QKeySequence::Undo,
          QKeySequence::MoveToNextWord, QKeySequence::MoveToPreviousWord, QKeySequence::MoveToStartOfDocument,
          QKeySequence::MoveToEndOfDocument, QKeySequence::SelectNextWord, QKeySequence::SelectPreviousWord,
          QKeySequence::SelectStartOfLine, QKeySequence::SelectEndOfLine, QKeySequence::SelectStartOfBlock,
          QKeySequence::SelectEndOfBlock, QKeySequence::SelectStartOfDocument, QKeySequence::SelectEndOfDocument,
          QKeySequence::SelectAll}) {
        if (key->matches(standard))
            return true;
    }
    return false;
}

} // namespace

Memo::Memo(QWidget* parent)
    : QAbstractScrollArea(parent)
    , document_(new QTextDocument(this))
    , layout_(new RowLayout(document_))
{
    InstallMemoAccessibility();
    layout_->setPaintDevice(viewport());
    // The document takes ownership of the layout here; the document itself belongs to the memo as
    // its child.
    document_->setDocumentLayout(layout_);
    document_->setDefaultFont(font());
    cursor_ = QTextCursor(document_);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_KeyCompression);
    setAttribute(Qt::WA_InputMethodEnabled);
    setInputMethodHints(Qt::ImhMultiLine);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll bar counts rows, not pixels: its value becomes topRow_ in scrollContentsBy, so a
    // single step is one row.
    verticalScrollBar()->setSingleStep(1);
    setAcceptDrops(true);
    // In the order Qt's text control hears its document.
    connect(document_, &QTextDocument::contentsChange, this, &Memo::ReportChange);
    connect(document_, &QTextDocument::cursorPositionChanged, this, &Memo::CursorMovedByDocument);
    connect(document_, &QTextDocument::contentsChanged, this, [this] { SelectionMayHaveChanged(); });
    connect(layout_, &RowLayout::RowsChanged, this, &Memo::AdjustScrollBar);
    // The signal names a rectangle, but the overload without arguments is chosen, so the whole
    // viewport is redrawn.
    connect(layout_, &QAbstractTextDocumentLayout::update, viewport(), qOverload<>(&QWidget::update));
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this](int action) {
        // A page step of the scroll bar scrolls as PageUp and PageDown do, without the caret.
        if (action == QAbstractSlider::SliderPageStepAdd || action == QAbstractSlider::SliderPageStepSub)
            PageUpDown(action == QAbstractSlider::SliderPageStepAdd ? QTextCursor::Down : QTextCursor::Up,
                       QTextCursor::MoveAnchor, false);
    });
}

Memo::~Memo() = default;

// Each separator gives way to exactly one character, so an index into the result is also a
// position in the document.
QString Memo::Text() const
{
    // The raw text keeps a no-break space, which toPlainText() turns into a blank.
    return document_->toRawText().replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
}

void Memo::SetText(const QString& text, Wrapping wrapping)
{
    layout_->SetWrapping(wrapping, true); // the old text is not broken anew first
    SetText(text);
}

void Memo::SetText(const QString& text)
{
    // While this is set, ReportChange emits no TextEdited: listeners can tell a text written by
    // the program, announced by TextWritten once it is complete, from an edit.
    writing_ = true;
    Load(text);
    writing_ = false;
    emit TextWritten();
}

// Leaves writing_ alone, so the changes count as edits: listeners get TextEdited, and no
// TextWritten follows.
void Memo::ReplaceText(const QString& text)
{
    Load(text);
}

// As Qt's text edits load a text: without an undo step and without a cursor signal on the way.
void Memo::Load(const QString& text)
{
    ensurePolished(); // a style sheet's font first, so the rows are not broken twice
    // Reports when Load returns, after the new cursor is in place. The caret is reported even if
    // its position is the same number as before, because the text around it is another.
    const CaretReport report(
        *this, {.column = CaretReport::Column::Forget, .caret = CaretReport::Caret::Always, .selectionFirst = true});
    // With a null cursor in its place, CursorMovedByDocument finds no copy of cursor_ among the
    // cursors that the document moves during the load, and stays silent.
    cursor_ = QTextCursor();
    if (text.isEmpty()) {
        document_->clear();
        document_->clearUndoRedoStacks();
    } else {
        const RowLayout::Loading loading(*layout_, text);
        document_->setPlainText(text); // which leaves no undo step
    }
    cursor_ = QTextCursor(document_);
    EnsureCaretVisible();
}

void Memo::Clear()
{
    SetText(QString());
}

int Memo::Length() const
{
    // A document always ends in a paragraph separator of its own, which characterCount() includes:
    // "abc" counts 4 and has length 3, an empty memo has length 0.
    return document_->characterCount() - 1;
}

void Memo::SetZoom(qreal zoom)
{
    layout_->SetZoom(zoom);
    AdjustScrollBar();
    viewport()->update();
}

void Memo::SetWrapping(Wrapping wrapping)
{
    layout_->SetWrapping(wrapping);
    AdjustScrollBar();
    viewport()->update();
}

void Memo::SetSelection(int anchor, int caret)
{
    // Works on a copy, so that cursor_ still holds the old position when SetTextCursor notes it
    // for its report. Positions outside the text are moved to its ends, and the caret may come
    // before the anchor: with 9 and 2, positions 2 to 9 are selected and the caret stands at 2.
    QTextCursor cursor = cursor_;
    cursor.setPosition(std::clamp(anchor, 0, Length()));
    cursor.setPosition(std::clamp(caret, 0, Length()), QTextCursor::KeepAnchor);
    SetTextCursor(cursor);
}

QString Memo::TextBetween(int from, int to) const
{
    return RawText(from, to).replace(QChar::ParagraphSeparator, u'\n');
}

// The document's characters, a line break as the paragraph separator.
QString Memo::RawText(int from, int to) const
{
    // The start is limited first and then serves as the lower limit of the end, so a reversed
    // range gives an empty text: from 5 to 2 becomes 5 to 5.
    from = std::clamp(from, 0, Length());
    return DocumentText(*document_, from, std::clamp(to, from, Length()));
}

QChar Memo::CharacterAt(int position) const
{
    // At Length() stands the document's closing separator, which therefore reads as a line feed;
    // outside the document Qt gives a null character.
    const QChar character = document_->characterAt(position);
    return character == QChar::ParagraphSeparator ? QChar(u'\n') : character;
}

int Memo::ParagraphCount() const
{
    return document_->blockCount();
}

int Memo::ParagraphOf(int position) const
{
    const QTextBlock block = document_->findBlock(position);
    // A position past the end belongs to no block and counts as in the last paragraph.
    return block.isValid() ? block.blockNumber() : document_->blockCount() - 1;
}

int Memo::ParagraphStart(int paragraph) const
{
    return document_->findBlockByNumber(paragraph).position();
}

void Memo::SetHighlights(const QList<Highlight>& highlights)
{
    // Only stored here; paintEvent adds the selection to a copy of its own, so this list stays as
    // it was given.
    highlights_ = highlights;
    viewport()->update();
}

void Memo::ScrollIntoView(int position)
{
    EnsureVisible(std::clamp(position, 0, Length()));
}

std::pair<int, int> Memo::VisiblePositions() const
{
    const QRect area = viewport()->rect();
    // QRect's bottomRight() is the last pixel inside the area, so both points lie within the
    // viewport.
    return {PositionAt(area.topLeft()), PositionAt(area.bottomRight())};
}

int Memo::PositionAt(QPoint viewportPoint) const
{
    return HitTest(viewportPoint);
}

QRect Memo::CharacterRect(int position) const
{
    // The layout counts y from the top of the document, the caller from the top of the viewport.
    // Rounding outwards to whole pixels keeps the character's edges inside the rectangle.
    return layout_->CharacterRect(position).translated(0, -ScrollOffset()).toAlignedRect();
}

QRect Memo::CaretRect() const
{
    const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    return layout_->CaretRect(cursor_.position(), width).translated(0, -ScrollOffset()).toAlignedRect();
}

void Memo::SetTextCursor(const QTextCursor& cursor, bool selectionClipboard)
{
    // As Qt's text control takes a new cursor.
    {
        // Notes the old caret position, so it has to exist before cursor_ is replaced.
        const CaretReport report(*this, {.selectionFirst = true});
        cursor_ = cursor;
        RestartBlinking();
        EnsureCaretVisible();
        viewport()->update();
    }
    // The report ended with the block above, so the signals have gone out before the clipboard is
    // set.
    if (selectionClipboard)
        SetClipboardSelection();
}

std::pair<int, int> Memo::CharacterSpan(int position) const
{
    return {position, NextCursorPosition(position, false)};
}

std::pair<int, int> Memo::WordSpan(int position) const
{
    const int first = StartOfWord(position);
    // The end is sought from the start just found, not from position, so that both ends come from
    // the same word.
    return {first, EndOfWord(first)};
}

std::pair<int, int> Memo::SentenceSpan(int position) const
{
    const QTextBlock block = document_->findBlock(position);
    // The sentence is sought in offsets within the paragraph and moved back afterwards: in a block
    // at 100, position 112 is asked for as 12, and an answer of 5 to 30 becomes 105 to 130.
    const auto [from, to]
        = TextBoundaries::SentenceAround(layout_->ParagraphTextOf(block), position - block.position());
    return {block.position() + from, block.position() + to};
}

std::pair<int, int> Memo::RowSpan(int position) const
{
    const int first = layout_->StartOfLine(position);
    return {first, layout_->EndOfLine(first)};
}

std::pair<int, int> Memo::ParagraphSpan(int position) const
{
    const QTextBlock block = document_->findBlock(position);
    // A block's length includes its separator, which is left out here: a block at 10 with length 6
    // spans 10 to 15, and an empty paragraph, of length 1, gives an empty span.
    return {block.position(), block.position() + block.length() - 1};
}

void Memo::CursorPositionChanged()
{
    // Every caret report passes through here, so a pageCaretY_ from before it is not used after
    // it.
    pageCaretY_.reset();
    if (QAccessible::isActive()) {
        QAccessibleTextCursorEvent event(this, cursor_.position());
        QAccessible::updateAccessibility(&event);
    }
    emit cursorPositionChanged();
}

void Memo::CursorMovedByDocument(const QTextCursor& moved)
{
    // The document reports each cursor that an edit moves, including those of other owners; only
    // the memo's own counts, and not while quietCaret_ is set.
    if (moved.isCopyOf(cursor_) && !quietCaret_)
        CursorPositionChanged();
}

void Memo::SelectionMayHaveChanged(bool force)
{
    // Qt's text control: a selection event when forced, or when the selection appears, goes or changes.
    const auto report = [this] {
        emit selectionChanged();
        if (QAccessible::isActive()) {
            QAccessibleTextSelectionEvent event(this, cursor_.anchor(), cursor_.position());
            QAccessible::updateAccessibility(&event);
        }
    };
    if (force)
        report();
    // Nothing moved since the last call: a forced report has already gone out above, an unforced
    // one is not due.
    if (cursor_.position() == lastSelectionPosition_ && cursor_.anchor() == lastSelectionAnchor_)
        return;
    const bool hadSelection = lastSelectionPosition_ != lastSelectionAnchor_;
    const bool stateChanged = cursor_.hasSelection() != hadSelection;
    // A caret moving from 5 to 6 without a selection reports nothing; extending a selection from
    // 3–7 to 3–8 does, and so does dropping it. A forced call has reported already and must not do
    // so twice.
    if (!force && (stateChanged || cursor_.hasSelection()))
        report();
    lastSelectionPosition_ = cursor_.position();
    lastSelectionAnchor_ = cursor_.anchor();
}

void Memo::ReportChange(int from, int charsRemoved, int charsAdded)
{
    if (!writing_)
        emit TextEdited();
    // The texts below are copies that only assistive technology needs, so they are not made
    // without it.
    if (!QAccessible::isActive())
        return;
    // As Qt's text control reports a change: the new text, and blanks for the old one.
    const QString added = RawText(from, std::min(from + charsAdded, Length()));
    // The old characters have left the document by now; only their number is known.
    const QString removed(charsRemoved, u' ');
    if (charsRemoved == 0) {
        QAccessibleTextInsertEvent event(this, from, added);
        QAccessible::updateAccessibility(&event);
    } else if (charsAdded == 0) {
        QAccessibleTextRemoveEvent event(this, from, removed);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextUpdateEvent event(this, from, removed, added);
        QAccessible::updateAccessibility(&event);
    }
}

bool Memo::event(QEvent* event)
{
    // Qt asks with this event before it triggers a shortcut. Accepting it makes the key arrive as
    // an ordinary key press in the memo instead.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsTextEditShortcut(key)) {
            key->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void Memo::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    // Filled before the painter is moved, since the event's rectangle is in viewport coordinates.
    painter.fillRect(event->rect(), palette().brush(QPalette::Base));
    const int offset = ScrollOffset();
    painter.translate(0, -offset);
    RowLayout::Paint paint;
    // The clip moves against the painter, into document coordinates: with an offset of 200, the
    // viewport's y from 0 to 50 becomes 200 to 250.
    paint.clip = QRectF(event->rect()).translated(0, offset);
    paint.palette = palette();
    paint.ranges = highlights_;
    if (cursor_.hasSelection()) {
        // The learner's own selection: over the highlights while the memo has
        // the focus, below them, in the inactive colours, while it has not.
        const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
        QTextCharFormat selected;
        selected.setBackground(palette().brush(group, QPalette::Highlight));
        selected.setForeground(palette().brush(group, QPalette::HighlightedText));
        const Highlight selection{cursor_.selectionStart(), cursor_.selectionEnd(), selected};
        if (hasFocus())
            paint.ranges.append(selection);
        else
            paint.ranges.prepend(selection);
    }
    paint.caretWidth = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    // A position of -1 stands for no caret: without the focus, or in the dark half of a blink.
    paint.caret = hasFocus() && caretShown_ ? cursor_.position() : -1;
    paint.preedit = preedit_;
    // Text still being composed by an input method is not in the document, so the layout gets it
    // separately, to be drawn at the caret.
    if (!preedit_.isEmpty()) {
        paint.preeditAt = cursor_.position();
        paint.preeditFormats = cursor_.block().layout()->formats();
    }
    layout_->Draw(&painter, paint);
    // Drawn last, over the text. The painter is still in document coordinates, so the layout's
    // rectangle needs no scroll offset here.
    if (dropCaret_) {
        // Where a dragged text would go.
        painter.fillRect(layout_->CaretRect(*dropCaret_, paint.caretWidth), palette().text());
    }
}

void Memo::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Rows depend on the width alone, so a change of height spares a long text the new breaking.
    // The height of -1 leaves the document without pages.
    if (document_->pageSize().width() != viewport()->width())
        document_->setPageSize(QSizeF(viewport()->width(), -1)); // breaks the paragraphs into rows anew
    // Needed after a change of height too, as another number of rows then fits.
    AdjustScrollBar();
}

void Memo::scrollContentsBy(int, int)
{
    // The distances passed in are ignored: they come from a scroll bar that counts rows, so they
    // could not serve to shift pixels. The top row is read from the bar and everything is redrawn.
    topRow_ = verticalScrollBar()->value();
    viewport()->update();
}

void Memo::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        document_->setDefaultFont(font());
        layout_->SetFont(font());
        AdjustScrollBar();
    }
}

void Memo::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    AdjustScrollBar();
}

void Memo::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    RestartBlinking();
    viewport()->update();
}

void Memo::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    blink_.stop();
    caretShown_ = false;
    viewport()->update();
}

void Memo::RestartBlinking()
{
    caretShown_ = true;
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    // The flash time covers a whole cycle, shown and hidden, so each phase gets half: 1000 ms
    // gives a timer of 500. Below 2 the half would be 0 and the timer would fire without pause;
    // the caret then stays shown without blinking.
    if (hasFocus() && flash >= 2)
        blink_.start(flash / 2, this);
    else
        blink_.stop();
}

void Memo::Repaint()
{
    // Also brings back a caret that was in its hidden phase, so it can be seen right after the
    // action.
    RestartBlinking();
    viewport()->update();
}

void Memo::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == blink_.timerId()) {
        caretShown_ = !caretShown_;
        // A blink redraws only the caret's rectangle, one pixel wider on each side, not the text
        // of the whole viewport.
        viewport()->update(CaretRect().adjusted(-1, 0, 1, 0));
    } else if (event->timerId() == tripleClick_.timerId()) {
        // A basic timer fires again and again until it is stopped; this one is to run out once.
        tripleClick_.stop();
    } else if (event->timerId() == autoScroll_.timerId()) {
        AutoScroll();
    } else {
        QAbstractScrollArea::timerEvent(event);
    }
}
