// SPDX-License-Identifier: GPL-3.0-or-later
#include "Memo.h"

#include "LineBreaks.h"
#include "MemoAccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

namespace {

// Keeps a text in a QTextDocument, has RowLayout break, place and draw its rows, and holds caret
// and anchor as plain positions. Keys, mouse, drops and input methods lead to SetSelection, which
// moves the caret, or to Replace, which edits through a short-lived cursor. The document answers a
// change with contentsChange, on which Follow shifts caret and anchor, informs the screen reader
// and emits TextEdited unless writing_ marks the change as the program's. The layout works in
// document coordinates: those of the viewport plus the scroll bar's value.
const QString kLineBreak = QStringLiteral("\r\n");

// A word longer than this makes a text a block text.
constexpr qsizetype kLongestWordToWrap = 2000;

// What an input method may see around the caret, in characters each way.
constexpr int kSurroundingText = 1000;

// Texts of words keep them whole; a text without blanks (hex codes, bits,
// Base64) or with a word longer than any row fills every row to the edge.
QTextOption::WrapMode WrapModeFor(QStringView text)
{
    // The length of the current word: 2000 characters still pass, the 2001st settles the matter
    // without a look at the rest. A no-break space does not end a word here.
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
    // "0F 3A" wraps at its blank, "0F3A" anywhere. An empty text counts as one of words.
    return hasBreak || text.isEmpty() ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WrapAnywhere;
}

// Every kind of line break as one "\n", which the document makes a paragraph;
// a text without line breaks (every text of the program's but the input) as it is.
QString WithLineFeeds(const QString& text)
{
    // Once the line breaks are all "\r\n", one replacement is enough. Positions rely on it: a line
    // break has to be one character in the text as it is in the document.
    QString lines = WithCrLfLineBreaks(text);
    return lines.contains(u'\r') ? lines.replace(kLineBreak, QStringLiteral("\n")) : lines;
}

// Shared by the word keys and the double-click, so they agree on words: "foo_bar2" is one, while a
// hyphen splits.
bool IsWordCharacter(QChar character)
{
    return character.isLetterOrNumber() || character == u'_';
}

// Whether a character that UTF-16 stores in two units, such as an emoji, begins at position.
// Backspace and Left ask about caret - 2, which is negative near the start, hence the first test.
bool IsSurrogatePair(const QTextDocument& document, int position)
{
    return position >= 0 && document.characterAt(position).isHighSurrogate()
        && document.characterAt(position + 1).isLowSurrogate();
}

} // namespace

Memo::Memo(QWidget* parent)
    : QAbstractScrollArea(parent)
    , document_(new QTextDocument(this))
    , layout_(new RowLayout(document_))
{
    InstallMemoAccessibility();
    layout_->setPaintDevice(viewport());
    // The document is a child of the memo and the layout belongs to the document, so the
    // destructor has nothing to delete by hand.
    document_->setDocumentLayout(layout_);
    // The document does not take the widget's font by itself; changeEvent does this again when the
    // font changes.
    document_->setDefaultFont(font());
    setFocusPolicy(Qt::StrongFocus);
    // Without this attribute the widget gets no input method events.
    setAttribute(Qt::WA_InputMethodEnabled);
    setInputMethodHints(Qt::ImhMultiLine);
    viewport()->setCursor(Qt::IBeamCursor);
    // With the bar always there, the viewport's width does not depend on the length of the text,
    // so no rows are broken anew because a bar comes or goes.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAcceptDrops(true);
    // Undo and redo send this signal as well as direct edits, so positions are corrected and
    // changes reported in one place.
    connect(document_, &QTextDocument::contentsChange, this, &Memo::Follow);
    connect(layout_, &QAbstractTextDocumentLayout::documentSizeChanged, this, &Memo::UpdateScrollBar);
    connect(layout_, &QAbstractTextDocumentLayout::update, viewport(), qOverload<>(&QWidget::update));
}

Memo::~Memo() = default;

QString Memo::Text() const
{
    // The raw text keeps a no-break space, which toPlainText() turns into a blank.
    return WithCrLfLineBreaks(document_->toRawText());
}

void Memo::SetText(const QString& text)
{
    // Clearing and setting the text both reach Follow, which emits no TextEdited while this is
    // set. TextWritten goes out once, after the flag is down, so an edit made by a slot counts as
    // an edit again.
    writing_ = true;
    // Grouped texts keep their groups whole; block texts are cut anywhere.
    const QTextOption::WrapMode wrap = WrapModeFor(text);
    if (wrap != wordWrapMode()) {
        document_->clear(); // or the old text would be broken into rows once more in the new mode
        setWordWrapMode(wrap);
    }
    setPlainText(text);
    writing_ = false;
    emit TextWritten();
}

void Memo::Clear()
{
    writing_ = true;
    setPlainText(QString());
    writing_ = false;
    emit TextWritten();
}

int Memo::Length() const
{
    // A QTextDocument counts the paragraph separator that closes it, so an empty one has 1
    // character and the length is 0.
    return document_->characterCount() - 1;
}

QString Memo::toPlainText() const
{
    return document_->toPlainText();
}

void Memo::setPlainText(const QString& text)
{
    document_->setPlainText(WithLineFeeds(text)); // without undo, as a new text
    SetSelection(0, 0);
    verticalScrollBar()->setValue(0);
}

void Memo::insertPlainText(const QString& text)
{
    ReplaceSelection(WithLineFeeds(text));
}

void Memo::undo()
{
    if (!document_->isUndoAvailable())
        return;
    document_->undo();
    // Follow ran inside undo() and noted where the change ends: undoing the removal of 3
    // characters at 5 puts the caret at 8, and redoing it at 5.
    SetSelection(lastChangeEnd_, lastChangeEnd_);
}

void Memo::redo()
{
    if (!document_->isRedoAvailable())
        return;
    document_->redo();
    SetSelection(lastChangeEnd_, lastChangeEnd_);
}

void Memo::cut()
{
    copy();
    // With nothing selected, copy() leaves the clipboard alone and this returns early.
    ReplaceSelection(QString());
}

void Memo::copy() const
{
    if (caret_ != anchor_)
        QGuiApplication::clipboard()->setText(SelectedText());
}

void Memo::paste()
{
    InsertFromMimeData(QGuiApplication::clipboard()->mimeData());
}

void Memo::selectAll()
{
    SetSelection(0, Length());
}

QTextOption::WrapMode Memo::wordWrapMode() const
{
    return document_->defaultTextOption().wrapMode();
}

void Memo::setWordWrapMode(QTextOption::WrapMode mode)
{
    QTextOption option = document_->defaultTextOption();
    // Setting the option has the layout work through the whole document, which an unchanged mode
    // does not need.
    if (option.wrapMode() == mode)
        return;
    option.setWrapMode(mode);
    document_->setDefaultTextOption(option);
}

QString Memo::TextBetween(int from, int to) const
{
    // Short stretches character by character; long ones from the whole text,
    // which the document gives at once.
    QString text;
    if (to - from <= 4096) {
        text.reserve(to - from);
        for (int position = from; position < to; ++position)
            text += document_->characterAt(position);
    } else {
        // An index in the raw text is a document position, since a paragraph's end is one
        // character in both.
        text = document_->toRawText().mid(from, to - from);
    }
    // Both branches deliver paragraph ends as U+2029, which the callers get as "\n".
    return text.replace(QChar::ParagraphSeparator, u'\n');
}

QString Memo::SelectedText() const
{
    return TextBetween(SelectionStart(), SelectionEnd());
}

// Moves caret and anchor together, brings the caret into view and tells listeners what changed.
// Positions beyond the text go to its nearest end.
void Memo::SetSelection(int anchor, int caret)
{
    anchor = std::clamp(anchor, 0, Length());
    caret = std::clamp(caret, 0, Length());
    // These three compare with the old positions, so they have to come before the assignments.
    const bool moved = caret != caret_;
    const bool reselected = std::pair(anchor, caret) != std::pair(anchor_, caret_);
    const bool hadSelection = anchor_ != caret_;
    anchor_ = anchor;
    caret_ = caret;
    ScrollIntoView(caret_);
    RestartBlinking();
    viewport()->update();
    if (QAccessible::isActive() && moved) {
        QAccessibleTextCursorEvent event(this, caret_);
        QAccessible::updateAccessibility(&event);
    }
    if (moved)
        emit cursorPositionChanged();
    // A bare caret going from 3 to 4 changes both positions but selects nothing before or after,
    // so it is no change of selection. Dropping a selection is one.
    if (reselected && (hadSelection || anchor_ != caret_)) {
        if (QAccessible::isActive()) {
            QAccessibleTextSelectionEvent event(this, SelectionStart(), SelectionEnd());
            QAccessible::updateAccessibility(&event);
        }
        emit selectionChanged();
    }
}

// Puts text in place of the characters from from to to, as one undo step, and leaves the caret
// behind it. The text must already have "\n" for its line breaks, because the caret is counted
// from its size: "a\nb" put in at 10 leaves it at 13.
void Memo::Replace(int from, int to, const QString& text)
{
    // Inside an edit block a cursor does not ask Qt's layout of the paragraph
    // where it stands; outside one, every move would.
    QTextCursor edit(document_);
    edit.beginEditBlock();
    edit.setPosition(from);
    edit.setPosition(to, QTextCursor::KeepAnchor);
    if (text.isEmpty())
        edit.removeSelectedText();
    else
        edit.insertText(text);
    edit.endEditBlock();
    // The end of the edit block has sent contentsChange, so Follow has already shifted caret and
    // anchor. This sets both to the end of the new text, whatever they were.
    SetSelection(from + static_cast<int>(text.size()), from + static_cast<int>(text.size()));
}

void Memo::ReplaceText(int from, int to, const QString& text)
{
    Replace(std::clamp(from, 0, Length()), std::clamp(to, 0, Length()), WithLineFeeds(text));
}

void Memo::ReplaceSelection(const QString& text)
{
    // Nothing to remove and nothing to insert: no edit block is opened.
    if (text.isEmpty() && caret_ == anchor_)
        return;
    Replace(SelectionStart(), SelectionEnd(), text);
}

void Memo::InsertFromMimeData(const QMimeData* source)
{
    if (!source || !source->hasText())
        return;
    // A pasted text with a very long word is a block text.
    if (WrapModeFor(source->text()) == QTextOption::WrapAnywhere)
        setWordWrapMode(QTextOption::WrapAnywhere);
    insertPlainText(source->text());
}

void Memo::Follow(int from, int charsRemoved, int charsAdded)
{
    // The caret and anchor keep their place in the text around a change.
    const auto follow = [&](int position) {
        // Behind the removed stretch a position moves by the difference: with 3 characters removed
        // at 5, 10 becomes 7. Insertion at the caret itself falls under this too and pushes it on.
        if (position >= from + charsRemoved)
            return position + charsAdded - charsRemoved;
        // A position inside the removed stretch goes to the end of what replaced it, one at or
        // before its start stays: with 3 characters removed at 5 and 2 added, 6 becomes 7.
        return position > from ? from + charsAdded : position;
    };
    caret_ = std::clamp(follow(caret_), 0, Length());
    anchor_ = std::clamp(follow(anchor_), 0, Length());
    // Qt may count the document's closing separator among the added characters, and that is no
    // place for a caret, hence the clamping here and above.
    lastChangeEnd_ = std::clamp(from + charsAdded, 0, Length());
    ReportChange(from, charsRemoved, charsAdded);
    // The screen reader hears of the program's own texts as well; only this signal depends on
    // writing_.
    if (!writing_)
        emit TextEdited();
}

void Memo::ReportChange(int from, int charsRemoved, int charsAdded) const
{
    if (!QAccessible::isActive())
        return;
    const QString added = TextBetween(from, std::min(from + charsAdded, Length()));
    const QString removed(charsRemoved, u' '); // its characters are gone; their number is known
    // The events want a non-const object, although reporting changes nothing in the memo.
    auto* self = const_cast<Memo*>(this);
    if (charsRemoved == 0) {
        QAccessibleTextInsertEvent event(self, from, added);
        QAccessible::updateAccessibility(&event);
    } else if (charsAdded == 0) {
        QAccessibleTextRemoveEvent event(self, from, removed);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextUpdateEvent event(self, from, removed, added);
        QAccessible::updateAccessibility(&event);
    }
}

void Memo::SetHighlights(const QList<Highlight>& highlights)
{
    highlights_ = highlights;
    viewport()->update();
}

// Scrolls no further than needed to show the character: its top to the upper edge or its bottom to
// the lower one, and not at all if it is in view. With the bar at 100 and a viewport 300 high, a
// cell from 410 to 430 sets the bar to 130.
void Memo::ScrollIntoView(int position)
{
    const QRectF cell = layout_->CharacterRect(position);
    QScrollBar* bar = verticalScrollBar();
    if (cell.top() < bar->value())
        bar->setValue(static_cast<int>(cell.top()));
    else if (cell.bottom() > bar->value() + viewport()->height())
        bar->setValue(static_cast<int>(std::ceil(cell.bottom())) - viewport()->height());
}

std::pair<int, int> Memo::VisiblePositions() const
{
    const QRect area = viewport()->rect();
    return {PositionAt(area.topLeft()), PositionAt(area.bottomRight())};
}

int Memo::PositionAt(QPoint viewportPoint) const
{
    // Adding the scroll value turns a viewport point into a document point; CharacterRect goes the
    // other way.
    return layout_->hitTest(QPointF(viewportPoint) + QPointF(0, verticalScrollBar()->value()), Qt::FuzzyHit);
}

QRect Memo::CharacterRect(int position) const
{
    // Rounded outwards to whole pixels, so a repaint of the rectangle covers the whole cell.
    return layout_->CharacterRect(position).translated(0, -verticalScrollBar()->value()).toAlignedRect();
}

void Memo::UpdateScrollBar()
{
    QScrollBar* bar = verticalScrollBar();
    const int height = static_cast<int>(std::ceil(layout_->documentSize().height()));
    // At the highest value the text's end meets the lower edge: 1000 pixels of text in 300 give 0
    // to 700. A text that fits gives 0 and cannot be scrolled.
    bar->setRange(0, std::max(0, height - viewport()->height()));
    bar->setPageStep(viewport()->height());
    bar->setSingleStep(static_cast<int>(layout_->RowHeight()));
}

void Memo::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), palette().brush(QPalette::Base));
    const int top = verticalScrollBar()->value();
    // From here the painter takes document coordinates, which is why the clip moves down by the
    // same amount.
    painter.translate(0, -top);
    RowLayout::Paint paint;
    paint.clip = QRectF(event->rect()).translated(0, top);
    paint.palette = palette();
    paint.ranges = highlights_;
    if (caret_ != anchor_) {
        // The learner's own selection, over the highlights; greyed while the memo has no focus.
        const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
        QTextCharFormat selected;
        selected.setBackground(palette().brush(group, QPalette::Highlight));
        selected.setForeground(palette().brush(group, QPalette::HighlightedText));
        paint.ranges.append({SelectionStart(), SelectionEnd(), selected});
    }
    // -1 is no position and stands for no caret, both without focus and in the dark half of a
    // blink.
    paint.caret = hasFocus() && caretShown_ ? caret_ : -1;
    layout_->Draw(&painter, paint);
}

void Memo::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Only a new width changes the rows. A new height changes how far the text scrolls, so the bar
    // is updated in either case. The height of -1 sets no page height.
    if (document_->pageSize().width() != viewport()->width())
        document_->setPageSize(QSizeF(viewport()->width(), -1)); // breaks the paragraphs into rows anew
    UpdateScrollBar();
}

void Memo::scrollContentsBy(int, int)
{
    viewport()->update();
}

void Memo::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        document_->setDefaultFont(font());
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

// Shows the caret at once and starts a new blink, so a caret that has just moved is never in its
// dark half.
void Memo::RestartBlinking()
{
    caretShown_ = true;
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    // The flash time covers one full blink, so 1000 ms toggles the caret every 500. At 0 the
    // system wants no blinking and the caret stays lit.
    if (hasFocus() && flash > 0)
        blink_.start(flash / 2, this);
    else
        blink_.stop();
}

void Memo::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != blink_.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    caretShown_ = !caretShown_;
    // Repaints the caret's cell and a pixel on each side instead of the whole viewport at every
    // blink.
    viewport()->update(CharacterRect(caret_).adjusted(-1, 0, 1, 0));
}

void Memo::keyPressEvent(QKeyEvent* event)
{
    // The first handler to take the key ends the search. Shortcut precedes Type because Enter's
    // text is a control character, which Type turns down. Esc is accepted without effect; a key
    // nobody takes is ignored and travels on to the parent.
    if (event->key() == Qt::Key_Escape || Shortcut(event) || MoveOrDelete(event) || Type(event)) {
        event->accept();
        return;
    }
    event->ignore();
}

bool Memo::Shortcut(QKeyEvent* event)
{
    // Where a Move and a Select key share a branch, Select keeps anchor_ and Move brings the
    // anchor along to the target. The two keys that delete part of a word delete the selection
    // instead when there is one.
    if (event == QKeySequence::Copy)
        copy();
    else if (event == QKeySequence::Cut)
        cut();
    else if (event == QKeySequence::Paste)
        paste();
    else if (event == QKeySequence::Undo)
        undo();
    else if (event == QKeySequence::Redo)
        redo();
    else if (event == QKeySequence::SelectAll)
        selectAll();
    else if (event == QKeySequence::MoveToStartOfDocument || event == QKeySequence::SelectStartOfDocument)
        SetSelection(event == QKeySequence::SelectStartOfDocument ? anchor_ : 0, 0);
    else if (event == QKeySequence::MoveToEndOfDocument || event == QKeySequence::SelectEndOfDocument)
        SetSelection(event == QKeySequence::SelectEndOfDocument ? anchor_ : Length(), Length());
    else if (event == QKeySequence::MoveToNextWord || event == QKeySequence::SelectNextWord)
        SetSelection(event == QKeySequence::SelectNextWord ? anchor_ : WordEnd(caret_), WordEnd(caret_));
    else if (event == QKeySequence::MoveToPreviousWord || event == QKeySequence::SelectPreviousWord)
        SetSelection(event == QKeySequence::SelectPreviousWord ? anchor_ : WordStart(caret_), WordStart(caret_));
    else if (event == QKeySequence::DeleteStartOfWord)
        Replace(caret_ == anchor_ ? WordStart(caret_) : SelectionStart(), SelectionEnd(), QString());
    else if (event == QKeySequence::DeleteEndOfWord)
        Replace(SelectionStart(), caret_ == anchor_ ? WordEnd(caret_) : SelectionEnd(), QString());
    else if (event == QKeySequence::InsertParagraphSeparator || event == QKeySequence::InsertLineSeparator)
        ReplaceSelection(QStringLiteral("\n"));
    else
        return false;
    return true;
}

// The cursor keys, Backspace and Delete, by the rows of the layout.
bool Memo::MoveOrDelete(QKeyEvent* event)
{
    // Arrow keys on the number pad carry this modifier, which must not keep them from moving the
    // caret.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool extend = modifiers == Qt::ShiftModifier;
    if (modifiers != Qt::NoModifier && !extend)
        return false;
    const int key = event->key();
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        if (caret_ != anchor_) {
            ReplaceSelection(QString());
        } else if (key == Qt::Key_Backspace && caret_ > 0) {
            // With an emoji in 5 and 6 and the caret at 7, this removes both units, so no half of
            // a character stays behind.
            Replace(caret_ - (IsSurrogatePair(*document_, caret_ - 2) ? 2 : 1), caret_, QString());
        } else if (key == Qt::Key_Delete && caret_ < Length()) {
            Replace(caret_, caret_ + (IsSurrogatePair(*document_, caret_) ? 2 : 1), QString());
        }
        // Taken even at the text's ends, where there is nothing to delete, so the key does not go
        // on to the parent.
        return true;
    }
    const int target = Target(key, extend);
    if (target < 0)
        return false;
    const bool vertical =
        key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
    const std::optional<qreal> keptX = verticalX_;
    SetSelection(extend ? anchor_ : target, target);
    // A row of vertical keys keeps its x; any other cursor key drops it, and the next vertical one
    // measures again.
    verticalX_ = vertical ? keptX : std::nullopt;
    return true;
}

// Finds where a cursor key leads, or -1 for other keys. The caret stays where it is until the
// caller moves it, but the page keys already scroll here and vertical keys fill verticalX_.
int Memo::Target(int key, bool extend)
{
    // At least one row, so the page keys still move in a viewport lower than a row; 305 pixels
    // with rows of 20 make 15.
    const int pageRows = std::max(1, static_cast<int>(viewport()->height() / layout_->RowHeight()));
    const auto vertically = [&](int rows) {
        // Only the first vertical key measures the caret's x. The next ones reuse it, so passing
        // through a short row does not lose the column.
        if (!verticalX_)
            verticalX_ = layout_->CharacterRect(caret_).left();
        return layout_->PositionInRow(caret_, rows, *verticalX_);
    };
    switch (key) {
    case Qt::Key_Left:
        // Without Shift, Left and Right end a selection at its own side instead of taking a step:
        // from 3 to 8, Left gives 3 and Right 8.
        if (caret_ != anchor_ && !extend)
            return SelectionStart();
        return std::max(0, caret_ - (IsSurrogatePair(*document_, caret_ - 2) ? 2 : 1));
    case Qt::Key_Right:
        if (caret_ != anchor_ && !extend)
            return SelectionEnd();
        return std::min(Length(), caret_ + (IsSurrogatePair(*document_, caret_) ? 2 : 1));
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
        return layout_->RowStartOf(caret_);
    case Qt::Key_End:
        return layout_->RowEndOf(caret_);
    default:
        return -1;
    }
}

bool Memo::Type(QKeyEvent* event)
{
    const QString text = event->text();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Ctrl or Alt alone make a shortcut, both together (AltGr) a character.
    const bool shortcut = ((modifiers & Qt::ControlModifier) != 0) != ((modifiers & Qt::AltModifier) != 0);
    if (text.isEmpty() || shortcut)
        return false;
    for (const QChar character : text) {
        // A single control character turns down the whole text, so a Tab that comes this far is
        // not typed.
        if (character.category() == QChar::Other_Control)
            return false;
    }
    ReplaceSelection(text);
    return true;
}

// Skips what is not a word to the left, then the word itself: in "ab, cd" 6 leads to 4 and 4 to 0.
// Line breaks count as gaps, so the search crosses paragraphs.
int Memo::WordStart(int position) const
{
    while (position > 0 && !IsWordCharacter(document_->characterAt(position - 1)))
        --position;
    while (position > 0 && IsWordCharacter(document_->characterAt(position - 1)))
        --position;
    return position;
}

// Stops at the start of the next word, not at the end of this one: in "ab, cd" 0 leads to 4, past
// the comma and the blank. With no further word it stops at the text's end.
int Memo::WordEnd(int position) const
{
    const int length = Length();
    while (position < length && IsWordCharacter(document_->characterAt(position)))
        ++position;
    while (position < length && !IsWordCharacter(document_->characterAt(position)))
        ++position;
    return position;
}

void Memo::mousePressEvent(QMouseEvent* event)
{
    const int position = PositionAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton) {
        selectingByMouse_ = true;
        SetSelection(event->modifiers() & Qt::ShiftModifier ? anchor_ : position, position);
    } else if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        // Dropping the selection first puts the pasted text at the click and keeps the text
        // selected before from being replaced.
        SetSelection(position, position);
        InsertFromMimeData(QGuiApplication::clipboard()->mimeData(QClipboard::Selection));
    }
}

void Memo::mouseMoveEvent(QMouseEvent* event)
{
    if (selectingByMouse_ && (event->buttons() & Qt::LeftButton))
        SetSelection(anchor_, PositionAt(event->position().toPoint()));
}

void Memo::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && selectingByMouse_) {
        selectingByMouse_ = false;
        // The selection clipboard is set once, when the button comes up, not for every range the
        // drag passes through. Platforms without such a clipboard are left out.
        if (caret_ != anchor_ && QGuiApplication::clipboard()->supportsSelection())
            QGuiApplication::clipboard()->setText(SelectedText(), QClipboard::Selection);
    }
}

void Memo::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int position = PositionAt(event->position().toPoint());
    // Grows in both directions from the click, so a click just behind a word still selects it, and
    // one between two blanks selects nothing. selectingByMouse_ stays off, so moving with the
    // button down leaves the word selected.
    int start = position;
    int end = position;
    while (start > 0 && IsWordCharacter(document_->characterAt(start - 1)))
        --start;
    while (end < Length() && IsWordCharacter(document_->characterAt(end)))
        ++end;
    SetSelection(start, end);
}

QMenu* Memo::createStandardContextMenu()
{
    // Qt's own texts for text edits, which the German translation covers.
    const auto tr = [](const char* text) { return QCoreApplication::translate("QWidgetTextControl", text); };
    auto* menu = new QMenu(this);
    const auto add = [&](const QString& text, QKeySequence::StandardKey key, bool enabled, auto run) {
        QAction* action = menu->addAction(text, this, run);
        // UnknownKey marks an entry without a shortcut.
        if (key != QKeySequence::UnknownKey)
            action->setShortcut(key);
        action->setEnabled(enabled);
    };
    const bool selected = caret_ != anchor_;
    add(tr("&Undo"), QKeySequence::Undo, document_->isUndoAvailable(), [this] { undo(); });
    add(tr("&Redo"), QKeySequence::Redo, document_->isRedoAvailable(), [this] { redo(); });
    menu->addSeparator();
    add(tr("Cu&t"), QKeySequence::Cut, selected, [this] { cut(); });
    add(tr("&Copy"), QKeySequence::Copy, selected, [this] { copy(); });
    add(tr("&Paste"), QKeySequence::Paste, QGuiApplication::clipboard()->mimeData()->hasText(), [this] { paste(); });
    add(tr("Delete"), QKeySequence::UnknownKey, selected, [this] { ReplaceSelection(QString()); });
    menu->addSeparator();
    add(tr("Select All"), QKeySequence::SelectAll, Length() > 0, [this] { selectAll(); });
    return menu;
}

void Memo::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // popup() returns while the menu is still open, so the menu has to delete itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void Memo::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
}

void Memo::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
}

void Memo::dropEvent(QDropEvent* event)
{
    // A text dropped from elsewhere goes in where it was dropped.
    const int position = PositionAt(event->position().toPoint());
    // Ends the old selection, so the dropped text is inserted at this place and replaces nothing.
    SetSelection(position, position);
    InsertFromMimeData(event->mimeData());
    event->acceptProposedAction();
}

void Memo::inputMethodEvent(QInputMethodEvent* event)
{
    if (!event->commitString().isEmpty() || event->replacementLength() > 0) {
        // The input method counts its replacement from the caret: start -2 and length 2 at caret
        // 10 replace 8 to 10. Clamping keeps the range in the text and its end from coming before
        // its start.
        const int from = std::clamp(SelectionStart() + event->replacementStart(), 0, Length());
        const int to = std::clamp(from + event->replacementLength(), from, Length());
        // With a selection, the committed text takes the selection's place and the replacement
        // range is not used.
        Replace(caret_ == anchor_ ? from : SelectionStart(), caret_ == anchor_ ? to : SelectionEnd(),
                WithLineFeeds(event->commitString()));
    }
    event->accept();
}

QVariant Memo::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // What lies around the caret, never the whole of a long text.
    const int from = std::max(0, caret_ - kSurroundingText);
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle:
        return CharacterRect(caret_);
    case Qt::ImAnchorRectangle:
        return CharacterRect(anchor_);
    case Qt::ImFont:
        return font();
    case Qt::ImSurroundingText:
        return TextBetween(from, std::min(Length(), caret_ + kSurroundingText));
    case Qt::ImCursorPosition:
        // Counted from the start of the surrounding text, which has to begin at the same from:
        // with the caret at 5000 the text starts at 4000 and the answer is 1000.
        return caret_ - from;
    case Qt::ImAnchorPosition:
        // An anchor outside that stretch is given as its nearer end: with from at 4000, an anchor
        // at 100 becomes 0.
        return std::clamp(anchor_ - from, 0, 2 * kSurroundingText);
    case Qt::ImCurrentSelection:
        return SelectedText();
    case Qt::ImTextBeforeCursor:
        return TextBetween(from, caret_);
    case Qt::ImTextAfterCursor:
        return TextBetween(caret_, std::min(Length(), caret_ + kSurroundingText));
    case Qt::ImHints:
        return static_cast<int>(inputMethodHints());
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}
