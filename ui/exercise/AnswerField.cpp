// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnswerField.h"

#include <QFocusEvent>

// Hands QLineEdit the focus under a neutral reason so that it selects nothing, then, for Tab,
// Backtab or a shortcut, queues the selection, which is dropped if the focus has moved on.
void AnswerField::focusInEvent(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    QFocusEvent withoutSelecting(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&withoutSelecting);
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (hasFocus())
                    selectAll();
            },
            Qt::QueuedConnection);
    }
}
