// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Wrapping.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QClipboard>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextLayout>

#include <optional>
#include <utility>

class QMenu;
class QMimeData;
class QTextDocument;
class RowLayout;

// A multi-line text box that a user and a screen reader cannot tell from
// Qt's QPlainTextEdit: the same keys (from the platform's key bindings),
// mouse, clipboards, drag and drop, input methods, undo steps, accessible
// text and events. It wraps at its width, always shows a vertical scroll
// bar and scrolls by rows; Tab leaves it and Esc is swallowed, as the
// window's key roles want.
//
// Unlike Qt's box it is as quick with a paragraph of a million characters as
// with a short one: it keeps its text in a QTextDocument (editing and undo
// as Qt's box does them) but breaks, places and draws rows itself
// (RowLayout), looking at the few rows on screen or around a change, and
// never lets Qt lay out a whole paragraph.
//
// Positions count characters from 0, a line break being one; Text() reads
// every line break as "\n", as Qt's box does. A paragraph is the text
// between line breaks.
//
// Inside, a file for each side of it (Memo.cpp: text, caret, painting and
// focus; MemoKeys.cpp; MemoMouse.cpp: the mouse, drags and drops;
// MemoEditing.cpp: undo, clipboards and the context menu; MemoInputMethod.cpp;
// MemoScrolling.cpp; MemoAccessible.cpp: what a screen reader reads), and
// its rows in RowLayout.
class Memo : public QAbstractScrollArea {
    Q_OBJECT
    // For forms: the text a memo starts with.
    Q_PROPERTY(QString text READ Text WRITE SetText)

public:
    // A range of positions drawn in a format of its own over the text.
    struct Highlight {
        int begin;
        int end;
        QTextCharFormat format;
    };

    explicit Memo(QWidget* parent = nullptr);
    ~Memo() override;

    // The program's side: the whole text, set without an undo step, and how
    // its rows wrap (from then on).
    QString Text() const;
    void SetText(const QString& text);
    void SetText(const QString& text, Wrapping wrapping);
    void Clear();
    int Length() const;
    void SetWrapping(Wrapping wrapping);
    // Lays the text out as Qt's own scaling would at zoom: the margin and the
    // rows' height those of the memo at 1 / zoom of its font, scaled.
    void SetZoom(qreal zoom);

    // The caret and the selection, which reaches from the anchor to the caret.
    int CaretPosition() const { return cursor_.position(); }
    int AnchorPosition() const { return cursor_.anchor(); }
    int SelectionStart() const { return cursor_.selectionStart(); }
    int SelectionEnd() const { return cursor_.selectionEnd(); }
    void SetSelection(int anchor, int caret);
    // The text from from to to, with "\n" for each line break.
    QString TextBetween(int from, int to) const;
    QChar CharacterAt(int position) const;

    int ParagraphCount() const;
    int ParagraphOf(int position) const;
    int ParagraphStart(int paragraph) const;

    // For overlays that leave the text, caret, selection and focus alone:
    // ranges drawn over the text, the scrolling that shows a position, the
    // positions on screen, the position at a point and a character's cell.
    void SetHighlights(const QList<Highlight>& highlights);
    const QList<Highlight>& Highlights() const { return highlights_; }
    void ScrollIntoView(int position);
    std::pair<int, int> VisiblePositions() const;
    int PositionAt(QPoint viewportPoint) const;
    QRect CharacterRect(int position) const; // viewport coordinates

    // What a screen reader is told of the memo beyond its name and text
    // (its tooltip while there is none). Unlike setAccessibleDescription it
    // sends no event: Qt 6.4's lacks the text, and the caller announces it.
    void SetDescription(const QString& description) { description_ = description; }
    const QString& Description() const { return description_; }

    // The user's side, as QPlainTextEdit offers it to a screen reader: the
    // text cursor, to read or edit through (edits are the user's, with undo
    // steps), a whole new text from the user, and the units of text around a
    // position as Qt's text cursor finds them, each [begin, end).
    QTextCursor TextCursor() const { return cursor_; }
    void SetTextCursor(const QTextCursor& cursor, bool selectionClipboard = false);
    void ReplaceText(const QString& text);
    std::pair<int, int> CharacterSpan(int position) const;
    std::pair<int, int> WordSpan(int position) const;
    std::pair<int, int> SentenceSpan(int position) const;
    std::pair<int, int> RowSpan(int position) const;
    std::pair<int, int> ParagraphSpan(int position) const;

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    void TextWritten(); // by SetText or Clear
    void TextEdited();  // by anything else
    void cursorPositionChanged();
    void selectionChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    class CaretReport;

    // Editing (MemoEditing.cpp)
    void Undo();
    void Redo();
    void Cut();
    void Copy() const;
    void Paste(QClipboard::Mode mode);
    void SelectAll();
    void DeleteSelection();
    void InsertFromMimeData(const QMimeData* source);
    QMimeData* SelectionMimeData() const;
    void SetClipboardSelection();
    QMenu* ContextMenu();

    // Keys (MemoKeys.cpp)
    bool MoveByKey(QKeyEvent* event);
    bool EditByKey(QKeyEvent* event);
    bool Move(QTextCursor::MoveOperation operation, QTextCursor::MoveMode mode);
    bool MoveTo(QTextCursor& cursor, QTextCursor::MoveOperation operation, QTextCursor::MoveMode mode);
    std::optional<int> Target(const QTextCursor& cursor, QTextCursor::MoveOperation operation,
                              QTextCursor::MoveMode mode) const;
    bool MoveVertically(QTextCursor& cursor, int rows, QTextCursor::MoveMode mode);
    bool MoveInWord(QTextCursor& cursor, QTextCursor::MoveOperation operation, QTextCursor::MoveMode mode);
    void InsertParagraphSeparator();
    void DeleteNext();
    int NextCursorPosition(int position, bool words) const;
    int PreviousCursorPosition(int position, bool words) const;
    int StartOfWord(int position) const;
    int EndOfWord(int position) const;

    // Mouse and drops (MemoMouse.cpp)
    void ExtendWordwise(int position, qreal x);
    void ExtendBlockwise(int position);
    void StartDrag();
    void AutoScroll();
    int HitTest(QPointF viewportPoint) const;
    void SetCursorPosition(int position, QTextCursor::MoveMode mode = QTextCursor::MoveAnchor);
    bool CanInsert(const QMimeData* source) const;
    void EndDragOver();

    // Input methods (MemoInputMethod.cpp)
    QTextBlock CommitInput(const QInputMethodEvent& event);
    QList<QTextLayout::FormatRange> ApplyInputAttributes(const QInputMethodEvent& event);
    void CommitPreedit();

    // Scrolling by rows, as Qt's plain text edit scrolls (MemoScrolling.cpp)
    int TopRow() const;
    void SetTopRow(int row);
    int ScrollOffset() const;
    std::pair<int, int> ParagraphRows(int paragraph) const;
    int ParagraphTop(int paragraph) const;
    int ParagraphHeight(int paragraph) const;
    qreal BoxHeight(int paragraph) const;
    qreal ViewOffset(int topRow) const;
    int RowsFittingFromBottom() const;
    void AdjustScrollBar();
    void EnsureCaretVisible();
    void EnsureVisible(int position);
    int TopRowShowingAtBottom(int row) const;
    void PageUpDown(QTextCursor::MoveOperation operation, QTextCursor::MoveMode mode, bool moveCaret = true);
    int TopRowOfNextPage(qreal& lastY) const;
    int TopRowOfPreviousPage(qreal& lastY) const;

    // Text, caret and painting (Memo.cpp)
    void Load(const QString& text);
    QString RawText(int from, int to) const;
    void ReportChange(int from, int charsRemoved, int charsAdded);
    void CursorMovedByDocument(const QTextCursor& moved);
    void CursorPositionChanged();
    void SelectionMayHaveChanged(bool force = false);
    void RestartBlinking();
    QRect CaretRect() const;
    void Repaint();

    QTextDocument* document_;
    RowLayout* layout_;
    QTextCursor cursor_;
    QList<Highlight> highlights_;
    QString description_;
    bool writing_ = false;
    bool quietCaret_ = false; // a removal at the caret that does not move it

    // What the accessibility events and signals compare with, as Qt's text control keeps them.
    int lastSelectionPosition_ = 0;
    int lastSelectionAnchor_ = 0;

    // The x that Up and Down keep, as Qt's text cursor keeps it: taken from
    // the caret when a cursor operation sets it, or left to the next
    // vertical move where Qt's cursor would leave it unknown (inside an edit block).
    std::optional<qreal> column_;
    std::optional<qreal> pageCaretY_; // where PageUp and PageDown keep the caret on screen
    int topRow_ = 0;

    bool caretShown_ = false;
    QBasicTimer blink_;

    bool mousePressed_ = false;
    bool mightStartDrag_ = false;
    bool inDrag_ = false;
    QPoint mousePressPoint_;
    QPoint autoScrollPoint_;
    QTextCursor selectedWord_;  // what a double-click selected, which a drag extends word by word
    QTextCursor selectedBlock_; // what a triple-click selected
    QPointF tripleClickPoint_;
    QBasicTimer tripleClick_;
    QBasicTimer autoScroll_;
    std::optional<int> dropCaret_;

    QString preedit_;
};
