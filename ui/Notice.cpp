#include "Notice.h"

#include "platform/OverrideCursor.h"

#include <QMessageBox>

namespace {

void ShowModalNoticeBox(const QString& text, const QString& caption)
{
    const OverrideCursor arrow(Qt::ArrowCursor);
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok);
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
