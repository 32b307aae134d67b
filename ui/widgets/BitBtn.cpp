// SPDX-License-Identifier: GPL-3.0-or-later
#include "BitBtn.h"

#include <QKeyEvent>

namespace {

struct KindTraits {
    const char* kind;
    const char* glyph;
    const char* standardCaption;
};

constexpr KindTraits kKinds[] = {
    {"OK", ":/glyphs/ok.svg", nullptr},
    {"Cancel", ":/glyphs/cancel.svg", nullptr},
    {"All", ":/glyphs/all.svg", nullptr},
    {"Ignore", ":/glyphs/ignore.svg", nullptr},
    {"Retry", ":/glyphs/retry.svg", "&Wiederholen"},
    {"Close", ":/glyphs/close.svg", "S&chließen"},
};

} // namespace

BitBtn::BitBtn(QWidget* parent)
    : QPushButton(parent)
{
    setIconSize(QSize(18, 18));
    setAutoDefault(false);
}

void BitBtn::SetKind(const QString& kind)
{
    for (const KindTraits& traits : kKinds) {
        if (kind != QLatin1String(traits.kind))
            continue;
        kind_ = kind;
        // QIcon greys the glyph by itself while the button is disabled.
        setIcon(QIcon(QString::fromLatin1(traits.glyph)));
        if (traits.standardCaption && text().isEmpty())
            setText(QString::fromUtf8(traits.standardCaption));
        if (kind_ == QLatin1String("Close"))
            connect(this, &QAbstractButton::clicked, this, [this] { window()->close(); });
        return;
    }
    qWarning("BitBtn: unknown kind %s", qPrintable(kind));
}

bool BitBtn::event(QEvent* event)
{
    // The access key clicks at once and leaves the focus where it is; Qt would
    // move the focus here and animate the click.
    if (event->type() == QEvent::Shortcut && isEnabled()) {
        click();
        return true;
    }
    return QPushButton::event(event);
}

void BitBtn::keyPressEvent(QKeyEvent* event)
{
    // A focused button takes Enter as its own click, before the default button can.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}
