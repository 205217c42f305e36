#include "platform/UrlOpener.h"

#include "platform/win32/SystemLibrary.h"
#include "platform/win32/WideText.h"

#include <string>
#include <utility>
#include <windows.h>

#include <objbase.h>
#include <shellapi.h>

namespace pelmor {

namespace {

// Wine 8's ShellExecuteW ends the calling program on a URL of 984 UTF-16
// characters or more (983 opens), whatever command line the handler of
// the scheme has; Windows hands a mail program a command line of about
// 2,000 characters at most. 900 keeps clear of both, with a margin for
// other Wine versions. (Measured with tests/windows/measure-shell-url-limit.sh.)
constexpr std::size_t kMaxShellUrlLength = 900;

// The shell and COM, which the shell may use to start a handler, are
// loaded at the first hand-off, not at start: under Wine loading them
// takes about a twentieth of the program's start-up. Only the UI thread
// hands off, so COM is initialised there, once, for the rest of the run.
decltype(&ShellExecuteW) LoadShellExecute()
{
    static const auto shellExecute = [] {
        if (const auto initialise = SystemFunction<decltype(&CoInitializeEx)>(L"ole32.dll", "CoInitializeEx"))
            initialise(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
        return SystemFunction<decltype(&ShellExecuteW)>(L"shell32.dll", "ShellExecuteW");
    }();
    return shellExecute;
}

} // namespace

ShellUrlOpener::ShellUrlOpener(UiThreadPoster post) : post_(std::move(post)) {}

std::size_t ShellUrlOpener::MaxUrlLength() const
{
    return kMaxShellUrlLength;
}

std::size_t ShellUrlOpener::UrlLength(std::string_view url) const
{
    return Cp932ToWide(url).size();
}

void ShellUrlOpener::Open(std::string_view url, FailureHandler failed)
{
    // The shell starts the handler of the URL's scheme and returns; it
    // says at once when there is none or it cannot be started (a result
    // of 32 or less). The URL goes as UTF-16 text, not percent-encoded.
    const auto shellExecute = LoadShellExecute();
    const std::wstring wide = Cp932ToWide(url);
    const HINSTANCE result =
        shellExecute ? shellExecute(nullptr, L"open", wide.c_str(), nullptr, nullptr, SW_SHOWNORMAL) : nullptr;
    if (reinterpret_cast<INT_PTR>(result) <= 32 && failed)
        failed();
}

} // namespace pelmor
