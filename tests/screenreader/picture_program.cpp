// SPDX-License-Identifier: GPL-3.0-or-later
// The program with its block picture at hand for Orca's "picture" session:
// F9 opens it beside the main window, on the main window's session, as the
// main window itself will once it has a key for it.
#include "Application.h"
#include "BlockPictureWindow.h"
#include "MemoryHeadroom.h"
#include "TForm1.h"
#include "WorkshopSession.h"

#include <QShortcut>

int main(int, char** argv)
{
    WorkshopSession session(MemoryHeadroom);
    Application application(argv[0]);
    TForm1 form(session);
    BlockPictureWindow picture(session, &form);
    QObject::connect(new QShortcut(Qt::Key_F9, &form), &QShortcut::activated, &picture, [&picture] {
        picture.Refresh();
        picture.ShowWindow();
    });
    form.show();
    return application.exec();
}
