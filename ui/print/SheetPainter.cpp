// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetPainter.h"

#include "SheetFonts.h"

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>

namespace {

constexpr double kUnitsPerInch = 254.0;
constexpr double kUnitsPerMm = 10.0;
constexpr int kLineWidth = 3; // a box's edge: 0.3 mm, as a pencil draws it
// A bit's cell: 0.2 mm of light grey, which a pen's writing covers; as the page's .sheet-cell-border.
constexpr int kCellLineWidth = 2;
const QColor kCellGrey(0xB0, 0xB0, 0xB0);

QFont FontFor(FontRole role)
{
    const SheetFont font = FontOf(role);
    QFont made(QString::fromUtf8(FamilyName(font.family)));
    made.setPixelSize(qRound(font.sizeMm * kUnitsPerMm));
    made.setBold(font.bold);
    return made;
}

QRectF InUnits(const SheetRect& rect)
{
    return {rect.left * kUnitsPerMm, rect.top * kUnitsPerMm, rect.width * kUnitsPerMm, rect.height * kUnitsPerMm};
}

int AlignmentOf(Align align)
{
    return (align == Align::Left ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter;
}

void DrawText(QPainter& painter, const SheetRect& rect, const QString& text, FontRole font, Align align)
{
    painter.setFont(FontFor(font));
    painter.drawText(InUnits(rect), AlignmentOf(align), text);
}

// A box's outline on whole units, as a pen's line is drawn; written into it its characters, a square each.
void DrawBox(QPainter& painter, const SheetItem& box)
{
    painter.drawRect(InUnits(box.rect).toRect());
    for (const WrittenCharacter& square : WrittenSquares(box))
        DrawText(painter, square.rect, QString::fromStdString(square.text), box.font, Align::Centre);
}

// The lines between a box's bit cells, from its top edge to its bottom edge.
void DrawBitCells(QPainter& painter, const SheetItem& cells)
{
    const QPen pen = painter.pen();
    painter.setPen(QPen(kCellGrey, kCellLineWidth));
    const QRectF rect = InUnits(cells.rect);
    for (const double border : CellBorders(cells))
        painter.drawLine(QPointF(border * kUnitsPerMm, rect.top()), QPointF(border * kUnitsPerMm, rect.bottom()));
    painter.setPen(pen);
}

void DrawItem(QPainter& painter, const SheetItem& item)
{
    switch (item.kind) {
    case ItemKind::EmptyBox:
    case ItemKind::FilledBox: DrawBox(painter, item); return;
    case ItemKind::BitCells: DrawBitCells(painter, item); return;
    default: DrawText(painter, item.rect, QString::fromStdString(item.text), item.font, item.align);
    }
}

} // namespace

void PaintSheet(const LaidOutSheet& sheet, QPagedPaintDevice& device)
{
    QPainter painter(&device);
    painter.scale(device.logicalDpiX() / kUnitsPerInch, device.logicalDpiY() / kUnitsPerInch);
    painter.setPen(QPen(Qt::black, kLineWidth));
    for (std::size_t page = 0; page < sheet.pages.size(); ++page) {
        if (page > 0)
            device.newPage();
        for (const SheetItem& item : sheet.pages[page].items)
            DrawItem(painter, item);
    }
}
