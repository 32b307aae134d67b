// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetPainter.h"

#include <QPagedPaintDevice>

namespace {

// Draws text and boxes on a paged device in tenths of a millimetre, from the top of a page down.
// The vertical position y_ is the shared state: paragraphs move it on, while TextIn and Box draw
// where they are told and leave it to the caller. MakeRoom starts a new page when too little is
// left.
constexpr double kUnitsPerInch = 254.0;
constexpr int kLineWidth = 3; // a box's edge: 0.3 mm, as a pencil draws it

} // namespace

QFont SheetPainter::Font(Family family, int points, bool bold)
{
    static const char* const kFamilies[] = {"Liberation Serif", "Liberation Sans", "Liberation Mono"};
    QFont font(QString::fromLatin1(kFamilies[static_cast<int>(family)]));
    // Pixels rather than points, as the painter's scale applies to fonts too: 12 points become 12
    // * 254 / 72 = 42 units, or 4.2 mm.
    font.setPixelSize(qRound(points * kUnitsPerInch / 72.0));
    font.setBold(bold);
    return font;
}

SheetPainter::SheetPainter(QPagedPaintDevice& device)
    : device_(device)
    , painter_(&device)
{
    painter_.scale(device.logicalDpiX() / kUnitsPerInch, device.logicalDpiY() / kUnitsPerInch);
    painter_.setPen(QPen(Qt::black, kLineWidth));
}

void SheetPainter::NewPage()
{
    device_.newPage();
    y_ = kMargin;
    if (!continuedHeading_.isEmpty())
        y_ += Paragraph(continuedHeading_, Font(Family::Serif, 12, true)) + 40;
}

void SheetPainter::MakeRoom(int height)
{
    if (y_ + height > kPageHeight - kMargin)
        NewPage();
}

int SheetPainter::Paragraph(const QString& text, const QFont& font)
{
    painter_.setFont(font);
    const QRect room(Left(), y_, Width(), kPageHeight);
    const int height = painter_.boundingRect(room, Qt::TextWordWrap, text).height();
    MakeRoom(height);
    // y_ is read again, since MakeRoom may have moved it to a new page.
    painter_.drawText(QRect(Left(), y_, Width(), height), Qt::TextWordWrap, text);
    y_ += height;
    return height;
}

void SheetPainter::TextIn(const QRect& rect, const QString& text, const QFont& font, int flags)
{
    painter_.setFont(font);
    painter_.drawText(rect, flags, text);
}

void SheetPainter::Box(const QRect& rect, const QString& written)
{
    painter_.drawRect(rect);
    // Centred in the squares a pen would write them in.
    const QFont font = Font(Family::Mono, 12);
    // Two characters in a box 120 wide at 0: the centre 59 less 2 * 50 / 2 gives 9.
    const int first = rect.center().x() - static_cast<int>(written.size()) * kSquare / 2;
    for (qsizetype index = 0; index < written.size(); ++index)
        TextIn(QRect(first + static_cast<int>(index) * kSquare, rect.top(), kSquare, rect.height()),
               written.mid(index, 1), font);
}
