// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialogs.h"

#include "OverrideCursor.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>

namespace {

// Sends the program's notices and questions through one replaceable set of functions, which starts
// out with Qt's own dialogs. The Ask functions and ShowNotice look the set up at each call, so a
// replacement made with SetDialogs takes effect from the next call on. AskSaveFile also keeps the
// last chosen folder, in memory for this run and in the settings for the next. ShowErrorBox does
// not go through the set and opens its box directly.
void ShowMessageBox(QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    // Click handlers run under a wait cursor; this puts the arrow on top of it until the box is
    // closed.
    const OverrideCursor arrow(Qt::ArrowCursor);
    // Over the active window, which gets the focus back where it was once the box closes.
    QMessageBox box(icon, caption, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

QString AskWithFileDialog(const QString& title, const QString& suggestedPath, const QString& filter)
{
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, suggestedPath, filter);
}

QSettings Settings()
{
    // QSettings cannot be copied; returning the temporary directly works because it is constructed
    // in the caller's place.
    return QSettings(QStringLiteral("Base64-Werkstatt"), QStringLiteral("base64-werkstatt"));
}

constexpr QLatin1StringView kSaveFolderKey("Dialoge/Speicherordner");

// Read from the settings once, then the run's own: another run saving meanwhile moves no dialog of this one.
// A folder removed since the last run gives way to the home folder.
QString& SaveFolder()
{
    static QString folder = [] {
        const QString kept = Settings().value(kSaveFolderKey).toString();
        // The test for an empty value must stay: QDir of an empty path means the working
        // directory, which would pass as existing.
        return !kept.isEmpty() && QDir(kept).exists() ? kept : QDir::homePath();
    }();
    return folder;
}

PrintChoice AskWithPrintDialog(QPrinter& printer)
{
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        return PrintChoice::NoPrinter;
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted ? PrintChoice::Print : PrintChoice::Cancelled;
}

std::optional<int> AskWithInputDialog(const QString& title, const QString& label, int value, int minimum, int maximum)
{
    bool accepted = false;
    const int number
        = QInputDialog::getInt(QApplication::activeWindow(), title, label, value, minimum, maximum, 1, &accepted);
    // On cancel getInt still returns a number, so only the flag tells a cancelled dialog from a
    // confirmed one.
    return accepted ? std::optional(number) : std::nullopt;
}

Dialogs& InUse()
{
    // The entries are matched to the members of Dialogs by position, so their order must follow
    // the struct. Until replaced, handlerError just logs the message.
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

Dialogs SetDialogs(Dialogs dialogs)
{
    // The returned set lets a caller restore it later. A function left empty in the new set throws
    // std::bad_function_call when it is called.
    return std::exchange(InUse(), std::move(dialogs));
}

void ShowNotice(const QString& text, const QString& caption)
{
    InUse().notice(text, caption);
}

QString AskSaveFile(const QString& title, const QString& suggestedName, const QString& filter)
{
    const QString chosen = InUse().saveFile(title, QDir(SaveFolder()).filePath(suggestedName), filter);
    // A cancelled dialog leaves the remembered folder as it was. After choosing /a/b/x.pdf, /a/b
    // is kept in memory first and then written to the settings.
    if (!chosen.isEmpty()) {
        SaveFolder() = QFileInfo(chosen).absolutePath();
        Settings().setValue(kSaveFolderKey, SaveFolder());
    }
    return chosen;
}

PrintChoice AskPrinter(QPrinter& printer)
{
    return InUse().printer(printer);
}

std::optional<int> AskNumber(const QString& title, const QString& label, int value, int minimum, int maximum)
{
    return InUse().number(title, label, value, minimum, maximum);
}

void ShowErrorBox(const QString& message, const QString& applicationTitle)
{
    ShowMessageBox(QMessageBox::Critical, applicationTitle, ErrorBoxText(message));
}

QString ErrorBoxText(const QString& message)
{
    // The empty check protects back(), which needs at least one character. A message ending in "r"
    // (U+0072) gets a full stop, while one ending in "." (U+002E) or "!" (U+0021) stays unchanged.
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}
