// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>

class QRadioButton;

// A framed column of radio buttons, exactly one selected. Tab enters the
// group at its selected button; the arrow keys move between the buttons.
class RadioGroup : public QGroupBox {
    Q_OBJECT

public:
    explicit RadioGroup(QWidget* parent = nullptr);

    // The position of the selected button, from 0; -1 if none is selected.
    int ItemIndex() const;

protected:
    void childEvent(QChildEvent* event) override;

private:
    QList<QRadioButton*> Items() const;
    void KeepSelectedAsTabStop();
};
