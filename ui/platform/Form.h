#pragma once

#include <QMainWindow>

class BitBtn;

// A window that gives its buttons their key roles: Enter clicks the default
// button and Esc the cancel button while the focused control does not take
// the key itself; a button's access letter clicks it without Alt while the
// focus is on a button, radio button or check box.
class TForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool ClickRoleButton(bool (BitBtn::*hasRole)() const);
    bool ClickAccessKeyButton(int key);
};
