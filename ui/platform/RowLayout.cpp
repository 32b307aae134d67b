// SPDX-License-Identifier: GPL-3.0-or-later
#include "RowLayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Turns a plain text document into rows of equal height and answers from them where a position is
// drawn and which position lies under a point. A change arrives in documentChanged, which
// refreshes the metrics, breaks the touched paragraphs into blocks_ and then sums their row counts
// into firstRows_. The queries and the drawing read these two tables: a position leads to
// paragraph, row and offset and from there to coordinates, and a point goes the opposite way. The
// tables must match the document's paragraphs one to one.
constexpr unsigned char kUnknown = 0;
constexpr unsigned char kUniform = 1;
constexpr unsigned char kOther = 2;

// Characters that Qt draws with a width of their own or none, whatever the font says.
bool DrawnSpecially(QChar character)
{
    switch (character.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return character == QChar::SoftHyphen;
    }
}

} // namespace

// firstRows_ starts with a single 0, so its last entry can be read as a total of no rows before
// the first change arrives.
RowLayout::RowLayout(QTextDocument* document)
    : QAbstractTextDocumentLayout(document)
    , firstRows_{0}
{
}

RowLayout::~RowLayout() = default;

// Takes over the current font and page values and tells whether all rows are out of date. With no
// paragraphs stored yet the answer is yes.
bool RowLayout::UpdateMetrics()
{
    const QTextDocument* document = this->document();
    const QFont font = document->defaultFont();
    const QFontMetricsF metrics(font, paintDevice());
    // The advance of a run, as text is drawn, not of one glyph alone.
    const qreal advance = metrics.horizontalAdvance(QString(64, u'0')) / 64;
    const qreal margin = document->documentMargin();
    const qreal pageWidth = document->pageSize().width();
    // A page 500 wide with margins of 4 and an advance of 8 leaves 492 / 8 = 61.5, so 61 columns.
    // BreakIntoRows divides by this number and moves ahead by it, so it must not be 0.
    const int columns = std::max(1, static_cast<int>((pageWidth - 2 * margin) / advance));
    const QTextOption::WrapMode wrap = document->defaultTextOption().wrapMode();
    const bool fontChanged = font != font_ || advance != advance_;
    const bool changed = fontChanged || margin != margin_ || pageWidth != pageWidth_ || columns != columns_
        || wrap != wrap_ || blocks_.empty();
    font_ = font;
    advance_ = advance;
    ascent_ = metrics.ascent();
    rowHeight_ = std::ceil(metrics.height()); // whole pixels, as Qt places its lines
    margin_ = margin;
    pageWidth_ = pageWidth;
    columns_ = columns;
    wrap_ = wrap;
    // One entry for each 16-bit code unit. The answers hold for one font and advance, so a change
    // of either forgets them, while a new width or margin keeps them.
    if (fontChanged || uniform_.empty())
        uniform_.assign(0x10000, kUnknown);
    return changed;
}

// Looks each character up in uniform_ and measures only those not met before, so a long text costs
// little more than one table read per character. It stops at the first character of another width;
// an empty text counts as uniform.
bool RowLayout::HasUniformAdvance(const QString& text) const
{
    std::optional<QFontMetricsF> metrics;
    for (const QChar character : text) {
        unsigned char& known = uniform_[character.unicode()];
        if (known == kUnknown) {
            if (!metrics)
                metrics.emplace(font_, paintDevice());
            const bool uniform = !DrawnSpecially(character) && metrics->inFont(character)
                && std::abs(metrics->horizontalAdvance(character) - advance_) < 0.01;
            known = uniform ? kUniform : kOther;
        }
        if (known == kOther)
            return false;
    }
    return true;
}

// Mixed widths go to Qt's layout, wrapping anywhere is a division, and wrapping at words searches
// for blanks. An unwrapped or short paragraph keeps the defaults: one row and no starts.
RowLayout::Rows RowLayout::BreakIntoRows(const QTextBlock& block) const
{
    Rows rows;
    const QString text = block.text();
    rows.length = static_cast<int>(text.size());
    const bool wraps = pageWidth_ > 0 && wrap_ != QTextOption::NoWrap; // no width yet: not shown yet
    if (!HasUniformAdvance(text)) {
        rows.exact = std::make_shared<QTextLayout>(text, font_, paintDevice());
        QTextOption option = document()->defaultTextOption();
        if (!wraps)
            option.setWrapMode(QTextOption::NoWrap);
        rows.exact->setTextOption(option);
        rows.exact->beginLayout();
        for (QTextLine line = rows.exact->createLine(); line.isValid(); line = rows.exact->createLine()) {
            line.setLineWidth(wraps ? pageWidth_ - 2 * margin_ : 1e9);
            // The lines are placed at multiples of rowHeight_ rather than by their own heights, so
            // that rows measured by Qt keep to the same grid as the others.
            line.setPosition(QPointF(0, line.lineNumber() * rowHeight_));
        }
        rows.exact->endLayout();
        rows.count = std::max(1, rows.exact->lineCount());
        return rows;
    }
    if (!wraps || rows.length <= columns_)
        return rows;
    if (wrap_ == QTextOption::WrapAnywhere) {
        // Rounds up: 25 characters in 10 columns give 34 / 10 = 3 rows.
        rows.count = (rows.length + columns_ - 1) / columns_;
        return rows;
    }
    // At words: each row ends after the last blank within its columns, where
    // a blank just past them may hang over the edge; a word longer than a
    // row is cut where the row ends.
    rows.starts.push_back(0);
    // With 10 columns, "hello world foo" is searched back from index 10 to the blank at 5; the
    // next row starts at 6, and the 9 characters left fit, so starts holds 0 and 6. The loop
    // condition also keeps text[edge] inside the text.
    for (int start = 0; rows.length - start > columns_;) {
        const int edge = start + columns_;
        int blank = edge;
        while (blank > start && text[blank] != u' ')
            --blank;
        start = blank > start ? blank + 1 : edge;
        rows.starts.push_back(start);
    }
    rows.count = static_cast<int>(rows.starts.size());
    return rows;
}

// Running totals: paragraphs of 1, 3 and 2 rows give 0, 1, 4, 6. The last entry is the number of
// rows in the document, and a binary search for the last entry not above a row finds its
// paragraph.
void RowLayout::CountRows()
{
    firstRows_.resize(blocks_.size() + 1);
    firstRows_[0] = 0;
    for (std::size_t index = 0; index < blocks_.size(); ++index)
        firstRows_[index + 1] = firstRows_[index] + blocks_[index].count;
}

// Replaces the rows of the changed paragraphs, or of all when the metrics changed or the indexes
// do not fit. CountRows comes before the signals, since documentSize reads firstRows_.
void RowLayout::documentChanged(int from, int /*charsRemoved*/, int charsAdded)
{
    const QTextDocument* document = this->document();
    const int blockCount = document->blockCount();
    const int delta = blockCount - static_cast<int>(blocks_.size());
    QTextBlock first = document->findBlock(from);
    QTextBlock last = document->findBlock(from + charsAdded);
    if (!first.isValid())
        first = document->lastBlock();
    if (!last.isValid())
        last = document->lastBlock();
    const int firstIndex = first.blockNumber();
    // The last touched paragraph's number before the change. Splitting paragraph 2 makes delta 1:
    // the change now ends in paragraph 3, which gives 2, and one stored entry gives way to two.
    // Joining 2 and 3 makes delta -1, and two entries give way to one.
    const int oldLastIndex = last.blockNumber() - delta;
    if (UpdateMetrics() || oldLastIndex < firstIndex - 1 || oldLastIndex >= static_cast<int>(blocks_.size())) {
        blocks_.clear();
        blocks_.reserve(static_cast<std::size_t>(blockCount));
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            blocks_.push_back(BreakIntoRows(block));
    } else {
        // Only the paragraphs that the change touched are broken anew.
        std::vector<Rows> changed;
        for (QTextBlock block = first; block.isValid(); block = block.next()) {
            changed.push_back(BreakIntoRows(block));
            if (block == last)
                break;
        }
        const auto begin = blocks_.begin() + firstIndex;
        blocks_.erase(begin, blocks_.begin() + oldLastIndex + 1);
        blocks_.insert(blocks_.begin() + firstIndex, std::make_move_iterator(changed.begin()),
                       std::make_move_iterator(changed.end()));
    }
    CountRows();
    emit documentSizeChanged(documentSize());
    emit update();
}

int RowLayout::RowStart(const Rows& rows, int row) const
{
    if (rows.exact)
        return rows.exact->lineCount() > row ? rows.exact->lineAt(row).textStart() : 0;
    if (!rows.starts.empty())
        return rows.starts[static_cast<std::size_t>(row)];
    return rows.count == 1 ? 0 : row * columns_;
}

// The end is exclusive and equals the next row's start, so a blank at the break belongs to the row
// before it.
int RowLayout::RowEnd(const Rows& rows, int row) const
{
    return row + 1 >= rows.count ? rows.length : RowStart(rows, row + 1);
}

// An offset on a boundary belongs to the row that starts there: with starts 0 and 6, offset 6 is
// in row 1. The end of the text is the exception: offset 20 of 20 characters in 10 columns is held
// in row 1, the last.
int RowLayout::RowOfOffset(const Rows& rows, int offset) const
{
    if (rows.count == 1)
        return 0;
    if (rows.exact) {
        const QTextLine line = rows.exact->lineForTextPosition(offset);
        return line.isValid() ? line.lineNumber() : rows.count - 1;
    }
    if (rows.starts.empty())
        return std::min(offset / columns_, rows.count - 1);
    return static_cast<int>(std::upper_bound(rows.starts.begin(), rows.starts.end(), offset) - rows.starts.begin()) - 1;
}

RowLayout::Place RowLayout::PlaceOf(int position) const
{
    QTextBlock block = document()->findBlock(position);
    if (!block.isValid())
        block = document()->lastBlock();
    const int index = std::clamp(block.blockNumber(), 0, static_cast<int>(blocks_.size()) - 1);
    const Rows& rows = blocks_[static_cast<std::size_t>(index)];
    const int offset = std::clamp(position - block.position(), 0, rows.length);
    return {index, RowOfOffset(rows, offset), offset};
}

int RowLayout::GlobalRow(const Place& place) const
{
    return firstRows_[static_cast<std::size_t>(place.block)] + place.row;
}

qreal RowLayout::XOfOffset(const Rows& rows, int row, int offset) const
{
    if (rows.exact)
        return rows.exact->lineAt(row).cursorToX(offset);
    return (offset - RowStart(rows, row)) * advance_;
}

// x is measured without the margin. An exact question wants the cell that holds x, or -1 outside
// the text; otherwise the nearest gap between characters is taken. At an advance of 8, x = 13
// gives column 1 when exact and column 2 when not.
int RowLayout::OffsetAtX(const Rows& rows, int row, qreal x, bool exact) const
{
    if (rows.exact) {
        const QTextLine line = rows.exact->lineAt(row);
        if (exact && (x < 0 || x > line.naturalTextWidth()))
            return -1;
        return line.xToCursor(x);
    }
    const int start = RowStart(rows, row);
    const int length = RowEnd(rows, row) - start;
    if (exact) {
        const int column = static_cast<int>(std::floor(x / advance_));
        return x < 0 || column >= length ? -1 : start + column;
    }
    // Past the end of a wrapped row the caret stays before its last character,
    // which the next row's start would otherwise take.
    const bool lastRow = row + 1 >= rows.count;
    const int lastColumn = lastRow || length == 0 ? length : length - 1;
    return start + std::clamp(static_cast<int>(std::lround(x / advance_)), 0, lastColumn);
}

int RowLayout::PositionAtRow(int globalRow, qreal x, bool exact) const
{
    const auto after = std::upper_bound(firstRows_.begin(), firstRows_.end(), globalRow);
    const int index = std::clamp(static_cast<int>(after - firstRows_.begin()) - 1, 0,
                                 static_cast<int>(blocks_.size()) - 1);
    const QTextBlock block = document()->findBlockByNumber(index);
    const int offset = OffsetAtX(blocks_[static_cast<std::size_t>(index)], globalRow - firstRows_[index], x, exact);
    return offset < 0 ? -1 : block.position() + offset;
}

QRectF RowLayout::CharacterRect(int position) const
{
    const Place place = PlaceOf(position);
    const Rows& rows = blocks_[static_cast<std::size_t>(place.block)];
    return {margin_ + XOfOffset(rows, place.row, place.offset), margin_ + GlobalRow(place) * rowHeight_, advance_,
            rowHeight_};
}

// Row numbers run over the whole document, so a move crosses paragraphs freely; past either end it
// stops in the first or last row. Here x includes the margin.
int RowLayout::PositionInRow(int position, int rows, qreal x) const
{
    const int row = std::clamp(GlobalRow(PlaceOf(position)) - rows, 0, firstRows_.back() - 1);
    return PositionAtRow(row, x - margin_, false);
}

int RowLayout::RowStartOf(int position) const
{
    const Place place = PlaceOf(position);
    return position - place.offset + RowStart(blocks_[static_cast<std::size_t>(place.block)], place.row);
}

int RowLayout::RowEndOf(int position) const
{
    const Place place = PlaceOf(position);
    const Rows& rows = blocks_[static_cast<std::size_t>(place.block)];
    const int start = RowStart(rows, place.row);
    const int end = RowEnd(rows, place.row);
    const bool lastRow = place.row + 1 >= rows.count;
    return position - place.offset + (lastRow || end == start ? end : end - 1);
}

// With a margin of 4 and rows 16 high, y = 40 falls in row 2. A point above or below the rows is a
// miss for an exact hit and otherwise moves to the nearest row.
int RowLayout::hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const
{
    const bool exact = accuracy == Qt::ExactHit;
    const int rows = firstRows_.back();
    int row = static_cast<int>(std::floor((point.y() - margin_) / rowHeight_));
    if (row < 0 || row >= rows) {
        if (exact)
            return -1;
        row = std::clamp(row, 0, rows - 1);
    }
    return PositionAtRow(row, point.x() - margin_, exact);
}

int RowLayout::pageCount() const
{
    return 1;
}

QSizeF RowLayout::documentSize() const
{
    return {std::max<qreal>(pageWidth_, 0), 2 * margin_ + firstRows_.back() * rowHeight_};
}

QRectF RowLayout::frameBoundingRect(QTextFrame*) const
{
    return {QPointF(0, 0), documentSize()};
}

QRectF RowLayout::blockBoundingRect(const QTextBlock& block) const
{
    const int index = block.blockNumber();
    if (index < 0 || index >= static_cast<int>(blocks_.size()))
        return {};
    return {0, margin_ + firstRows_[index] * rowHeight_, std::max<qreal>(pageWidth_, 0),
            blocks_[static_cast<std::size_t>(index)].count * rowHeight_};
}

void RowLayout::draw(QPainter* painter, const PaintContext& context)
{
    // Qt's own way in, for printing: the same drawing from Qt's paint context.
    Paint paint;
    paint.clip = context.clip;
    paint.caret = context.cursorPosition;
    paint.palette = context.palette;
    for (const Selection& selection : context.selections)
        paint.ranges.append({selection.cursor.selectionStart(), selection.cursor.selectionEnd(), selection.format});
    Draw(painter, paint);
}

// Finds the first row in clip by arithmetic and its paragraph by binary search, then walks on to
// the last row. Without a valid clip the whole document is drawn.
void RowLayout::Draw(QPainter* painter, const Paint& paint) const
{
    const QRectF clip = paint.clip.isValid() ? paint.clip : QRectF(QPointF(0, 0), documentSize());
    const int rows = firstRows_.back();
    int row = std::max(0, static_cast<int>(std::floor((clip.top() - margin_) / rowHeight_)));
    const int lastRow = std::min(rows - 1, static_cast<int>(std::floor((clip.bottom() - margin_) / rowHeight_)));
    if (row > lastRow)
        return;
    int index = static_cast<int>(std::upper_bound(firstRows_.begin(), firstRows_.end(), row) - firstRows_.begin()) - 1;
    for (QTextBlock block = document()->findBlockByNumber(index); block.isValid() && row <= lastRow;
         block = block.next(), ++index) {
        const Rows& blockRows = blocks_[static_cast<std::size_t>(index)];
        const int blockFirstRow = firstRows_[static_cast<std::size_t>(index)];
        if (blockRows.exact) {
            // Such a paragraph is handed over whole, even when the clip starts in its middle, so
            // row has to jump past its last row.
            DrawExactBlock(painter, paint, block, blockRows, margin_ + blockFirstRow * rowHeight_);
            row = blockFirstRow + blockRows.count;
            continue;
        }
        for (; row < blockFirstRow + blockRows.count && row <= lastRow; ++row)
            DrawRow(painter, paint, block, blockRows, row - blockFirstRow, margin_ + row * rowHeight_);
    }
}

void RowLayout::DrawRow(QPainter* painter, const Paint& paint, const QTextBlock& block, const Rows& rows, int row,
                        qreal top) const
{
    const int base = block.position();
    const int start = base + RowStart(rows, row);
    const int end = base + RowEnd(rows, row);
    const bool lastRow = row + 1 >= rows.count;
    const int lineBreak = base + rows.length; // the paragraph separator's position
    const auto xAt = [&](int position) { return margin_ + (position - start) * advance_; };

    // Backgrounds first, in the order of the ranges; a line break shows as one cell.
    std::vector<int> cuts = {start, end};
    // Each range adds its ends to cuts, held within the row, so that no run of text later crosses
    // a range's edge. In a row from 0 to 10, ranges 3 to 6 and 5 to 20 leave the cuts 0, 3, 5, 6,
    // 10 and thus four runs.
    for (const FormattedRange& range : paint.ranges) {
        cuts.push_back(std::clamp(range.begin, start, end));
        cuts.push_back(std::clamp(range.end, start, end));
        const QBrush background = range.format.background();
        if (background.style() == Qt::NoBrush)
            continue;
        const int from = std::max(range.begin, start);
        const int to = std::min(range.end, end);
        if (from < to)
            painter->fillRect(QRectF(xAt(from), top, (to - from) * advance_, rowHeight_), background);
        // The separator has a position but no character in the row, so without this cell a
        // selection running across an empty paragraph would not show there.
        if (lastRow && range.begin <= lineBreak && range.end > lineBreak)
            painter->fillRect(QRectF(xAt(end), top, advance_, rowHeight_), background);
    }

    // The text in runs of one colour and style, read character by character:
    // a row is short, and the document gives any character without copying
    // the paragraph.
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    QString text(end - start, Qt::Uninitialized);
    const QTextDocument* document = this->document();
    for (int position = start; position < end; ++position)
        text[position - start] = document->characterAt(position);
    QFont italic = font_;
    italic.setItalic(true);
    for (std::size_t cut = 0; cut + 1 < cuts.size(); ++cut) {
        const int from = cuts[cut];
        const int to = cuts[cut + 1];
        QColor colour = paint.palette.color(QPalette::Text);
        bool slanted = false;
        for (const FormattedRange& range : paint.ranges) {
            if (range.begin <= from && range.end >= to) {
                if (range.format.hasProperty(QTextFormat::ForegroundBrush))
                    colour = range.format.foreground().color();
                slanted = slanted || range.format.fontItalic();
            }
        }
        painter->setPen(colour);
        painter->setFont(slanted ? italic : font_);
        painter->drawText(QPointF(xAt(from), top + ascent_), text.mid(from - start, to - from));
    }

    // At the end of a wrapped row the caret is drawn by the next row, which starts at that
    // position; after the last row none follows, so it is drawn here.
    if (paint.caret >= start && (paint.caret < end || (lastRow && paint.caret == end)))
        painter->fillRect(QRectF(xAt(paint.caret), top, paint.caretWidth, rowHeight_), paint.palette.text());
}

void RowLayout::DrawExactBlock(QPainter* painter, const Paint& paint, const QTextBlock& block, const Rows& rows,
                               qreal top) const
{
    const int base = block.position();
    QList<QTextLayout::FormatRange> formats;
    for (const FormattedRange& range : paint.ranges) {
        const int from = std::max(range.begin, base);
        const int to = std::min(range.end, base + rows.length);
        if (from < to)
            formats.append({from - base, to - from, range.format});
    }
    painter->setPen(paint.palette.color(QPalette::Text));
    const QPointF origin(margin_, top);
    rows.exact->draw(painter, origin, formats, paint.clip);
    if (paint.caret >= base && paint.caret <= base + rows.length)
        rows.exact->drawCursor(painter, origin, paint.caret - base, paint.caretWidth);
}
