#include "Application.h"

#include "ErrorBox.h"
#include "HandlerErrors.h"

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
    , title_(ApplicationTitle(QString::fromLocal8Bit(argv[0])))
{
    SetHandlerErrorSink([this](const std::exception& error) { ReportError(error); });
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
