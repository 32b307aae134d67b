#pragma once

#include <QString>

// The application's title: the program file's name without its folder, cut
// at its first full stop, the first character kept and the rest lower case.
QString ApplicationTitle(const QString& programPath);

// An error's message as the error box shows it: a full stop is appended when
// the last character comes after "." in code order.
QString ErrorBoxText(const QString& message);

// Modal box with the error icon, the application's title as caption and one OK button.
void ShowErrorBox(const QString& message, const QString& applicationTitle);
