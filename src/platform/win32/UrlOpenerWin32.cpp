#include "platform/UrlOpener.h"

#include "platform/win32/WideText.h"

#include <utility>
#include <windows.h>

#include <shellapi.h>

namespace pelmor {

ShellUrlOpener::ShellUrlOpener(UiThreadPoster post) : post_(std::move(post)) {}

void ShellUrlOpener::Open(std::string_view url, FailureHandler failed)
{
    // The shell starts the handler of the URL's scheme and returns; it
    // says at once when there is none or it cannot be started (a result
    // of 32 or less). The URL goes as UTF-16 text, not percent-encoded.
    const std::wstring wide = Cp932ToWide(url);
    const HINSTANCE result = ShellExecuteW(nullptr, L"open", wide.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    if (reinterpret_cast<INT_PTR>(result) <= 32 && failed)
        failed();
}

} // namespace pelmor
