// Pelmor's own start-up, measured: the application object runs the main
// window on the data directory given, and once the window is up and the
// event loop idle the probe reports and closes it.
//   pelmor_startup_probe DATA_DIRECTORY LAUNCH_NS
#include "StartupReport.h"
#include "app/CPelmorApp.h"
#include "framework/CDialog.h"
#include "framework/GuiApplication.h"
#include "res/ResourceIds.h"

#include <QTimer>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    pelmor::GuiApplication gui(argc, argv);
    pelmor::CDialog::SetModalHook([&](pelmor::CDialog& dialog) {
        QTimer::singleShot(0, [&] {
            pelmor::bench::PrintStartupReport(argv[2]);
            dialog.EndDialog(pelmor::kIdCancel);
        });
    });
    const std::filesystem::path data = argv[1];
    pelmor::CPelmorApp app(data, data / "Pelmor.ini");
    app.InitInstance();
    return app.ExitInstance();
}
