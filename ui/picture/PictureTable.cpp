// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureTable.h"

#include "PictureSession.h"

#include <QAccessible>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>

namespace {

// Draws a block's rows as table cells and picks a cell's look from its row and two values kept
// with its item. Show() is where the data comes in: row by row it settles the spans, then puts in
// items with text, words for a screen reader, kind and byte number, which CellPainter reads back
// when Qt paints. The sizes are factors of the font's pixel size, so FitToFont() runs at the end
// of construction, on a change of font and after Show(), which may change the width of the row
// names.
enum Role { KindRole = Qt::UserRole, ByteRole };

// Sizes in units of the table's font, whose pixel size is 18 at 100 %: a bit
// is drawn at 27 pixels (20 pt) in a column of 34.
constexpr qreal kColumnWidth = 1.9;
// One factor per row, indexed by the row's number: at 18 pixels they give heights of 47, 40, 34,
// 45, 34, 40 and 47, 287 in all.
constexpr qreal kRowHeights[kPictureRows] = {2.6, 2.2, 1.9, 2.5, 1.9, 2.2, 2.6};
constexpr qreal kTextSizes[kPictureRows] = {1.5, 1.35, 0.9, 1.5, 0.9, 1.3, 1.6};

// Each colour at least 4.5:1 against what is drawn on it.
const QColor kInk(0x1A, 0x1A, 0x1A);
const QColor kByteColours[] = {QColor(0x00, 0x50, 0xB0), QColor(0xA0, 0x3C, 0x00)}; // even and odd bytes, on white
const QColor kByteGrounds[] = {QColor(0xDC, 0xE9, 0xF7), QColor(0xF8, 0xE3, 0xD3)}; // under ink
const QColor kPaddingColour(0x5A, 0x5A, 0x5A);
const QColor kEmptyOutline(0x9A, 0x9A, 0x9A);
const QColor kMarkColour(0x80, 0x00, 0x00);
const QColor kMarkGround(0xF6, 0xE6, 0xE6);
const QColor kFocusColour(0xB3, 0x59, 0x00);

// The table's row numbers are the values of PictureRow, and so are the indexes into kRowHeights
// and kTextSizes; a change to the enum's order has to reach both arrays.
PictureRow RowOf(const QModelIndex& index)
{
    return static_cast<PictureRow>(index.row());
}

QFont FontFor(const QFont& tableFont, PictureRow row)
{
    const bool mono = row != PictureRow::Bytes && row != PictureRow::Groups && row != PictureRow::Values;
    QFont font(mono ? QStringLiteral("Liberation Mono") : QStringLiteral("Liberation Sans"));
    // A pixel size has to be above 0, hence the floor of 1. At 18 pixels a factor of 0.9 gives
    // 16.2, so 16.
    font.setPixelSize(std::max(1, qRound(tableFont.pixelSize() * kTextSizes[static_cast<int>(row)])));
    font.setBold(row != PictureRow::Bytes && row != PictureRow::Groups);
    return font;
}

// Draws one cell as the row it is in wants it: a box, a bracket or a mark.
class CellPainter : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Qt hands the same painter on to the next cell, so font, pen and rendering hint are put
        // back at the end.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRect cell = option.rect.adjusted(2, 3, -2, -3);
        const PictureRow row = RowOf(index);
        const auto kind = static_cast<CellKind>(index.data(KindRole).toInt());
        const QString text = index.data(Qt::DisplayRole).toString();
        painter->setFont(FontFor(option.font, row));
        // The bracket rows go first, whatever their cells hold. A bit that has a kind but no text
        // yet goes to PaintBox(), which draws nothing; a bit that is Empty gets a dotted slot; an
        // Empty cell without text in another row stays blank.
        if (row == PictureRow::Bytes || row == PictureRow::Groups)
            PaintBracket(*painter, cell, row, kind, index.data(ByteRole).toInt(), text);
        else if (!text.isEmpty() || kind != CellKind::Empty)
            PaintBox(*painter, cell, row, kind, index.data(ByteRole).toInt(), text);
        else if (row == PictureRow::Bits)
            PaintEmptySlot(*painter, cell);
        if (option.state & QStyle::State_HasFocus)
            PaintFocus(*painter, option.rect);
        painter->restore();
    }

private:
    static void PaintBox(QPainter& painter, const QRect& cell, PictureRow row, CellKind kind, int byte,
                         const QString& text)
    {
        if (text.isEmpty())
            return; // not shown yet
        const bool bit = row == PictureRow::Bits;
        QColor ground = Qt::white;
        QColor ink = kInk;
        QColor frame = kInk;
        // Padding and marks are told apart first, so that a byte number can't colour them. A
        // negative byte leaves ink on white; bytes 0 and 2 share a colour, byte 1 has the other.
        if (kind == CellKind::Padding) {
            ground = kPaddingColour;
            ink = Qt::white;
        } else if (kind == CellKind::Mark) {
            ground = kMarkGround;
            ink = frame = kMarkColour;
        } else if (byte >= 0) {
            ground = bit ? kByteColours[byte % 2] : kByteGrounds[byte % 2];
            ink = bit ? QColor(Qt::white) : kInk;
            frame = kByteColours[byte % 2];
        }
        painter.setPen(
            QPen(frame, kind == CellKind::Mark ? 2 : 1, kind == CellKind::Mark ? Qt::DashLine : Qt::SolidLine));
        painter.setBrush(ground);
        painter.drawRoundedRect(cell, 3, 3);
        QFont font = painter.font();
        font.setItalic(kind == CellKind::Padding);
        painter.setFont(font);
        painter.setPen(ink);
        painter.drawText(cell, Qt::AlignCenter, text);
    }

    static void PaintEmptySlot(QPainter& painter, const QRect& cell)
    {
        painter.setPen(QPen(kEmptyOutline, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(cell, 3, 3);
    }

    // A bracket of eight opens down onto the bits below it, one of six up onto the bits above it.
    static void PaintBracket(QPainter& painter, const QRect& cell, PictureRow row, CellKind kind, int byte,
                             const QString& text)
    {
        if (text.isEmpty())
            return; // not shown yet, or no byte here
        const bool above = row == PictureRow::Bytes;
        // A quarter of the height, but at least 4 pixels: a cell 28 high gets ticks of 7.
        const int tick = std::max(4, cell.height() / 4);
        const int line = above ? cell.bottom() - tick : cell.top() + tick;
        const int end = above ? cell.bottom() : cell.top();
        const QColor colour = kind == CellKind::Empty ? kEmptyOutline : byte >= 0 ? kByteColours[byte % 2] : kInk;
        painter.setPen(QPen(colour, 2, kind == CellKind::Empty ? Qt::DashLine : Qt::SolidLine));
        painter.drawLine(cell.left() + 1, end, cell.left() + 1, line);
        painter.drawLine(cell.left() + 1, line, cell.right() - 1, line);
        painter.drawLine(cell.right() - 1, line, cell.right() - 1, end);
        const QRect label = above ? QRect(cell.left(), cell.top(), cell.width(), line - cell.top())
                                  : QRect(cell.left(), line, cell.width(), cell.bottom() - line);
        painter.setPen(kind == CellKind::Empty ? kPaddingColour : kInk);
        painter.drawText(label, Qt::AlignCenter, text);
    }

    static void PaintFocus(QPainter& painter, const QRect& rect)
    {
        painter.setPen(QPen(kFocusColour, 3));
        painter.setBrush(Qt::NoBrush);
        // drawRect() puts its right and bottom lines at x + width and y + height, one pixel past
        // the last one of a QRect, hence 2 there against 1.
        painter.drawRect(rect.adjusted(1, 1, -2, -2));
    }
};

} // namespace

PictureTable::PictureTable(QWidget* parent)
    : QTableWidget(static_cast<int>(kPictureRows), static_cast<int>(kPictureColumns), parent)
{
    setObjectName(QStringLiteral("BlockPictureTable"));
    setItemDelegate(new CellPainter(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setShowGrid(false);
    // Tab leaves the table for the next control; moving among the cells is left to the arrow keys.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->hide();
    // A reader would name a column by its header, the number Qt gives it; each cell's words name its columns.
    setHorizontalHeaderLabels(QStringList(static_cast<int>(kPictureColumns), QString()));
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(18);
    font.setBold(true);
    setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Highlight, Qt::white); // the focus frame marks the cell the keys are on
    colours.setColor(QPalette::HighlightedText, kInk);
    setPalette(colours);
    SetSpans();
    FitToFont();
}

// The cells of a row span the same columns in every block, but for the
// characters in UTF-8, which span those of their bytes.
void PictureTable::SetSpans()
{
    // With 24 columns, a width of 8 starts spans at 0, 8 and 16, and one of 6 at 0, 6, 12 and 18.
    // The row of bits gets none.
    const auto span = [this](PictureRow row, int columns) {
        for (int column = 0; column < static_cast<int>(kPictureColumns); column += columns)
            setSpan(static_cast<int>(row), column, 1, columns);
    };
    for (const PictureRow row : {PictureRow::Characters, PictureRow::HexCodes, PictureRow::Bytes})
        span(row, 8);
    for (const PictureRow row : {PictureRow::Groups, PictureRow::Values, PictureRow::Code})
        span(row, 6);
}

// A block holding just "€", three bytes in UTF-8, has one character cell of 24 columns where the
// row had three of 8. columnSpan() at column 0 gives 8, not 24, so the row's spans are undone and
// set anew; a row that fits already keeps its spans and items.
void PictureTable::SpanAsCells(const PictureRowCells& row)
{
    const int rowIndex = static_cast<int>(row.row);
    const auto spanned = [&](const PictureCell& cell) {
        return columnSpan(rowIndex, static_cast<int>(cell.column)) == static_cast<int>(cell.columns);
    };
    if (std::all_of(row.cells.begin(), row.cells.end(), spanned))
        return;
    for (int column = 0; column < columnCount(); ++column) {
        // Old spans are undone before a new one is set, as setSpan() refuses a span that starts
        // inside another. Going from the left meets a span at its first column, where it has to be
        // undone; the test skips single cells, for which Qt would only warn.
        if (columnSpan(rowIndex, column) > 1)
            setSpan(rowIndex, column, 1, 1);
        delete takeItem(rowIndex, column); // none stays hidden under a cell that spans it now
    }
    for (const PictureCell& cell : row.cells) {
        if (cell.columns > 1)
            setSpan(rowIndex, static_cast<int>(cell.column), 1, static_cast<int>(cell.columns));
    }
}

int PictureTable::BitColumnWidth() const
{
    // Rounded per column, and the columns' total is a multiple of it: 18 × 1.9 is 34.2, so 34, and
    // 24 columns make 816. pixelSize() is -1 for a font set in points, so the table's font has to
    // be set in pixels.
    return qRound(font().pixelSize() * kColumnWidth);
}

void PictureTable::FitToFont()
{
    for (int column = 0; column < columnCount(); ++column)
        setColumnWidth(column, BitColumnWidth());
    for (int row = 0; row < rowCount(); ++row)
        setRowHeight(row, qRound(font().pixelSize() * kRowHeights[row]));
    verticalHeader()->setFont(font());
    const int width = verticalHeader()->sizeHint().width() + BitColumnWidth() * columnCount() + 2 * frameWidth();
    // The rows "Abspielen" has not shown yet keep their room: the window stays as it is while the picture grows.
    int height = 2 * frameWidth();
    for (const qreal rowHeight : kRowHeights)
        height += qRound(font().pixelSize() * rowHeight);
    setFixedSize(width, height);
}

void PictureTable::changeEvent(QEvent* event)
{
    QTableWidget::changeEvent(event);
    // FitToFont() sets the header's font but not the table's own, so it brings no further
    // FontChange here.
    if (event->type() == QEvent::FontChange)
        FitToFont();
}

void PictureTable::Show(const PictureView& view)
{
    const BlockPicture& picture = view.picture;
    for (const PictureRowCells& row : picture.rows) {
        const int rowIndex = static_cast<int>(row.row);
        setVerticalHeaderItem(rowIndex, new QTableWidgetItem(QString::fromStdString(row.name)));
        setRowHidden(rowIndex, !view.Shows(row));
        // Has to come before the items go in: a row whose spans change loses its items there.
        SpanAsCells(row);
        for (const PictureCell& cell : row.cells) {
            // A cell not shown yet still gets its item, with kind, byte and words but no text, and
            // the missing text is what keeps it undrawn.
            auto* item = new QTableWidgetItem(view.Shows(cell) ? QString::fromStdString(cell.text) : QString());
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setData(Qt::AccessibleTextRole, QString::fromStdString(view.WordsOf(cell)));
            item->setData(KindRole, static_cast<int>(cell.kind));
            item->setData(ByteRole, cell.byte);
            setItem(rowIndex, static_cast<int>(cell.column), item);
        }
    }
    // Hides the rows past those the picture has: with five, rows 5 and 6; with none, the whole
    // table. This counts on a picture filling the table from row 0 without gaps.
    for (int row = static_cast<int>(picture.rows.size()); row < rowCount(); ++row)
        setRowHidden(row, true);
    setAccessibleName(QString::fromStdString(picture.heading));
    // Stays empty until the view shows the note, so that a screen reader doesn't give it away
    // early.
    setAccessibleDescription(view.ShowsNote() ? QString::fromStdString(picture.note) : QString());
    FitToFont(); // the row names' width
}

void PictureTable::ReadAsArrived()
{
    QAccessibleEvent focus(this, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}
