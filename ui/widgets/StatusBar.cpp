// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatusBar.h"

#include <QLabel>
#include <QSizeGrip>

#include <algorithm>

// Shows its panels as labels side by side in one holder that covers the bar. SetPanels makes the
// labels and keeps their widths as given; new panels, a new scale and each resize then lead to
// PlacePanels, which works out every place from those widths, so rounding does not build up over
// several zoom steps.
StatusBar::StatusBar(QWidget* parent)
    : QStatusBar(parent)
    , holder_(new QWidget(this))
{
    // The panels sit in a holder of their own: addWidget() would add margins and
    // gaps between them and widen the window.
    setSizeGripEnabled(true);
}

void StatusBar::SetPanels(const QList<Panel>& panels)
{
    qDeleteAll(labels_);
    labels_.clear();
    widths_.clear();
    for (const Panel& panel : panels) {
        auto* label = new QLabel(panel.text, holder_);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setIndent(2);
        label->setAccessibleDescription(panel.description);
        // The new label is not in labels_ yet, so size() - 1 is the index of the panel before it.
        if (!labels_.isEmpty() && panels[labels_.size() - 1].labelsNext)
            labels_.last()->setBuddy(label);
        labels_.append(label);
        widths_.append(panel.width);
    }
    PlacePanels();
}

void StatusBar::SetPanelText(int index, const QString& text)
{
    labels_.at(index)->setText(text);
}

QString StatusBar::PanelText(int index) const
{
    return labels_.at(index)->text();
}

void StatusBar::SetScale(qreal scale)
{
    scale_ = scale;
    PlacePanels();
}

void StatusBar::resizeEvent(QResizeEvent* event)
{
    QStatusBar::resizeEvent(event);
    PlacePanels();
}

void StatusBar::PlacePanels()
{
    holder_->setGeometry(rect());
    int left = 0;
    for (qsizetype index = 0; index < labels_.size(); ++index) {
        const bool last = index + 1 == labels_.size();
        // The last panel ignores its own width and takes what is left, at least 0 when the bar is
        // too narrow. In a bar of 500 at scale 1.5, a first panel of 100 takes 150 and a second,
        // last one 350.
        const int width = last ? std::max(0, holder_->width() - left) : qRound(widths_[index] * scale_);
        labels_[index]->setGeometry(left, 0, width, holder_->height());
        left += width;
    }
    // The holder covers the whole bar and would otherwise hide the grip and take its mouse events.
    if (auto* grip = findChild<QSizeGrip*>())
        grip->raise();
}
