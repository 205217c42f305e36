#include "platform/ExecutablePath.h"

#include <string>
#include <windows.h>

namespace pelmor {

FilePath ExecutablePath()
{
    // GetModuleFileNameW cuts the path off (and fills the whole buffer)
    // when it does not fit, so the buffer grows until the path is shorter.
    // Paths may be longer than MAX_PATH.
    std::wstring buffer(128, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0)
            return {};
        if (n < buffer.size()) {
            buffer.resize(n);
            return buffer;
        }
        if (buffer.size() >= 0x10000)
            return {};
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace pelmor
