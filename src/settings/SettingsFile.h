#pragma once
// Where the settings file lives: in the program's data folder, which is
// the executable's own folder unless the program was installed with the
// system (platform/DataDirectory.h).

#include "platform/FilePath.h"

#include <string_view>

namespace pelmor {

constexpr std::string_view kSettingsFileName = "Pelmor.ini";

// "Pelmor.ini" in the running program's data folder, whatever the current
// directory and whatever the executable is called.
FilePath LocateSettingsFile();

} // namespace pelmor
