// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Memo.h"
#include "RowBreaker.h"

#include <QAbstractTextDocumentLayout>
#include <QPalette>
#include <QTextCharFormat>
#include <QTextLayout>

#include <optional>
#include <vector>

// The document layout of a memo: the rows of every paragraph as Qt's text
// layout would break them (RowBreaker), kept as the positions where rows
// start, so that a change breaks only the rows around it anew. A row's
// place, the caret's and a click's position follow from the rows the way
// QTextLine gives them; only the rows in the clip are drawn. Rows are
// numbered through the whole document.
class RowLayout : public QAbstractTextDocumentLayout {
    Q_OBJECT

public:
    // What to draw over the rows in clip (document coordinates): ranges in
    // their formats, later ones over earlier ones, the caret (-1: none) and
    // text an input method is composing at the caret.
    struct Paint {
        QRectF clip;
        QList<Memo::Highlight> ranges;
        int caret = -1; // where the caret is drawn, if it is
        int caretWidth = 1;
        QString preedit;
        int preeditAt = -1;                             // where the pre-edit stands, the caret shown or not
        QList<QTextLayout::FormatRange> preeditFormats; // the input method's, within the caret's paragraph
        QPalette palette;
    };

    explicit RowLayout(QTextDocument* document);
    ~RowLayout() override;

    void SetFont(const QFont& font);
    // The margin and row heights as Qt's own scaling would make them at zoom.
    void SetZoom(qreal zoom);
    // Breaks the rows anew, at once or, when a new text follows, with it.
    void SetWrapping(Wrapping wrapping, bool textFollows = false);
    qreal Margin() const { return margin_; }

    int RowCount() const { return firstRows_.back(); }
    // The row that a caret at position stands in: a row's end belongs to the
    // next row, unless it ends its paragraph.
    int RowOf(int position) const;
    int RowStart(int row) const;
    // After the row's last character, its trailing blanks included.
    int RowEnd(int row) const;
    bool EndsParagraph(int row) const;
    int RowTop(int row) const; // document coordinates
    int RowHeightOf(int row) const;
    // The row at y; -1 above the first, RowCount() below the last.
    int RowAt(qreal y) const;
    // How far Qt's plain text edit scrolls its contents to show row at the
    // top: to the bottom of the row above, unrounded, in its paragraph.
    qreal ScrollOffsetFor(int row) const;

    // As QTextLine's cursorToX and xToCursor: x from the row's left edge.
    qreal CursorX(int position) const;
    int PositionAt(int row, qreal x) const;
    // Where Home and End go: QTextCursor's StartOfLine and EndOfLine.
    int StartOfLine(int position) const;
    int EndOfLine(int position) const;
    // The caret's rectangle and the cell of the character at position, in document coordinates.
    QRectF CaretRect(int position, int width) const;
    QRectF CharacterRect(int position) const;

    void Draw(QPainter* painter, const Paint& paint) const;

    // A block's text, for boundaries found from a stretch of it.
    ParagraphText ParagraphTextOf(const QTextBlock& block) const;

    // While a text is loaded whole into the document, its paragraphs are
    // broken from the text at hand rather than from copies out of the document.
    class Loading {
    public:
        Loading(RowLayout& layout, const QString& text);
        ~Loading();
        Loading(const Loading&) = delete;
        Loading& operator=(const Loading&) = delete;

    private:
        RowLayout& layout_;
    };

    void draw(QPainter* painter, const PaintContext& context) override;
    int hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const override;
    int pageCount() const override;
    QSizeF documentSize() const override;
    QRectF frameBoundingRect(QTextFrame* frame) const override;
    QRectF blockBoundingRect(const QTextBlock& block) const override;

signals:
    // The rows were broken anew (without working out their size, which the
    // font may not be measured for yet).
    void RowsChanged();

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    struct Paragraph {
        std::vector<int> starts{0};                // where each row starts
        std::vector<std::pair<int, int>> tallRows; // rows of another height: row, height
        qreal natural = 0;                         // the unrounded height of the tallest, if any
        mutable std::optional<bool> tailored;      // see ParagraphText; worked out when asked
        // Qt gives every line of a run of text the height of the tallest font
        // it draws with: once a row needs a fallback font, all rows do.
        int Unit(int standard) const;
        int Height(int standard) const;
    };
    struct Place { // a row as its paragraph and index there
        int paragraph;
        int row;
    };

    bool UpdateMetrics();
    void BreakAll();
    Paragraph BreakParagraph(const QTextBlock& block) const;
    ParagraphText WholeParagraph(const QTextBlock& block) const;
    void BreakFrom(Paragraph& paragraph, const ParagraphText& text, int start) const;
    void AddRowAfterLineSeparator(Paragraph& paragraph, const ParagraphText& text) const;
    void NoteInsertedScript(Paragraph& paragraph, int position, int added) const;
    void NoteHeight(Paragraph& paragraph, const RowBreaker::Row& row) const;
    void Rebreak(int index, int from, int removed, int added);
    void Renumber();
    const std::vector<int>& Tops() const;

    Place PlaceOfRow(int row) const;
    QTextBlock BlockOf(const Place& place) const;
    int RowEndOffset(const Place& place) const;
    bool RowUniform(const QTextBlock& block, const Place& place) const;
    int TrailingBlanks(const QTextBlock& block, const Place& place) const;

    void DrawRow(QPainter* painter, const Paint& paint, int row) const;
    // Where a row stands when drawn, and which positions it shows.
    struct RowRect {
        qreal left;
        qreal top;
        int height;
        bool endsParagraph;
        int start;
        int end;
    };
    void DrawBackground(QPainter* painter, const Memo::Highlight& range, const QBrush& background, const RowRect& row,
                        int trailingSpaces) const;
    static int TrailingSpaces(const QString& row);
    void DrawUniformRow(QPainter* painter, const Paint& paint, const QTextBlock& block, const Place& place,
                        qreal top) const;
    void DrawLaidOutRow(QPainter* painter, const Paint& paint, const QTextBlock& block, const Place& place,
                        qreal top) const;

    RowBreaker breaker_;
    bool stale_ = false;               // the rows were broken for another wrapping
    const QString* loading_ = nullptr; // see Loading
    qreal margin_ = 0;
    qreal zoom_ = 1.0;
    std::vector<Paragraph> paragraphs_;
    std::vector<int> firstRows_{0};                // rows before each paragraph; one entry more than paragraphs
    mutable std::optional<std::vector<int>> tops_; // pixels above each paragraph, margin excluded; likewise
};
