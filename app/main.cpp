// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"
#include "MemoryHeadroom.h"
#include "MemoryTuning.h"
#include "TForm1.h"
#include "WorkshopSession.h"

int main(int, char** argv)
{
    KeepFreedMemoryForReuse();
    WorkshopSession session(MemoryHeadroom);
    Application application(argv[0]);
    // Built after the application, as Qt requires of widgets, and destroyed before it and the
    // session, in reverse order.
    TForm1 Form1(session);
    Form1.show();
    application.exec();
    return 0;
}
