// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announce.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QWidget>

namespace {

// The names the accessibility bridge of Qt 6.4 gives its connection and objects.
const QString kBridgeConnection = QStringLiteral("a11y");
const QString kObjectPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");

void SendDescriptionChange(const QString& path, const QString& text)
{
    QDBusMessage change = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                     QStringLiteral("PropertyChange"));
    change << QStringLiteral("accessible-description") << 0 << 0
           << QVariant::fromValue(QDBusVariant(text)) << QVariantMap();
    QDBusConnection(kBridgeConnection).send(change);
}

} // namespace

void Announce(QWidget* about, const QString& text)
{
    if (!QAccessible::isActive() || !about)
        return;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(about);
    if (!accessible)
        return;
    const QString path = kObjectPathPrefix + QString::number(QAccessible::uniqueId(accessible));
    SendDescriptionChange(path, text);
}
