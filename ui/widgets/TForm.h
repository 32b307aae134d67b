// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>

class BitBtn;

// A window that gives its buttons their key roles: Enter clicks the default
// button and Esc the cancel button while the focused control does not take
// the key itself; a button's access letter clicks it without Alt while the
// focus is on a button, radio button or check box. The default button wears
// its heavier frame while the focus is on a control that is not a button.
class TForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm(QWidget* parent = nullptr);
    ~TForm() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void MarkDefaultButton(QWidget* focused);
    bool ClickRoleButton(bool (BitBtn::*hasRole)() const);
    bool ClickAccessKeyButton(int key);

    QMetaObject::Connection focusTracking_;
};
