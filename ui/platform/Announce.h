// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QWidget;

// Has a screen reader say text after what it says for the key that led here;
// about is the control the learner is on. An empty text says nothing and has
// the reader forget the last one.
//
// Qt 6.4 has no announcement of its own (QAccessibleAnnouncementEvent comes
// with Qt 6.8), and the description change it sends carries the object in
// place of the text, which Orca drops. So this sends the description change
// itself, with the text, on Qt's own connection to the accessibility bus. A
// newer Qt's announcement replaces this function and nothing else.
void Announce(QWidget* about, const QString& text);

// Tests hear what is said: every announcement, whether a screen reader
// listens or not, goes to the observer too. Returns the one it replaces.
using AnnouncementObserver = std::function<void(QWidget* about, const QString& text)>;
AnnouncementObserver SetAnnouncementObserver(AnnouncementObserver observer);
