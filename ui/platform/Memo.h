// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RowLayout.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QTextOption>

#include <optional>

class QMenu;
class QMimeData;
class QTextDocument;

// A multi-line text box: wraps at its width, always shows a vertical scroll
// bar, types a line break on Enter, leaves on Tab and ignores Esc. Its text
// reads with every line break as CR LF.
//
// It holds its text in a QTextDocument (editing, undo) and lays out and draws
// only the rows on screen (RowLayout), so that a paragraph of a million
// characters is as quick as a short one. It handles keys, mouse, clipboard,
// input methods and screen readers itself: Qt's text edits would ask Qt's
// layout of the whole paragraph where the caret is, on every change.
class Memo : public QAbstractScrollArea {
    Q_OBJECT

public:
    using Highlight = FormattedRange;

    explicit Memo(QWidget* parent = nullptr);
    ~Memo() override;

    // The program sets or clears the whole text (TextWritten); any other
    // change is the user's (TextEdited).
    QString Text() const;
    void SetText(const QString& text);
    void Clear();
    int Length() const;
    QTextDocument* document() const { return document_; }

    // What the user (or a test standing in for one) does.
    QString toPlainText() const;
    void setPlainText(const QString& text);
    void insertPlainText(const QString& text);
    void undo();
    void redo();
    void cut();
    void copy() const;
    void paste();
    void selectAll();
    QMenu* createStandardContextMenu();
    QTextOption::WrapMode wordWrapMode() const;
    void setWordWrapMode(QTextOption::WrapMode mode);

    // The caret and the selection, which reaches from the anchor to the caret.
    int CaretPosition() const { return caret_; }
    int AnchorPosition() const { return anchor_; }
    int SelectionStart() const { return std::min(caret_, anchor_); }
    int SelectionEnd() const { return std::max(caret_, anchor_); }
    QString SelectedText() const;
    // The text from from to to, with "\n" for each line break.
    QString TextBetween(int from, int to) const;
    void SetSelection(int anchor, int caret);
    // Replaces the text from from to to, as the user's edit (screen readers edit so).
    void ReplaceText(int from, int to, const QString& text);

    // For overlays that leave the text, caret, selection and focus alone:
    // highlighted ranges drawn over the text, the scrolling that shows a
    // position, the positions on screen and the position at a point.
    void SetHighlights(const QList<Highlight>& highlights);
    const QList<Highlight>& Highlights() const { return highlights_; }
    void ScrollIntoView(int position);
    std::pair<int, int> VisiblePositions() const;
    int PositionAt(QPoint viewportPoint) const;
    // The cell of the character at position, in viewport coordinates.
    QRect CharacterRect(int position) const;

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    void TextWritten();
    void TextEdited();
    void cursorPositionChanged();
    void selectionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent* event) override;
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
    void dropEvent(QDropEvent* event) override;

private:
    void Replace(int from, int to, const QString& text);
    void ReplaceSelection(const QString& text);
    void InsertFromMimeData(const QMimeData* source);
    void Follow(int from, int charsRemoved, int charsAdded);
    void ReportChange(int from, int charsRemoved, int charsAdded) const;
    void UpdateScrollBar();
    void RestartBlinking();
    bool Shortcut(QKeyEvent* event);
    bool MoveOrDelete(QKeyEvent* event);
    bool Type(QKeyEvent* event);
    int Target(int key, bool extend);
    int WordStart(int position) const;
    int WordEnd(int position) const;

    QTextDocument* document_;
    RowLayout* layout_;
    int caret_ = 0;
    int anchor_ = 0;
    QList<Highlight> highlights_;
    bool writing_ = false;
    bool selectingByMouse_ = false;
    bool caretShown_ = false;
    QBasicTimer blink_;
    std::optional<qreal> verticalX_; // where Up and Down keep the caret while they move it
    int lastChangeEnd_ = 0;          // where the last change to the text ended, for undo and redo
};
