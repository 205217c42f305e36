#include "platform/DataDirectory.h"

#include "platform/ExecutablePath.h"

namespace pelmor {

// A Windows program keeps its files beside itself, wherever it is.
FilePath DataDirectory()
{
    return ExecutableDirectory();
}

} // namespace pelmor
