// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WindowScaler.h"

#include <QObject>
#include <QPointer>
#include <QSize>

#include <vector>

class QWidget;

// Zooms a window whose controls Qt's layouts place: every control's font, as
// it was at 100 %, and the window's size; the layouts do the rest. A control
// made later (the fields of a new task) is added, with its font at 100 %.
class LayoutWindowScaler : public QObject, public WindowScaler {
    Q_OBJECT

public:
    explicit LayoutWindowScaler(QWidget* window);

    void Apply(qreal scale) override;
    // A control made after the window, zoomed to the step from here on.
    void Add(QWidget* control);

private:
    struct Control {
        QPointer<QWidget> widget;
        QFont font; // at 100 %
    };

    void Remember(QWidget* widget);
    QFont FontAtFullSize(const QObject* widget) const;

    QWidget* window_;
    QSize windowSize_;
    std::vector<Control> controls_;
    qreal scale_ = 1.0;
};
