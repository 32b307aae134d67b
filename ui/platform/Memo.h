// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextEdit>

#include <optional>

class RowLayout;

// A multi-line text box: wraps at its width, always shows a vertical scroll
// bar, types a line break on Enter, leaves on Tab and ignores Esc. Its text
// reads with every line break as CR LF. It lays out only what is on screen
// (RowLayout), so that a paragraph of millions of characters is as quick as
// a short one; the cursor keys, the caret's visibility, input methods and
// screen readers work from that layout.
class Memo : public QTextEdit {
    Q_OBJECT

public:
    explicit Memo(QWidget* parent = nullptr);

    QString Text() const;
    // The program sets or clears the whole text (TextWritten); any other
    // change is the user's (TextEdited).
    void SetText(const QString& text);
    void Clear();

    // For overlays that leave the text, caret, selection and focus alone:
    // highlighted ranges drawn over the text, the scrolling that shows a
    // position, the positions on screen and the position at a point.
    void SetHighlights(const QList<QTextEdit::ExtraSelection>& highlights);
    void ScrollIntoView(int position);
    std::pair<int, int> VisiblePositions() const;
    int PositionAt(QPoint viewportPoint) const;
    int Length() const;
    // The cell of the character at position, in viewport coordinates.
    QRect CharacterRect(int position) const;

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    void TextWritten();
    void TextEdited();

protected:
    void changeEvent(QEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void EnsureCaretVisible();

private:
    bool MoveOrDelete(QKeyEvent* event);
    int Target(int key, const QTextCursor& cursor, bool extend);

    RowLayout* layout_;
    bool writing_ = false;
    std::optional<qreal> verticalX_; // where Up and Down keep the caret while they move it
};
