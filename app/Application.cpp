// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"

#include "Dialogs.h"

#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QString ApplicationTitle(const QString& programPath)
{
    const QString fileName = QFileInfo(programPath).fileName();
    const QString name = fileName.left(fileName.indexOf(u'.'));
    return name.left(1) + name.mid(1).toLower();
}

namespace {

// The program reads no command line. Qt would read its own options from it
// (-reverse mirrors the window, -style changes its look), so Qt sees only the
// program's path. QApplication keeps references to these for its whole life.
struct QtArguments {
    int count = 1;
    char* values[2] = {nullptr, nullptr};
};

QtArguments& ProgramPathOnly(char* programPath)
{
    static QtArguments arguments;
    arguments.values[0] = programPath;
    return arguments;
}

} // namespace

Application::Application(char* programPath)
    : QApplication(ProgramPathOnly(programPath).count, ProgramPathOnly(programPath).values)
    , title_(ApplicationTitle(QString::fromLocal8Bit(programPath)))
{
    Dialogs dialogs = CurrentDialogs();
    dialogs.handlerError = [this](const std::exception& error) { ReportError(error); };
    SetDialogs(std::move(dialogs));
    LoadGermanQtTexts();
    setWindowIcon(QIcon(QStringLiteral(":/io.github.base64_werkstatt.Base64Werkstatt.svg")));
    setDesktopFileName(QStringLiteral("io.github.base64_werkstatt.Base64Werkstatt"));
    TakeReserve();
}

void Application::LoadGermanQtTexts()
{
    // Every text the user sees is German, Qt's own too (context menus, buttons),
    // whatever language the system speaks.
    auto* translator = new QTranslator(this);
    if (translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(translator);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ReportError(error);
        return false;
    }
}

void Application::ReportError(const std::exception& error)
{
    if (dynamic_cast<const std::bad_alloc*>(&error)) {
        reserve_.reset();
        ShowErrorBox(QStringLiteral("Zu wenig Arbeitsspeicher."), title_);
        TakeReserve();
        return;
    }
    ShowErrorBox(QString::fromLocal8Bit(error.what()), title_);
}

void Application::TakeReserve()
{
    reserve_.reset(new (std::nothrow) char[kReserveBytes]);
}
