#pragma once

#include <QApplication>

// The application's title: the program file's name without its folder, cut
// at its first full stop, the first character kept and the rest lower case.
QString ApplicationTitle(const QString& programPath);

// The application object. An exception that reaches the event loop, from a
// click handler or from any other event, is shown in the error box, and the
// loop goes on with the next event. Qt's own texts are German.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);

    QString Title() const { return title_; }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void LoadGermanQtTexts();
    void ReportError(const std::exception& error) const;

    QString title_;
};
