#include "app/CPelmorApp.h"

#include "framework/GuiApplication.h"
#include "lists/CFileCtrl.h"
#include "platform/FileIo.h"
#include "sent/SentLog.h"
#include "ui/CPelmorDlg.h"

#include <utility>

namespace pelmor {

namespace {
constexpr const char* kInstanceLockName = "Pelmor_Inspection";
}

CPelmorApp::CPelmorApp(FilePath dataDirectory, FilePath settingsFile)
    : SettingsPath(std::move(settingsFile)), dataDirectory_(std::move(dataDirectory))
{
}

bool CPelmorApp::InitInstance()
{
    // Testing and taking the lock is one step: two copies started at the
    // same instant cannot both run.
    auto lock = std::make_unique<InstanceLock>(kInstanceLockName);
    if (!lock->TryAcquire())
        return false;
    InstanceMutex = std::move(lock);

    RemoveSaveLeftovers();
    ShellUrlOpener opener(PostToUiThread);
    CPelmorDlg dialog(MainWindowServices{dataDirectory_, SettingsPath, SystemClipboard(), opener});
    dialog.DoModal();
    return false;
}

int CPelmorApp::ExitInstance()
{
    SettingsPath.clear();
    // The lock stays held until the process ends; the system drops it then.
    return 0;
}

// Saves that were cut off (the process killed, the power gone) leave their
// unfinished new files beside the four files and the record of sent memos.
// Only old ones go: a copy on another desk that shares the folder may be
// saving now.
void CPelmorApp::RemoveSaveLeftovers() const
{
    RemoveReplaceLeftovers({dataDirectory_ / kWhiteListFileName, dataDirectory_ / kBlackListFileName,
                            dataDirectory_ / kDestListFileName, dataDirectory_ / kSentLogFileName, SettingsPath});
}

} // namespace pelmor
