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

void DrawItem(QPainter& painter, const SheetItem& item)
{
    if (item.kind == ItemKind::EmptyBox || item.kind == ItemKind::FilledBox)
        DrawBox(painter, item);
    else
        DrawText(painter, item.rect, QString::fromStdString(item.text), item.font, item.align);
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
