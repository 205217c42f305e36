#pragma once
// The application: one copy per session, the settings file next to the
// executable, and the main memo window run until it closes.

#include "platform/FilePath.h"
#include "platform/InstanceLock.h"

#include <memory>

namespace pelmor {

class CPelmorApp {
public:
    // `dataDirectory` holds the list files, `settingsFile` is the settings
    // file as LocateSettingsFile found it: for the program, both next to
    // the executable.
    CPelmorApp(FilePath dataDirectory, FilePath settingsFile);

    // Refuses silently when another copy runs; otherwise removes what
    // interrupted saves left behind and runs the main window modally.
    // Always false: no message loop follows.
    bool InitInstance();
    // The process exit code.
    int ExitInstance();

    std::unique_ptr<InstanceLock> InstanceMutex;
    FilePath SettingsPath;

private:
    void RemoveSaveLeftovers() const;

    FilePath dataDirectory_;
};

} // namespace pelmor
