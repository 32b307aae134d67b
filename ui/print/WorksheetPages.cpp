// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorksheetPages.h"

#include "CharacterNames.h"
#include "LocalizedPercent.h"
#include "PdfFile.h"
#include "SheetPainter.h"
#include "StageBlocks.h"
#include "Windows1252.h"

#include <QPrinter>

namespace {

using Family = SheetPainter::Family;

// Lays out the worksheet on Base64 by hand and sends it to a printer or a PDF file. Both ways end
// in PaintWorksheet, which runs Pages twice on one painter, first with empty boxes and then with
// the answers. Pages paints title, text, blocks and counters in order, each going on where the one
// before left the painter's position.
const QString kTitle = QStringLiteral("Arbeitsblatt: Base64 von Hand");
const QString kSolutionTitle = QStringLiteral("Lösung: Base64 von Hand");

QString InputText(const Worksheet& sheet)
{
    QString text;
    for (const WorksheetRow& row : sheet.rows)
        text += FromWindows1252(row.bytes);
    // Replaced only after joining, since a block of three bytes can end between CR and LF: "ab"
    // and a line break give one row of a, b, CR and another of LF.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral(" ↵ "));
}

// Each byte's character, as a table names it ("SP" for a blank).
QList<BlockCharacter> CharactersOf(const WorksheetRow& row)
{
    QList<BlockCharacter> characters;
    // Each byte counts as a character of its own here, so a column is one box wide and a short
    // last row gets fewer columns.
    for (std::size_t byte = 0; byte < row.bytes.size(); ++byte)
        characters.append({QString::fromStdString(CharacterAbbreviation(row.bytes[byte])), static_cast<int>(byte), 1});
    return characters;
}

void Counters(SheetPainter& painter, const Worksheet& sheet, bool solved)
{
    const QList<QPair<QString, QString>> counters = {
        {QStringLiteral("Zeichen:"), QString::number(sheet.shownBytes)},
        {QStringLiteral("Hex-Codes:"), QString::number(sheet.shownBytes)},
        {QStringLiteral("Bits:"), QString::number(sheet.bits)},
        {QStringLiteral("Padding-Bits:"), QString::number(sheet.paddingBits)},
        {QStringLiteral("6-Bit-Gruppen:"), QString::number(sheet.groups)},
        {QStringLiteral("Base64-Zeichen:"), QString::number(sheet.codeLength)},
        {QStringLiteral("Verhältnis:"), LocalizedPercent(sheet.ratioPercent)}};
    constexpr int kLabelWidth = 320;
    constexpr int kPitch = SheetPainter::kBoxHeight + 20;
    const int boxWidth = SheetPainter::BoxWidth(8);
    // Heading and seven rows stay on one page: 80 + 7 * 95 = 745 units are asked for before
    // anything is painted.
    painter.MakeRoom(80 + kPitch * static_cast<int>(counters.size()));
    painter.Skip(20);
    painter.Paragraph(QStringLiteral("Zähler"), SheetPainter::Font(Family::Sans, 10, true));
    painter.Skip(20);
    const QFont font = SheetPainter::Font(Family::Serif, 11);
    for (const auto& [label, value] : counters) {
        const int top = painter.Top();
        painter.TextIn(QRect(SheetPainter::Left(), top, kLabelWidth, SheetPainter::kBoxHeight), label, font,
                       Qt::AlignLeft | Qt::AlignVCenter);
        const QRect box(SheetPainter::Left() + kLabelWidth, top, boxWidth, SheetPainter::kBoxHeight);
        painter.Box(box, solved ? value : QString());
        // Matched by its text, so the label has to be the same here and in the list above. The
        // sign stands outside the box, in the exercise too, which leaves only the number to write.
        if (label == QStringLiteral("Verhältnis:"))
            painter.TextIn(QRect(box.right() + 30, top, 100, box.height()), QStringLiteral("%"), font,
                           Qt::AlignLeft | Qt::AlignVCenter);
        painter.Skip(kPitch);
    }
}

// The exercise or its solution, from a new page on.
void Pages(SheetPainter& painter, const Worksheet& sheet, bool solved)
{
    const QString title = solved ? kSolutionTitle : kTitle;
    // Set before the first paragraph, as a part below may open a new page and take this heading.
    painter.SetContinuedHeading(title + QStringLiteral(" (Fortsetzung)"));
    painter.Paragraph(title, SheetPainter::Font(Family::Serif, 16, true));
    painter.Skip(30);
    const QFont text = SheetPainter::Font(Family::Serif, 11);
    // The text is put in by a single arg, so a %1 typed into the input stays as it is.
    painter.Paragraph(QStringLiteral("Eingabetext: „%1“").arg(InputText(sheet)), text);
    if (sheet.IsCut())
        painter.Paragraph(QStringLiteral("Das Blatt zeigt die ersten %1 von %2 Zeichen des Eingabetexts.")
                              .arg(sheet.shownBytes)
                              .arg(sheet.inputBytes),
                          text);
    if (!solved)
        painter.Paragraph(QStringLiteral("Schreibe zu jedem Zeichen seinen Hex-Code und seine Bits, teile die Bits "
                                         "eines Blocks in 6-Bit-Gruppen (am Ende mit Null-Bits aufgefüllt) und "
                                         "suche zu jeder Gruppe das Base64-Zeichen. SP ist ein Leerzeichen, CR LF "
                                         "ein Zeilenumbruch. In jedes Kästchen kommt ein Zeichen."),
                          text);
    painter.Skip(50);
    for (const WorksheetRow& row : sheet.rows)
        PaintEncodingBlock(painter, row, CharactersOf(row), solved);
    if (!solved)
        PaintAlphabet(painter);
    Counters(painter, sheet, solved);
}

// The exercise, then its solution from a page of its own on.
void PaintWorksheet(const Worksheet& sheet, QPagedPaintDevice& device)
{
    // One painter for both parts, as it holds the device from here until the function returns.
    SheetPainter painter(device);
    Pages(painter, sheet, false);
    // Cleared first, or NewPage would put the exercise's continued heading above the solution's
    // title.
    painter.SetContinuedHeading(QString());
    painter.NewPage();
    Pages(painter, sheet, true);
}

} // namespace

PrintChoice PrintWorksheet(const Worksheet& sheet)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true); // the sheet keeps its own margins
    printer.setDocName(kTitle);
    const PrintChoice choice = AskPrinter(printer);
    // Any other choice goes back to the caller with nothing painted.
    if (choice == PrintChoice::Print)
        PaintWorksheet(sheet, printer);
    return choice;
}

bool WriteWorksheetPdf(const Worksheet& sheet, const QString& fileName)
{
    // sheet is captured by reference, so paint must be called before WritePdfFile returns.
    return WritePdfFile(fileName, kTitle, [&sheet](QPagedPaintDevice& pages) { PaintWorksheet(sheet, pages); });
}
