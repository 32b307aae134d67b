// SPDX-License-Identifier: GPL-3.0-or-later
#include "LayoutWindowScaler.h"

#include <QWidget>

LayoutWindowScaler::LayoutWindowScaler(QWidget* window)
    : QObject(window)
    , window_(window)
    , windowSize_(window->size())
{
    Remember(window);
    for (QWidget* widget : window->findChildren<QWidget*>())
        Remember(widget);
}

void LayoutWindowScaler::Remember(QWidget* widget)
{
    controls_.push_back({widget, widget->font()});
}

void LayoutWindowScaler::Add(QWidget* control)
{
    // A font set on the control is as made, at 100 %; an inherited one is its parent's.
    const QFont font
        = control->testAttribute(Qt::WA_SetFont) ? control->font() : FontAtFullSize(control->parentWidget());
    controls_.push_back({control, font});
    control->setFont(ScaledFont(font, scale_));
}

QFont LayoutWindowScaler::FontAtFullSize(const QObject* widget) const
{
    for (const Control& control : controls_) {
        if (control.widget == widget)
            return control.font;
    }
    return window_->font();
}

void LayoutWindowScaler::Apply(qreal scale)
{
    scale_ = scale;
    std::erase_if(controls_, [](const Control& control) { return control.widget.isNull(); });
    // Every control's font is set, also where it inherits it: a font set on a
    // control itself no longer follows its parent's.
    for (const Control& control : controls_)
        control.widget->setFont(ScaledFont(control.font, scale));
    window_->resize(windowSize_ * scale);
}
