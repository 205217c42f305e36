#include "platform/ExecutablePath.h"

#include <string>
#include <unistd.h>

namespace pelmor {

std::filesystem::path ExecutablePath()
{
    // /proc/self/exe names the executable whatever the current directory
    // and however the program was started; read it with a buffer that grows
    // until the whole path fits.
    std::string buffer(256, '\0');
    for (;;) {
        const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0)
            return {};
        if (static_cast<std::size_t>(n) < buffer.size()) {
            buffer.resize(static_cast<std::size_t>(n));
            return buffer;
        }
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace pelmor
