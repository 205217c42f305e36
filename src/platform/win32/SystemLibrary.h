#pragma once
// A function of a system library, loaded when first needed rather than
// linked: what only some runs use costs the others no start-up time.

#include <windows.h>

#include <string>

namespace pelmor {

template <typename Function> Function SystemFunction(const wchar_t* library, const char* name)
{
    // From the system folder only, never from the program's or the
    // current folder (by full path: Windows 7 without its 2011 update has
    // no LOAD_LIBRARY_SEARCH_SYSTEM32).
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return nullptr;
    const std::wstring path = std::wstring(folder, length) + L"\\" + library;
    HMODULE module = LoadLibraryW(path.c_str());
    if (!module)
        return nullptr;
    // Through void (*)(), the one function pointer type the compiler lets
    // stand for any other.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

} // namespace pelmor
