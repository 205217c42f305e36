// Prints where the settings file is looked for, for the test that runs a
// renamed copy of this program from another directory.
#include "settings/SettingsFile.h"

#include <cstdio>

int main()
{
    std::printf("%s\n", pelmor::LocateSettingsFile().c_str());
    return 0;
}
