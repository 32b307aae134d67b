// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintDialog.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// Without an installed printer no dialog opens, and the caller can tell this from a cancelled one.
// Accepting leaves the user's choices in printer, which the caller then paints on.
PrintChoice AskWithDialog(QPrinter& printer)
{
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        return PrintChoice::NoPrinter;
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted ? PrintChoice::Print : PrintChoice::Cancelled;
}

PrinterAsker& Asker()
{
    static PrinterAsker asker = AskWithDialog;
    return asker;
}

} // namespace

PrintChoice AskPrinter(QPrinter& printer)
{
    return Asker()(printer);
}

// Returns the replaced asker so that a caller can restore it.
PrinterAsker SetPrinterAsker(PrinterAsker asker)
{
    return std::exchange(Asker(), std::move(asker));
}
