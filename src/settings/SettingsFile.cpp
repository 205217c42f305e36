#include "settings/SettingsFile.h"

#include "platform/DataDirectory.h"

namespace pelmor {

std::filesystem::path LocateSettingsFile()
{
    return DataDirectory() / kSettingsFileName;
}

} // namespace pelmor
