/*
 * Joins the fixed settings file name to the data folder.
 */
#include "settings/SettingsFile.h"

#include "platform/DataDirectory.h"

namespace pelmor {

FilePath LocateSettingsFile()
{
    return DataDirectory() / kSettingsFileName;
}

} // namespace pelmor
