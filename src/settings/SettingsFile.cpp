#include "settings/SettingsFile.h"

#include "platform/ExecutablePath.h"

namespace pelmor {

FilePath LocateSettingsFile()
{
    return FileNextToExecutable(kSettingsFileName);
}

} // namespace pelmor
