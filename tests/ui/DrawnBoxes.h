// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

// What a poppler tool prints, or an empty text if it fails.
QString Poppler(const QString& tool, const QStringList& arguments);

// A page of a PDF file as poppler's pdftoppm draws it, at dpi; a null image if it fails.
QImage RenderedPdfPage(const QString& file, int page, int dpi);

// The boxes drawn on a page: closed rectangles of dark lines, found from
// the pixels alone, top to bottom and left to right. Text, however dark,
// draws no closed rectangle, nor does a line to write on.
QList<QRect> DrawnBoxes(const QImage& page);

// The boxes in lines: those whose tops are within a few pixels of each other.
QList<QList<QRect>> BoxLines(const QList<QRect>& boxes);
