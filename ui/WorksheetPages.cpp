// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorksheetPages.h"

#include "CharacterNames.h"
#include "LocalizedPercent.h"
#include "PdfFile.h"
#include "Windows1252.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace {

const QString kTitle = QStringLiteral("Arbeitsblatt: Base64 von Hand");

// Points on a page of 72 points per inch.
constexpr int kResolution = 72;
constexpr int kMargin = 40;
constexpr int kRowHeight = 18;
constexpr int kCellPadding = 3;

// The layout of one table column: heading is UTF-8, cells is the number of cells in a full row,
// and cellWidth is in points.
struct Column {
    const char* heading;
    int cells;
    int cellWidth;
};
// Characters, hex codes, bits per byte, 6-bit groups, Base64 characters.
// Together with the gaps they fill the width between the margins of A4 (515 points).
const Column kColumns[] = {{"Zeichen", 3, 22}, {"Hex", 3, 20}, {"Bits", 3, 50}, {"6-Bit-Gruppen", 4, 38},
                           {"Base64", 4, 13}};
// The cells take 66 + 60 + 150 + 152 + 52 = 480 points and the four gaps 32, so the table is 512
// wide and fits into 515.
constexpr int kColumnGap = 8;

// The cells of a row in the order of the columns; the stages only on the solution.
QList<QStringList> Cells(const WorksheetRow& row, bool solved)
{
    QStringList characters;
    for (const char byte : row.bytes)
        characters << CharacterAbbreviation(byte);
    // On the exercise each part becomes an empty string instead of being dropped, because TableRow
    // draws one box per list entry.
    const auto texts = [solved](const std::vector<std::string>& parts) {
        QStringList cells;
        for (const std::string& part : parts)
            cells << (solved ? QString::fromLatin1(part) : QString());
        return cells;
    };
    QStringList code;
    for (const char character : row.code)
        code << (solved ? QString(QChar::fromLatin1(character)) : QString());
    return {characters, texts(row.hex), texts(row.bits), texts(row.groups), code};
}

// A font of size points on the 72-units-per-inch page.
QFont SheetFont(const char* family, int size, bool bold = false)
{
    QFont font(QString::fromLatin1(family));
    // Pixels, not points: SheetPainter's scaling makes one pixel a point on paper, while a point
    // size would be converted by the device's resolution a second time.
    font.setPixelSize(size);
    font.setBold(bold);
    return font;
}

// Paints the sheet from top to bottom. y_ is the top of the next free line, and each drawing
// method moves it on by the height it used, so the order of the calls is the order on the page.
// Nothing here starts a new page when y_ runs past the bottom; the rows of the sheet have to fit.
class SheetPainter {
public:
    // Draws in points whatever the device's resolution: a PDF writer's 72 dpi or a printer's 1200.
    explicit SheetPainter(QPagedPaintDevice& device)
        : painter_(&device)
        , width_(device.width() * kResolution / device.logicalDpiX())
    {
        // From here on coordinates are points. At 1200 dpi one point is about 16.7 device units,
        // and an A4 width of 9921 units gives a width_ of 595.
        painter_.scale(static_cast<double>(device.logicalDpiX()) / kResolution,
                       static_cast<double>(device.logicalDpiY()) / kResolution);
    }

    void Page(const Worksheet& sheet, bool solved)
    {
        // One painter draws both pages, so the second has to start at the top again.
        y_ = kMargin;
        Heading(solved ? QStringLiteral("Lösung: Base64 von Hand") : kTitle);
        Paragraph(QStringLiteral("Eingabetext: „%1“").arg(InputText(sheet)));
        if (sheet.IsCut())
            Paragraph(QStringLiteral("Das Blatt zeigt die ersten %1 von %2 Zeichen des Eingabetexts.")
                          .arg(sheet.shownBytes)
                          .arg(sheet.inputBytes));
        // The instructions appear on the exercise alone, so the solution's table starts higher up.
        if (!solved)
            Paragraph(QStringLiteral("Schreibe zu jedem Zeichen seinen Hex-Code und seine Bits, teile die Bits "
                                     "eines Blocks in 6-Bit-Gruppen (am Ende mit Null-Bits aufgefüllt) und "
                                     "suche zu jeder Gruppe das Base64-Zeichen. SP ist ein Leerzeichen, CR LF "
                                     "ein Zeilenumbruch."));
        TableHeadings();
        for (const WorksheetRow& row : sheet.rows)
            TableRow(Cells(row, solved), !solved);
        y_ += kRowHeight;
        Counters(sheet, solved);
    }

private:
    static QString InputText(const Worksheet& sheet)
    {
        QString text;
        for (const WorksheetRow& row : sheet.rows)
            text += FromWindows1252(row.bytes);
        // Replaced after the rows are joined, because a row's end can fall between CR and LF and
        // neither row would then hold the pair.
        return text.replace(QStringLiteral("\r\n"), QStringLiteral(" ↵ "));
    }

    void Heading(const QString& text)
    {
        painter_.setFont(SheetFont("Liberation Serif", 16, true));
        painter_.drawText(QRect(kMargin, y_, width_ - 2 * kMargin, 24), Qt::AlignLeft, text);
        y_ += 32;
    }

    void Paragraph(const QString& text)
    {
        // The font has to be set before boundingRect, which measures with the painter's current
        // font.
        painter_.setFont(SheetFont("Liberation Serif", 10));
        const QRect box(kMargin, y_, width_ - 2 * kMargin, 200);
        const QRect used = painter_.boundingRect(box, Qt::TextWordWrap, text);
        painter_.drawText(box, Qt::TextWordWrap, text);
        // Moves on by the height the wrapped text takes, not by the 200 points of the box.
        y_ += used.height() + 8;
    }

    void TableHeadings()
    {
        painter_.setFont(SheetFont("Liberation Serif", 9, true));
        int x = kMargin;
        for (const Column& column : kColumns) {
            painter_.drawText(QRect(x, y_, column.cells * column.cellWidth, kRowHeight), Qt::AlignLeft,
                              QString::fromUtf8(column.heading));
            // The same step as in TableRow, which keeps headings above their cells: the columns
            // start at 40, 114, 182, 340 and 500.
            x += column.cells * column.cellWidth + kColumnGap;
        }
        y_ += kRowHeight;
    }

    void TableRow(const QList<QStringList>& cells, bool boxes)
    {
        painter_.setFont(SheetFont("Liberation Mono", 9));
        int x = kMargin;
        // The position in cells also selects the layout in kColumns, so Cells must return its
        // lists in that order.
        for (qsizetype column = 0; column < cells.size(); ++column) {
            const int width = kColumns[column].cellWidth;
            for (int cell = 0; cell < cells[column].size(); ++cell) {
                // Smaller than its cell by 2 points across and 3 down, which leaves a gap between
                // neighbouring boxes.
                const QRect rect(x + cell * width, y_, width - 2, kRowHeight - 3);
                // The first column holds the given characters, so it gets no box to fill in.
                if (boxes && column > 0)
                    painter_.drawRect(rect);
                painter_.drawText(rect.adjusted(kCellPadding, 0, 0, 0), Qt::AlignVCenter, cells[column][cell]);
            }
            // Advances by the column's full cell count even if the row has fewer, so a short last
            // row stays aligned.
            x += kColumns[column].cells * width + kColumnGap;
        }
        y_ += kRowHeight;
    }

    // The counts describe the part of the input shown on the sheet, not the whole input. The
    // exercise gets blanks to write on in place of the values.
    void Counters(const Worksheet& sheet, bool solved)
    {
        const auto value = [solved](const QString& text) { return solved ? text : QStringLiteral("________"); };
        const QStringList lines = {
            QStringLiteral("Zeichen: %1").arg(value(QString::number(sheet.shownBytes))),
            QStringLiteral("Hex-Codes: %1").arg(value(QString::number(sheet.shownBytes))),
            QStringLiteral("Bits: %1").arg(value(QString::number(sheet.bits))),
            QStringLiteral("Padding-Bits: %1").arg(value(QString::number(sheet.paddingBits))),
            QStringLiteral("6-Bit-Gruppen: %1").arg(value(QString::number(sheet.groups))),
            QStringLiteral("Base64-Zeichen: %1").arg(value(QString::number(sheet.codeLength))),
            QStringLiteral("Verhältnis: %1 %").arg(value(LocalizedPercent(sheet.ratioPercent)))};
        painter_.setFont(SheetFont("Liberation Serif", 10));
        for (const QString& line : lines) {
            painter_.drawText(QRect(kMargin, y_, width_ - 2 * kMargin, kRowHeight), Qt::AlignLeft, line);
            y_ += kRowHeight;
        }
    }

    QPainter painter_;
    int width_;
    int y_ = kMargin;
};

// Draws the worksheet on two pages of device: the exercise, with the input's
// characters and empty cells for every stage, and the solution.
void PaintWorksheet(const Worksheet& sheet, QPagedPaintDevice& device)
{
    // The painter stays active across newPage() and keeps its scaling; its destructor ends the
    // painting when the function returns.
    SheetPainter painter(device);
    painter.Page(sheet, false);
    device.newPage();
    painter.Page(sheet, true);
}

} // namespace

PrintChoice PrintWorksheet(const Worksheet& sheet)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // The origin is then the corner of the paper and the width that of the whole page, so kMargin
    // is not added to the printer's own margins.
    printer.setFullPage(true); // the sheet keeps its own margins
    printer.setDocName(kTitle);
    // The page setup comes before the question because the dialog works on this same printer, and
    // what the user changes there holds for the painting.
    const PrintChoice choice = AskPrinter(printer);
    if (choice == PrintChoice::Print)
        PaintWorksheet(sheet, printer);
    // Returned in every case, so the caller can tell a missing printer from a cancelled dialog; in
    // both nothing was painted.
    return choice;
}

// Uses the same painting as the printout, so both have the same pages. The lambda holds sheet by
// reference and is valid only during this call.
bool WriteWorksheetPdf(const Worksheet& sheet, const QString& fileName)
{
    return WritePdfFile(fileName, kTitle, [&sheet](QPagedPaintDevice& pages) { PaintWorksheet(sheet, pages); });
}
