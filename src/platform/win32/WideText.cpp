#include "platform/win32/WideText.h"

#include <windows.h>

namespace pelmor {

std::wstring Cp932ToWide(std::string_view cp932)
{
    if (cp932.empty())
        return {};
    const int size = static_cast<int>(cp932.size());
    const int length = MultiByteToWideChar(932, 0, cp932.data(), size, nullptr, 0);
    if (length <= 0)
        return {};
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(932, 0, cp932.data(), size, wide.data(), length);
    return wide;
}

} // namespace pelmor
