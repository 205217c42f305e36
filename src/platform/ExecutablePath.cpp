/*
 * An empty ExecutablePath gives an empty folder, and FileNextToExecutable then returns fileName
 * alone.
 */
#include "platform/ExecutablePath.h"

namespace pelmor {

FilePath ExecutableDirectory()
{
    return ExecutablePath().parent_path();
}

FilePath FileNextToExecutable(const FilePath& fileName)
{
    return ExecutableDirectory() / fileName;
}

} // namespace pelmor
