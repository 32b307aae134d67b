// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

// A multi-line text box: wraps at its width, always shows a vertical scroll
// bar, types a line break on Enter, leaves on Tab and ignores Esc.
// Its text reads with every line break as CR LF.
class Memo : public QPlainTextEdit {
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

signals:
    void TextWritten();
    void TextEdited();

protected:
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool writing_ = false;
};
