// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

// The program's message boxes: modal over the active window, one OK button;
// they return once the user has closed them and the focus is back where it was.

// The notice of an operation: the caption as its title, no icon.
void ShowNotice(const QString& text, const QString& caption);

// Where ShowNotice sends its box; tests put an observer here instead of a
// blocking dialog. Returns the presenter it replaces.
using NoticePresenter = std::function<void(const QString& text, const QString& caption)>;
NoticePresenter SetNoticePresenter(NoticePresenter presenter);

// The error box for an error that ended a handler: the error icon, the
// application's title as caption, and the message as ErrorBoxText gives it.
void ShowErrorBox(const QString& message, const QString& applicationTitle);

// A message as the error box shows it: a full stop is appended when its last
// character comes after "." in code order.
QString ErrorBoxText(const QString& message);
