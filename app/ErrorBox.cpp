/*
 * Shows an error message in an application-modal box, after giving it a closing full stop where
 * its last character calls for one.
 */
#include "ErrorBox.h"

#include "platform/OverrideCursor.h"

#include <QFileInfo>
#include <QApplication>
#include <QMessageBox>

QString ApplicationTitle(const QString& programPath)
{
    const QString fileName = QFileInfo(programPath).fileName();
    // Without a full stop indexOf gives -1, and left(-1) keeps the whole name.
    const QString name = fileName.left(fileName.indexOf(u'.'));
    return name.left(1) + name.mid(1).toLower();
}

QString ErrorBoxText(const QString& message)
{
    // "Fehler" gains a full stop; a final "!" or ")" sorts before "." and stays.
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

void ShowErrorBox(const QString& message, const QString& applicationTitle)
{
    const OverrideCursor arrow(Qt::ArrowCursor);
    QMessageBox box(QMessageBox::Critical, applicationTitle, ErrorBoxText(message), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
