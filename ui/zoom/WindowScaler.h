// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// Lays a window out at a scale of what it is at 100 %: PlacedWindowScaler for
// a window of absolutely placed controls (the main window), LayoutWindowScaler
// for one that Qt's layouts place (the handbook, the exercises).
class WindowScaler {
public:
    virtual ~WindowScaler() = default;
    virtual void Apply(qreal scale) = 0;
};

// A font at a scale: its pixel size if it has one, else its point size.
QFont ScaledFont(QFont font, qreal scale);
