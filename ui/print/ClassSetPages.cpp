// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassSetPages.h"

#include "ClassSetLayout.h"
#include "ClassSetTexts.h"
#include "PdfFile.h"
#include "SheetPainter.h"

// Lays out all the tasks first, then lets WritePdfFile open the file and call back to paint the
// finished pages.
bool WriteClassSetPdf(const std::vector<ExerciseTask>& tasks, Direction direction, const QString& fileName)
{
    const LaidOutSheet sheet = LayOutClassSet(tasks, direction);
    return WritePdfFile(fileName, QString::fromStdString(sheet.title),
                        [&sheet](QPagedPaintDevice& pages) { PaintSheet(sheet, pages); });
}

// FolderOf makes the path absolute, so a relative file name is also spoken with its full folder.
QString SavedClassSetSpeech(int sheets, const QString& fileName)
{
    return QString::fromStdString(ClassSetSavedInSpeech(sheets, FolderOf(fileName).toStdString()));
}
