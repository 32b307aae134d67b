// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"
#include "MemoryTuning.h"
#include "TForm1.h"
#include "WorkingState.h"

int main(int, char** argv)
{
    KeepFreedMemoryForReuse();
    // Locals are destroyed in reverse order, so the state outlives the form that is built on it.
    WorkingState state;
    Application application(argv[0]);
    TForm1 Form1(state);
    Form1.show();
    application.exec();
    return 0;
}
