// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawnBoxes.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

namespace {

constexpr int kDark = 230;        // a pixel of a line, however thin: darker than this grey
constexpr int kShortestSide = 16; // pixels; a stroke of a letter is shorter or not closed
constexpr int kBlank = 245;       // paper, as a renderer's smoothing leaves it
constexpr int kFaintest = 128;    // a faint line is lighter than this grey all along; a pen's line is darker
constexpr int kInsideEdges = 3;   // pixels from a box's outline to where its inside starts

// Pixels outside the image count as light, so callers may probe a neighbour at -1 or past the
// edge. The bounds must stay in front of the pixel access.
bool Dark(const QImage& image, int x, int y)
{
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qGray(image.pixel(x, y)) < kDark;
}

// The end of the dark run that starts at x in row y.
int RunEnd(const QImage& image, int x, int y)
{
    while (Dark(image, x, y))
        ++x;
    return x;
}

bool VerticalLine(const QImage& image, int x, int top, int bottom)
{
    // A row passes if the line is at x or one pixel beside it, which tolerates a slightly blurred
    // side.
    for (int y = top; y <= bottom; ++y) {
        if (!Dark(image, x, y) && !Dark(image, x - 1, y) && !Dark(image, x + 1, y))
            return false;
    }
    return true;
}

// A box whose top edge runs from left to right in row top, if its sides and bottom are drawn.
std::optional<QRect> BoxAt(const QImage& image, int left, int right, int top)
{
    // The nearest closing row wins, and a bottom 200 or more rows below the top is not found.
    for (int bottom = top + kShortestSide; bottom < std::min(image.height(), top + 200); ++bottom) {
        if (!Dark(image, left, bottom) || std::abs(RunEnd(image, left, bottom) - right) > 2)
            continue;
        // right is one past the last dark pixel, so the right side is at right - 1.
        if (VerticalLine(image, left, top, bottom) && VerticalLine(image, right - 1, top, bottom))
            return QRect(QPoint(left, top), QPoint(right - 1, bottom));
    }
    return std::nullopt;
}

// A column of a box's inside that a faint line fills from top to bottom.
bool FaintColumn(const QImage& image, int x, int top, int bottom)
{
    for (int y = top; y <= bottom; ++y) {
        const int grey = qGray(image.pixel(x, y));
        if (grey >= kBlank || grey < kFaintest)
            return false;
    }
    return true;
}

} // namespace

QString Poppler(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30'000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString PdfText(const QString& file, int first, int last, const QString& mode)
{
    QStringList arguments = {QStringLiteral("-f"), QString::number(first)};
    // Without -l pdftotext reads to the end of the file.
    if (last > 0)
        arguments << QStringLiteral("-l") << QString::number(last);
    return Poppler(QStringLiteral("pdftotext"), arguments << mode << file << QStringLiteral("-"));
}

int PdfPageCount(const QString& file)
{
    const QRegularExpressionMatch pages
        = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(Poppler(QStringLiteral("pdfinfo"), {file}));
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

QList<QPair<QString, QString>> CodeCells(const QString& table)
{
    static const QRegularExpression hexCode(QStringLiteral("^[0-9A-F]{2}$"));
    QList<QPair<QString, QString>> cells;
    for (const QString& word : table.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        if (!hexCode.match(word).hasMatch() || cells.isEmpty())
            cells.append({word, QString()});
        else
            cells.last().second += (cells.last().second.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    return cells;
}

QImage RenderedPdfPage(const QString& file, int page, int dpi)
{
    QTemporaryDir folder;
    const QString prefix = folder.filePath(QStringLiteral("page"));
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QString::number(page),
                   QStringLiteral("-l"), QString::number(page), QStringLiteral("-singlefile"), QStringLiteral("-png"),
                   file, prefix});
    if (!process.waitForFinished(30'000) || process.exitCode() != 0)
        return {};
    return QImage(prefix + QStringLiteral(".png"));
}

QList<QRect> DrawnBoxes(const QImage& page)
{
    QList<QRect> boxes;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            // A top edge starts where a dark run has no dark pixel above its start.
            if (!Dark(page, x, y) || Dark(page, x, y - 1) || Dark(page, x - 1, y))
                continue;
            const int end = RunEnd(page, x, y);
            const bool inside = std::any_of(boxes.begin(), boxes.end(), [&](const QRect& box) {
                return box.adjusted(-2, -2, 2, 2).contains(x, y);
            });
            if (end - x >= kShortestSide && !inside) {
                if (const std::optional<QRect> box = BoxAt(page, x, end, y))
                    boxes << *box;
            }
            // The pixel at end is light, so the loop's own step may pass over it.
            x = end;
        }
    }
    // BoxLines needs this order, as it compares a box with the latest line alone.
    std::sort(boxes.begin(), boxes.end(), [](const QRect& a, const QRect& b) {
        return std::abs(a.top() - b.top()) > 3 ? a.top() < b.top() : a.left() < b.left();
    });
    return boxes;
}

QList<QList<QRect>> BoxLinesOfPages(const QString& file, int first, int last, int dpi)
{
    QList<QList<QRect>> lines;
    // The lines are appended flat, so the result does not tell where a page ends.
    for (int page = first; page <= last; ++page)
        lines << BoxLines(DrawnBoxes(RenderedPdfPage(file, page, dpi)));
    return lines;
}

QList<double> FaintLinesIn(const QImage& page, const QRect& box)
{
    QList<double> lines;
    const int top = box.top() + kInsideEdges;
    const int bottom = box.bottom() - kInsideEdges;
    for (int x = box.left() + kInsideEdges; x <= box.right() - kInsideEdges; ++x) {
        if (!FaintColumn(page, x, top, bottom))
            continue;
        const int first = x;
        while (x + 1 <= box.right() - kInsideEdges && FaintColumn(page, x + 1, top, bottom))
            ++x;
        lines << (first + x) / 2.0; // a line over two pixels' columns stands between them
    }
    return lines;
}

QList<QList<QRect>> BoxLines(const QList<QRect>& boxes)
{
    QList<QList<QRect>> lines;
    for (const QRect& box : boxes) {
        // Measured from the line's first box, so tops 100, 103 and 106 make two lines.
        if (lines.isEmpty() || std::abs(lines.last().first().top() - box.top()) > 3)
            lines.append(QList<QRect>());
        lines.last() << box;
    }
    return lines;
}
