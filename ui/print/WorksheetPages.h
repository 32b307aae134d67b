// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Dialogs.h"
#include "Worksheet.h"

#include <QString>

// How many blocks of three bytes the worksheet holds at most: a text of a
// few lines, on some six pages.
inline constexpr std::uint64_t kWorksheetRows = 28;

// Writes the worksheet as a PDF file; false if the file could not be written.
bool WriteWorksheetPdf(const Worksheet& sheet, const QString& fileName);

// Prints the worksheet on A4 where a printer exists, through Qt's print
// dialog: Print if it was printed, NoPrinter if there is no printer.
PrintChoice PrintWorksheet(const Worksheet& sheet);
