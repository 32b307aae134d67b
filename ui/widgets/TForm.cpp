// SPDX-License-Identifier: GPL-3.0-or-later
#include "TForm.h"

#include "BitBtn.h"
#include "LineEditAccessible.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>

// Routes keys that reach the window to its buttons and moves the default frame with the focus.
// keyPressEvent looks for a button by role or access letter and leaves the key to QMainWindow if
// none takes it. Separately, focus changes anywhere in the application reach MarkDefaultButton
// through a connection that lasts until the destructor.
TForm::TForm(QWidget* parent)
    : QMainWindow(parent)
{
    InstallLineEditAccessibility();
    focusTracking_ = connect(qApp, &QApplication::focusChanged, this,
                             [this](QWidget*, QWidget* focused) { MarkDefaultButton(focused); });
}

TForm::~TForm()
{
    // The controls hand the focus on while QWidget destroys them, after this part is gone.
    disconnect(focusTracking_);
}

void TForm::MarkDefaultButton(QWidget* focused)
{
    // Focus that leaves the application (null) or enters another window leaves the frame as it
    // was.
    if (!focused || focused->window() != this)
        return;
    const bool onButton = qobject_cast<QPushButton*>(focused) != nullptr;
    for (BitBtn* button : findChildren<BitBtn*>()) {
        if (button->IsDefaultButton())
            button->setDefault(!onButton);
    }
}

void TForm::keyPressEvent(QKeyEvent* event)
{
    // Only keys that the focused control let through arrive here.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    bool handled = false;
    if (modifiers == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: handled = ClickRoleButton(&BitBtn::IsDefaultButton); break;
        case Qt::Key_Escape: handled = ClickRoleButton(&BitBtn::IsCancelButton); break;
        default:
            if (qobject_cast<QAbstractButton*>(QApplication::focusWidget()))
                handled = ClickAccessKeyButton(event->key());
        }
    }
    if (handled)
        event->accept();
    else
        QMainWindow::keyPressEvent(event);
}

bool TForm::ClickRoleButton(bool (BitBtn::*hasRole)() const)
{
    for (BitBtn* button : findChildren<BitBtn*>()) {
        if ((button->*hasRole)()) {
            // A disabled button still counts as found: the key ends here, and no later button of
            // that role is clicked.
            if (button->isEnabled())
                button->click();
            return true;
        }
    }
    return false;
}

bool TForm::ClickAccessKeyButton(int key)
{
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        // For "S&chließen" mnemonic() gives Alt+C, and key() drops the Alt, leaving Key_C to
        // compare; a caption without an access letter gives an empty sequence.
        const QKeySequence accessKey = QKeySequence::mnemonic(button->text());
        if (!accessKey.isEmpty() && accessKey[0].key() == key && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return false;
}
