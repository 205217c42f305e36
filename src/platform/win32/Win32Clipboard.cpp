#include "platform/win32/Win32Clipboard.h"

#include "platform/win32/WideText.h"

#include <cstring>
#include <windows.h>

namespace pelmor {

namespace {

constexpr LCID kJapanese = 0x0411;
constexpr int kOpenAttempts = 5;

// A block of movable global memory holding `size` bytes from `data`, for
// SetClipboardData, which takes it over on success.
HGLOBAL GlobalCopy(const void* data, std::size_t size)
{
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!memory)
        return nullptr;
    void* target = GlobalLock(memory);
    if (!target) {
        GlobalFree(memory);
        return nullptr;
    }
    std::memcpy(target, data, size);
    GlobalUnlock(memory);
    return memory;
}

// Hands `memory` to the clipboard as `format`; frees it when refused.
void Place(UINT format, HGLOBAL memory)
{
    if (memory && !SetClipboardData(format, memory))
        GlobalFree(memory);
}

bool OpenWithRetries(HWND owner)
{
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        if (OpenClipboard(owner))
            return true;
        Sleep(10 * (attempt + 1));
    }
    return false;
}

} // namespace

void Win32Clipboard::SetText(std::string_view text)
{
    const std::wstring wide = Cp932ToWide(text);
    if (!OpenWithRetries(owner_))
        return;
    if (EmptyClipboard()) {
        // Each text with its terminating NUL.
        Place(CF_UNICODETEXT, GlobalCopy(wide.c_str(), (wide.size() + 1) * sizeof(wchar_t)));
        const std::string ansi(text);
        Place(CF_TEXT, GlobalCopy(ansi.c_str(), ansi.size() + 1));
        Place(CF_LOCALE, GlobalCopy(&kJapanese, sizeof kJapanese));
    }
    CloseClipboard();
}

} // namespace pelmor
