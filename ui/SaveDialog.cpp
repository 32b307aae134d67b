// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

namespace {

// Starts in the home directory with suggestedName filled in. The result is an empty string if the
// user cancels.
QString AskWithDialog(const QString& title, const QString& suggestedName, const QString& filter)
{
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title,
                                        QDir::home().filePath(suggestedName), filter);
}

SaveFileAsker& Asker()
{
    static SaveFileAsker asker = AskWithDialog;
    return asker;
}

} // namespace

QString AskSaveFile(const QString& title, const QString& suggestedName, const QString& filter)
{
    return Asker()(title, suggestedName, filter);
}

// Replaces the dialog for later AskSaveFile calls and hands back the previous asker, so that it
// can be restored.
SaveFileAsker SetSaveFileAsker(SaveFileAsker asker)
{
    return std::exchange(Asker(), std::move(asker));
}
