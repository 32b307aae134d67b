// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <optional>

class QPrinter;

// Where a printout goes. Without any printer there is nothing to ask;
// otherwise Qt's print dialog sets up the printer (a printer, or a PDF file).
enum class PrintChoice { NoPrinter, Cancelled, Print };

// The program's dialogs, one replaceable set. Each is Qt's own unless
// replaced: tests put observers and answers here instead of blocking
// dialogs, and the application puts its error box in handlerError.
struct Dialogs {
    // A notice: modal over the active window, one OK button, the caption as
    // its title, no icon. It returns once closed, the focus back where it was.
    std::function<void(const QString& text, const QString& caption)> notice;
    // Where to save a file: Qt's file dialog, which asks before a file is
    // overwritten, starting at suggestedPath (a name in the folder to start
    // in). An empty path when the user cancels.
    std::function<QString(const QString& title, const QString& suggestedPath, const QString& filter)> saveFile;
    std::function<PrintChoice(QPrinter& printer)> printer;
    // A whole number from minimum to maximum, value at first: Qt's input
    // dialog. None when the user cancels.
    std::function<std::optional<int>(const QString& title, const QString& label, int value, int minimum, int maximum)>
        number;
    // An error that ended a click handler (RunGuarded).
    std::function<void(const std::exception& error)> handlerError;
};

const Dialogs& CurrentDialogs();
// Puts dialogs in place and returns the set they replace.
Dialogs SetDialogs(Dialogs dialogs);

// The handlers' calls.
void ShowNotice(const QString& text, const QString& caption);
// The save dialog starts in the folder of the last file chosen in it, kept
// for the next start too; the first time in the home folder.
QString AskSaveFile(const QString& title, const QString& suggestedName, const QString& filter);
PrintChoice AskPrinter(QPrinter& printer);
std::optional<int> AskNumber(const QString& title, const QString& label, int value, int minimum, int maximum);

// The error box for an error that ended a handler: the error icon, the
// application's title as caption, and the message as ErrorBoxText gives it.
void ShowErrorBox(const QString& message, const QString& applicationTitle);

// A message as the error box shows it: a full stop is appended when its last
// character comes after "." in code order.
QString ErrorBoxText(const QString& message);
