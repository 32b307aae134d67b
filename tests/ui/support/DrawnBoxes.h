// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>
#include <QPair>
#include <QRect>
#include <QString>

// What a poppler tool prints, or an empty text if it fails.
QString Poppler(const QString& tool, const QStringList& arguments);

// The text of pages first to last (-1: the last) of a PDF file as poppler's
// pdftotext reads it in mode ("-layout", "-bbox"), pages parted by form feeds.
QString PdfText(const QString& file, int first = 1, int last = -1, const QString& mode = QStringLiteral("-layout"));
// How many pages a PDF file has, as pdfinfo says; -1 if it cannot tell.
int PdfPageCount(const QString& file);
// The cells of a sheet's code table as pdftotext reads them, row by row: a character, then its hex codes.
QList<QPair<QString, QString>> CodeCells(const QString& table);

// A page of a PDF file as poppler's pdftoppm draws it, at dpi; a null image if it fails.
QImage RenderedPdfPage(const QString& file, int page, int dpi);

// The boxes drawn on a page: closed rectangles of dark lines, found from
// the pixels alone, top to bottom and left to right. Text, however dark,
// draws no closed rectangle, nor does a line to write on.
QList<QRect> DrawnBoxes(const QImage& page);

// The faint lines inside a box, each from its top edge to its bottom edge
// in a grey lighter than a pen's line (a bit's cell): their x, left to right.
// A letter written in the box is no such line, nor is a line as dark as the box's edges.
QList<double> FaintLinesIn(const QImage& page, const QRect& box);

// The boxes in lines: those whose tops are within a few pixels of each other.
QList<QList<QRect>> BoxLines(const QList<QRect>& boxes);
// The lines of boxes drawn on pages first to last of a PDF file, rendered at dpi.
QList<QList<QRect>> BoxLinesOfPages(const QString& file, int first, int last, int dpi);

// A length on a page rendered at dpi, in millimetres.
inline double Millimetres(int pixels, int dpi)
{
    return pixels * 25.4 / dpi;
}
