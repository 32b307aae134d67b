#include "Notice.h"

#include "platform/OverrideCursor.h"

#include <QApplication>
#include <QMessageBox>

namespace {

void ShowModalNoticeBox(const QString& text, const QString& caption)
{
    const OverrideCursor arrow(Qt::ArrowCursor);
    // Over the active window, which gets the focus back where it was once the box closes.
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

NoticePresenter& CurrentPresenter()
{
    static NoticePresenter presenter = ShowModalNoticeBox;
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
