// Prints where the settings file is looked for, for the test that runs a
// renamed copy of this program from another directory.
#include "settings/SettingsFile.h"

#include <cstdio>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main()
{
#ifdef _WIN32
    // The line ends in LF alone, as on Linux.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    std::printf("%s\n", pelmor::LocateSettingsFile().string().c_str());
    return 0;
}
