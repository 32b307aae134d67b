// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialogs.h"

#include "OverrideCursor.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

void ShowMessageBox(QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    // Replaces a busy cursor set by the caller for as long as the box is open.
    const OverrideCursor arrow(Qt::ArrowCursor);
    // Over the active window, which gets the focus back where it was once the box closes.
    QMessageBox box(icon, caption, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

// Returns an empty string if the user cancels. The dialog opens in the home directory with
// suggestedName filled in.
QString AskWithFileDialog(const QString& title, const QString& suggestedName, const QString& filter)
{
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, QDir::home().filePath(suggestedName),
                                        filter);
}

PrintChoice AskWithPrintDialog(QPrinter& printer)
{
    // Checked first, so that without a printer the caller gets NoPrinter instead of a dialog with
    // nothing to choose.
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        return PrintChoice::NoPrinter;
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted ? PrintChoice::Print : PrintChoice::Cancelled;
}

std::optional<int> AskWithInputDialog(const QString& title, const QString& label, int value, int minimum, int maximum)
{
    // getInt also returns a number when cancelled, so only this flag tells a confirmed value from
    // a cancelled dialog, which becomes nullopt.
    bool accepted = false;
    const int number =
        QInputDialog::getInt(QApplication::activeWindow(), title, label, value, minimum, maximum, 1, &accepted);
    return accepted ? std::optional(number) : std::nullopt;
}

// Holds the one set of dialogs that the functions below call through, built with the real ones on
// first use. The entries are matched by position, so their order must follow the members of
// Dialogs.
Dialogs& InUse()
{
    static Dialogs dialogs{
        [](const QString& text, const QString& caption) { ShowMessageBox(QMessageBox::NoIcon, caption, text); },
        AskWithFileDialog,
        AskWithPrintDialog,
        AskWithInputDialog,
        [](const std::exception& error) { qCritical("%s", error.what()); },
    };
    return dialogs;
}

} // namespace

const Dialogs& CurrentDialogs()
{
    return InUse();
}

// Replaces all entries at once, so the argument needs a callable in each one that will be used:
// calling an empty std::function throws. The previous set is returned for restoring later.
Dialogs SetDialogs(Dialogs dialogs)
{
    return std::exchange(InUse(), std::move(dialogs));
}

void ShowNotice(const QString& text, const QString& caption)
{
    InUse().notice(text, caption);
}

QString AskSaveFile(const QString& title, const QString& suggestedName, const QString& filter)
{
    return InUse().saveFile(title, suggestedName, filter);
}

PrintChoice AskPrinter(QPrinter& printer)
{
    return InUse().printer(printer);
}

std::optional<int> AskNumber(const QString& title, const QString& label, int value, int minimum, int maximum)
{
    return InUse().number(title, label, value, minimum, maximum);
}

// Does not go through InUse(), so a real box opens even after SetDialogs has replaced the notices.
void ShowErrorBox(const QString& message, const QString& applicationTitle)
{
    ShowMessageBox(QMessageBox::Critical, applicationTitle, ErrorBoxText(message));
}

QString ErrorBoxText(const QString& message)
{
    // Compares character codes: "Fehler" ends in a letter, which comes after '.', and becomes
    // "Fehler."; a text ending in '.' or '!' stays unchanged, as does an empty one.
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}
