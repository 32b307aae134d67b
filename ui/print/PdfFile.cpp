// SPDX-License-Identifier: GPL-3.0-or-later
#include "PdfFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>

// Opens the file before anything is painted, so a failed open returns false without calling paint.
bool WritePdfFile(const QString& fileName, const QString& title,
                  const std::function<void(QPagedPaintDevice& pages)>& paint)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    {
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(72);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Base64-Werkstatt"));
        paint(writer);
    }
    // Checked once the writer is gone: flush pushes out the bytes still buffered, so a disk that
    // fills up only then also gives false.
    return file.error() == QFileDevice::NoError && file.flush();
}

QString FolderOf(const QString& fileName)
{
    // A relative name is resolved against the current directory; the file need not exist.
    return QDir::toNativeSeparators(QFileInfo(fileName).absolutePath());
}
