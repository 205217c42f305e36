#include "platform/ExecutablePath.h"

namespace pelmor {

std::filesystem::path ExecutableDirectory()
{
    return ExecutablePath().parent_path();
}

std::filesystem::path FileNextToExecutable(const std::filesystem::path& fileName)
{
    return ExecutableDirectory() / fileName;
}

} // namespace pelmor
