// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageBoxes.h"

#include "platform/OverrideCursor.h"

#include <QApplication>
#include <QMessageBox>

namespace {

void ShowMessageBox(QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    // Click handlers run under a wait cursor; the arrow covers it while the box waits for the
    // user.
    const OverrideCursor arrow(Qt::ArrowCursor);
    // Over the active window, which gets the focus back where it was once the box closes.
    QMessageBox box(icon, caption, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

NoticePresenter& CurrentPresenter()
{
    static NoticePresenter presenter = [](const QString& text, const QString& caption) {
        ShowMessageBox(QMessageBox::NoIcon, caption, text);
    };
    return presenter;
}

} // namespace

void ShowNotice(const QString& text, const QString& caption)
{
    CurrentPresenter()(text, caption);
}

NoticePresenter SetNoticePresenter(NoticePresenter presenter)
{
    return std::exchange(CurrentPresenter(), std::move(presenter));
}

// Opens the box directly, not through CurrentPresenter(), so a presenter set by SetNoticePresenter
// does not receive errors.
void ShowErrorBox(const QString& message, const QString& applicationTitle)
{
    ShowMessageBox(QMessageBox::Critical, applicationTitle, ErrorBoxText(message));
}

QString ErrorBoxText(const QString& message)
{
    // Compares character codes: letters, digits and '?' come after '.' and get a full stop, while
    // '.', '!' and ')' stay as they are. The empty check must come first because back() needs a
    // character.
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}
