// Pelmor: the desktop's toolkit, then the application object's start and
// exit. The command line is not used. A signal to stop closes the windows
// as a log-off does, so that the settings are kept.
#include "app/CPelmorApp.h"
#include "settings/SettingsFile.h"
#include "framework/GuiApplication.h"
#include "platform/DataDirectory.h"

int main(int argc, char** argv)
{
    pelmor::GuiApplication gui(argc, argv);
    const pelmor::SessionEndOnSignals sessionEnd;
    pelmor::CPelmorApp app(pelmor::DataDirectory(), pelmor::LocateSettingsFile());
    app.InitInstance();
    return app.ExitInstance();
}
