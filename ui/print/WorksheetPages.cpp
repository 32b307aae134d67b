// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorksheetPages.h"

#include "PdfFile.h"
#include "SheetPainter.h"
#include "SheetTexts.h"
#include "WorksheetLayout.h"

#include <QLocale>
#include <QPrinter>

namespace {

// The ratio as the window writes it: with the system's decimal point.
LaidOutSheet LaidOut(const Worksheet& sheet)
{
    return LayOutWorksheet(sheet, QLocale::system().decimalPoint().toStdString());
}

} // namespace

// Lays the sheet out before asking, since its title names the print job, and gives the dialog and
// the painter the same printer.
PrintChoice PrintWorksheet(const Worksheet& sheet)
{
    const LaidOutSheet laidOut = LaidOut(sheet);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true); // the sheet keeps its own margins
    printer.setDocName(QString::fromStdString(laidOut.title));
    const PrintChoice choice = AskPrinter(printer);
    // Any other choice is handed back to the caller without a page painted.
    if (choice == PrintChoice::Print)
        PaintSheet(laidOut, printer);
    return choice;
}

bool WriteWorksheetPdf(const Worksheet& sheet, const QString& fileName)
{
    const LaidOutSheet laidOut = LaidOut(sheet);
    // The lambda can hold laidOut by reference because WritePdfFile runs it before returning.
    return WritePdfFile(fileName, QString::fromStdString(laidOut.title),
                        [&laidOut](QPagedPaintDevice& pages) { PaintSheet(laidOut, pages); });
}

// Speaks the absolute folder, without the file's own name.
QString SavedWorksheetSpeech(const QString& fileName)
{
    return QString::fromStdString(WorksheetSavedInSpeech(FolderOf(fileName).toStdString()));
}
