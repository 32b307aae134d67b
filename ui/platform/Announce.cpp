// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announce.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace {

// The names the accessibility bridge of Qt 6.4 gives its connection and objects.
const QString kBridgeConnection = QStringLiteral("a11y");
const QString kObjectPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");
// How long an announcement waits for its window to become active again.
constexpr int kActivationWaitMs = 5'000;

void SendDescriptionChange(QWidget* about, const QString& text)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(about);
    if (!accessible)
        return;
    const QString path = kObjectPathPrefix + QString::number(QAccessible::uniqueId(accessible));
    QDBusMessage change = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                     QStringLiteral("PropertyChange"));
    change << QStringLiteral("accessible-description") << 0 << 0 << QVariant::fromValue(QDBusVariant(text))
           << QVariantMap();
    QDBusConnection(kBridgeConnection).send(change);
}

// A screen reader listens only to the control with the focus. After a notice
// box the focus comes back with the window's activation, which the window
// manager grants a moment later: until then, and until the reader has been
// told of the focus, the text waits.
class AfterActivation : public QObject {
public:
    AfterActivation(QWidget* about, const QString& text)
        : QObject(about)
        , about_(about)
        , text_(text)
    {
        about->window()->installEventFilter(this);
        QTimer::singleShot(kActivationWaitMs, this, &QObject::deleteLater);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate) {
            watched->removeEventFilter(this);
            // After the focus event that the activation brings, which Qt sends next.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    SendDescriptionChange(about_, text_);
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* about_; // the parent: this goes with it
    QString text_;
};

AnnouncementObserver& Observer()
{
    static AnnouncementObserver observer;
    return observer;
}

} // namespace

AnnouncementObserver SetAnnouncementObserver(AnnouncementObserver observer)
{
    return std::exchange(Observer(), std::move(observer));
}

void Announce(QWidget* about, const QString& text)
{
    if (Observer())
        Observer()(about, text);
    if (!QAccessible::isActive() || !about)
        return;
    if (about->isActiveWindow())
        SendDescriptionChange(about, text);
    else
        new AfterActivation(about, text);
}
