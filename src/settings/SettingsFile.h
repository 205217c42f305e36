#pragma once
// Where the settings file lives: next to the executable.

#include "platform/FilePath.h"

#include <string_view>

namespace pelmor {

constexpr std::string_view kSettingsFileName = "Pelmor.ini";

// "Pelmor.ini" in the directory of the running executable, whatever the
// current directory and whatever the executable is called.
FilePath LocateSettingsFile();

} // namespace pelmor
