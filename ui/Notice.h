#pragma once

#include <QString>

#include <functional>

// The program's one message box: modal, the caption as its title, one OK
// button, no icon. It returns once the user has closed it.
void ShowNotice(const QString& text, const QString& caption);

// Where ShowNotice sends its box; tests put an observer here instead of a
// blocking dialog. Returns the presenter it replaces.
using NoticePresenter = std::function<void(const QString& text, const QString& caption)>;
NoticePresenter SetNoticePresenter(NoticePresenter presenter);
