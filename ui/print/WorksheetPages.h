// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Dialogs.h"
#include "Worksheet.h"

#include <QString>

// Writes the worksheet as a PDF file; false if the file could not be written.
bool WriteWorksheetPdf(const Worksheet& sheet, const QString& fileName);
// What is said once it is written: "Arbeitsblatt gespeichert in /home/anna/Dokumente."
QString SavedWorksheetSpeech(const QString& fileName);

// Prints the worksheet on A4 where a printer exists, through Qt's print
// dialog: Print if it was printed, NoPrinter if there is no printer.
PrintChoice PrintWorksheet(const Worksheet& sheet);
