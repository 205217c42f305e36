// Pelmor: the desktop's toolkit, then the application object's start and
// exit. The command line is not used.
#include "app/CPelmorApp.h"
#include "settings/SettingsFile.h"
#include "framework/GuiApplication.h"
#include "platform/ExecutablePath.h"

int main(int argc, char** argv)
{
    pelmor::GuiApplication gui(argc, argv);
    pelmor::CPelmorApp app(pelmor::ExecutableDirectory(), pelmor::LocateSettingsFile());
    app.InitInstance();
    return app.ExitInstance();
}
