#include "Application.h"
#include "TForm1.h"
#include "WorkingState.h"

int main(int argc, char** argv)
{
    WorkingState state;
    Application application(argc, argv);
    TForm1 Form1(state);
    Form1.show();
    application.exec();
    return 0;
}
