// SPDX-License-Identifier: GPL-3.0-or-later
#include "RadioGroup.h"

#include <QChildEvent>
#include <QRadioButton>

// Finds the selected button by asking the direct child radio buttons each time, in child order,
// and resets their focus policies whenever one of them is toggled.
RadioGroup::RadioGroup(QWidget* parent)
    : QGroupBox(parent)
{
}

int RadioGroup::ItemIndex() const
{
    const QList<QRadioButton*> items = Items();
    for (qsizetype index = 0; index < items.size(); ++index) {
        if (items[index]->isChecked())
            return static_cast<int>(index);
    }
    return -1;
}

void RadioGroup::childEvent(QChildEvent* event)
{
    QGroupBox::childEvent(event);
    // A button built with the group as its parent is not yet a QRadioButton at ChildAdded, so the
    // cast below would fail; by ChildPolished it is complete.
    if (event->type() != QEvent::ChildPolished)
        return;
    if (auto* item = qobject_cast<QRadioButton*>(event->child())) {
        connect(item, &QAbstractButton::toggled, this, &RadioGroup::KeepSelectedAsTabStop, Qt::UniqueConnection);
        KeepSelectedAsTabStop();
    }
}

QList<QRadioButton*> RadioGroup::Items() const
{
    return findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
}

void RadioGroup::KeepSelectedAsTabStop()
{
    // Qt would let Tab land on the first button; only the selected one is a tab stop.
    for (QRadioButton* item : Items())
        item->setFocusPolicy(item->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}
