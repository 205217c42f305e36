#include "settings/SettingsFile.h"

#include "platform/ExecutablePath.h"

namespace pelmor {

std::filesystem::path LocateSettingsFile()
{
    return FileNextToExecutable(kSettingsFileName);
}

} // namespace pelmor
