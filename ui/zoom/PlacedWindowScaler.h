// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WindowScaler.h"

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <vector>

class QMainWindow;
class QWidget;
class ZoomStyle;

// Lays out a window of absolutely placed controls at a scale, as Qt lays out
// a program started with QT_SCALE_FACTOR: every control's place and size,
// every font, the px sizes of the style sheets, the glyphs, the status bar's
// panels and the style's own sizes (scroll bars, frames, indicators) grow
// with it. What the window shows stays: texts, carets, selections, focus.
// It remembers the window as it is at 100 % when made.
class PlacedWindowScaler : public QObject, public WindowScaler {
    Q_OBJECT

public:
    explicit PlacedWindowScaler(QMainWindow* window);

    void Apply(qreal scale) override;

protected:
    // A control the program places or sizes anew (a label fitted to its
    // text) keeps that place at every scale.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Control {
        QPointer<QWidget> widget;
        QRectF geometry; // where it is placed at 100 %, if its parent does not lay it out
        bool placed = false;
        QString styleSheet;
        bool styledByAncestor = false; // takes the zoom style from an ancestor with a style sheet
        QFont font;
        QSize iconSize;    // buttons
        int lineWidth = 0; // frames
        QSize fixedSize;   // where its height or width is fixed, else -1
    };

    void Remember(QWidget* widget);

    QMainWindow* window_;
    QSize windowSize_;
    std::vector<Control> controls_;
    ZoomStyle* style_;
    qreal scale_ = 1.0;
    bool applying_ = false;
};
