// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QPrinter;

// Where a printout goes. Without any printer there is nothing to ask;
// otherwise Qt's print dialog sets up printer (a printer, or a PDF file).
enum class PrintChoice { NoPrinter, Cancelled, Print };
PrintChoice AskPrinter(QPrinter& printer);

// Where AskPrinter turns; tests answer here instead of a blocking dialog.
// Returns the asker it replaces.
using PrinterAsker = std::function<PrintChoice(QPrinter& printer)>;
PrinterAsker SetPrinterAsker(PrinterAsker asker);
