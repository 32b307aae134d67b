// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

#include <memory>

// The application's title: the program file's name without its folder, cut
// at its first full stop, the first character kept and the rest lower case.
QString ApplicationTitle(const QString& programPath);

// The application object. An exception that reaches the event loop, from a
// click handler or from any other event, is shown in the error box, and the
// loop goes on with the next event. Qt's own texts are German. Qt sees only
// the program's path, no option of the command line. When memory runs out,
// the error box says so in German.
class Application : public QApplication {
    Q_OBJECT

public:
    explicit Application(char* programPath);

    QString Title() const { return title_; }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void LoadGermanQtTexts();
    void ReportError(const std::exception& error);
    void TakeReserve();

    QString title_;
    // Given back to the system when memory runs out, so that the error box
    // and the window's repaint behind it find the little memory they need.
    static constexpr std::size_t kReserveBytes = 64 * 1024 * 1024;
    std::unique_ptr<char[]> reserve_;
};
