// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPainter>
#include <QString>

class QPagedPaintDevice;

// Paints sheets a pen fills in on A4 pages, in tenths of a millimetre
// whatever the device's resolution (a PDF writer's 72 dpi, a printer's 1200),
// from the top of a page down. Each part asks for the room it needs first and
// goes on a new page, under the sheet's continued heading, where this one has
// too little left.
class SheetPainter {
public:
    static constexpr int kPageWidth = 2100;
    static constexpr int kPageHeight = 2970;
    static constexpr int kMargin = 150;
    // Each character a learner writes gets a school exercise book's square
    // of 5 mm; a box is higher than the squares, so a pen's letters fit.
    static constexpr int kSquare = 50;
    static constexpr int kBoxHeight = 75;
    // A box for so many characters, with a millimetre to spare each side.
    static constexpr int BoxWidth(int characters) { return characters * kSquare + 20; }

    enum class Family { Serif, Sans, Mono };
    // A font of so many points.
    static QFont Font(Family family, int points, bool bold = false);

    explicit SheetPainter(QPagedPaintDevice& device);

    // The heading a page gets that goes on with the sheet of the page before.
    void SetContinuedHeading(const QString& heading) { continuedHeading_ = heading; }
    void NewPage();
    // Goes on a new page unless height fits below on this one.
    void MakeRoom(int height);
    int Top() const { return y_; }
    void Skip(int height) { y_ += height; }
    static constexpr int Left() { return kMargin; }
    static constexpr int Width() { return kPageWidth - 2 * kMargin; }

    // A paragraph between the margins, wrapped; how high it was.
    int Paragraph(const QString& text, const QFont& font);
    // Text in a rectangle, aligned as flags say.
    void TextIn(const QRect& rect, const QString& text, const QFont& font, int flags = Qt::AlignCenter);
    // A box to write in; written into it, if any, its text a character per square.
    void Box(const QRect& rect, const QString& written = QString());

private:
    QPagedPaintDevice& device_;
    QPainter painter_;
    QString continuedHeading_;
    int y_ = kMargin;
};
