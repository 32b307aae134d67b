// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPalette>
#include <QTextCharFormat>
#include <QTextOption>

#include <memory>
#include <vector>

class QTextLayout;

// A range of positions drawn in a format of its own: a selection or a highlight.
struct FormattedRange {
    int begin;
    int end;
    QTextCharFormat format;
};

// A document layout for plain texts of any paragraph length that lays out
// only what is on screen. Where every character of a paragraph has the
// font's one advance (all the program's own texts: one-byte characters in a
// monospaced font), its rows follow from the font metrics alone: a fixed
// number of columns when it wraps anywhere, or row starts found by looking
// back from each row's last column to a blank when it wraps at words. Only
// a paragraph holding characters of other widths (tabs, combining marks,
// characters from fallback fonts) is measured by Qt, and only that one.
// Every row has the same height, so a position's place is arithmetic. It
// never asks Qt's layout of a paragraph (QTextBlock::layout()), which would
// analyse the whole paragraph on the first question after every change.
class RowLayout : public QAbstractTextDocumentLayout {
    Q_OBJECT

public:
    // What to draw over the rows in clip (document coordinates): ranges in
    // their formats, later ones over earlier ones, and the caret (-1: none).
    struct Paint {
        QRectF clip;
        QList<FormattedRange> ranges;
        int caret = -1;
        int caretWidth = 1;
        QPalette palette;
    };

    explicit RowLayout(QTextDocument* document);
    ~RowLayout() override;

    void Draw(QPainter* painter, const Paint& paint) const;

    // The cell of the character at position (after the last character of its
    // row: the cell there), in document coordinates.
    QRectF CharacterRect(int position) const;
    qreal RowHeight() const { return rowHeight_; }
    // For the cursor keys: the position rows rows above (below, if negative)
    // at the horizontal place x, and the first and last caret positions of a
    // position's row.
    int PositionInRow(int position, int rows, qreal x) const;
    int RowStartOf(int position) const;
    int RowEndOf(int position) const;

    void draw(QPainter* painter, const PaintContext& context) override;
    int hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const override;
    int pageCount() const override;
    QSizeF documentSize() const override;
    QRectF frameBoundingRect(QTextFrame* frame) const override;
    QRectF blockBoundingRect(const QTextBlock& block) const override;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    // One paragraph broken into rows.
    struct Rows {
        int length = 0;                     // characters, without the paragraph separator
        int count = 1;                      // rows, at least one
        std::vector<int> starts;            // at words: where each row starts; anywhere: empty
        std::shared_ptr<QTextLayout> exact; // characters of other widths: laid out by Qt
    };
    struct Place { // a position's block, row in it and offset in the block
        int block;
        int row;
        int offset;
    };

    bool UpdateMetrics();
    Rows BreakIntoRows(const QTextBlock& block) const;
    bool HasUniformAdvance(const QString& text) const;
    void CountRows();

    int RowStart(const Rows& rows, int row) const;
    int RowEnd(const Rows& rows, int row) const;
    int RowOfOffset(const Rows& rows, int offset) const;
    Place PlaceOf(int position) const;
    int GlobalRow(const Place& place) const;
    qreal XOfOffset(const Rows& rows, int row, int offset) const;
    int OffsetAtX(const Rows& rows, int row, qreal x, bool exact) const;
    int PositionAtRow(int globalRow, qreal x, bool exact) const;

    void DrawRow(QPainter* painter, const Paint& paint, const QTextBlock& block, const Rows& rows, int row,
                 qreal top) const;
    void DrawExactBlock(QPainter* painter, const Paint& paint, const QTextBlock& block, const Rows& rows,
                        qreal top) const;

    // Metrics of the document's font and page.
    QFont font_;
    qreal advance_ = 1;
    qreal ascent_ = 0;
    qreal rowHeight_ = 1;
    qreal margin_ = 0;
    qreal pageWidth_ = 0;
    int columns_ = 1;
    QTextOption::WrapMode wrap_ = QTextOption::WrapAtWordBoundaryOrAnywhere;
    // Which characters have the font's one advance: 0 unknown, 1 yes, 2 no.
    mutable std::vector<unsigned char> uniform_;

    std::vector<Rows> blocks_;
    std::vector<int> firstRows_; // rows before each block; one entry more than blocks
};
