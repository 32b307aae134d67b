// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QPagedPaintDevice;

// Writes a PDF file of A4 pages at 72 points per inch, without margins of
// its own: paint draws the pages. False if the file could not be written.
bool WritePdfFile(const QString& fileName, const QString& title,
                  const std::function<void(QPagedPaintDevice& pages)>& paint);

// The folder a file is in, as the system writes a path.
QString FolderOf(const QString& fileName);
