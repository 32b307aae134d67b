// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

// Asks where to save a file: Qt's file dialog, which asks before a file is
// overwritten. Returns the chosen path, or an empty one when the user cancels.
QString AskSaveFile(const QString& title, const QString& suggestedName, const QString& filter);

// Where AskSaveFile turns; tests answer here instead of a blocking dialog.
// Returns the asker it replaces.
using SaveFileAsker = std::function<QString(const QString& title, const QString& suggestedName, const QString& filter)>;
SaveFileAsker SetSaveFileAsker(SaveFileAsker asker);
