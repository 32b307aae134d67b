#include "Application.h"

#include "HandlerErrors.h"
#include "MessageBoxes.h"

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

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
    , title_(ApplicationTitle(QString::fromLocal8Bit(argv[0])))
{
    SetHandlerErrorSink([this](const std::exception& error) { ReportError(error); });
    LoadGermanQtTexts();
    setWindowIcon(QIcon(QStringLiteral(":/base64-werkstatt.svg")));
    setDesktopFileName(QStringLiteral("base64-werkstatt"));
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

void Application::ReportError(const std::exception& error) const
{
    ShowErrorBox(QString::fromLocal8Bit(error.what()), title_);
}
