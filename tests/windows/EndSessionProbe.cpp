// end_session_probe: a log-off as Windows tells a program of it. Every
// visible top-level window of the thread that owns the window captioned
// ペルモア is asked first (WM_QUERYENDSESSION); when all agree, each is told
// that the session ends (WM_ENDSESSION, TRUE). Returns once every window
// has handled the message, as the system waits for it before it may end
// the process. Ends with 1 when there is no such window or one refuses.

#include <cstdio>
#include <vector>
#include <windows.h>

namespace {

BOOL CALLBACK CollectVisible(HWND window, LPARAM windows)
{
    if (IsWindowVisible(window))
        reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

} // namespace

int wmain()
{
    HWND main = FindWindowW(L"#32770", L"ペルモア");
    if (!main) {
        std::fprintf(stderr, "no main window\n");
        return 1;
    }
    std::vector<HWND> windows;
    EnumThreadWindows(GetWindowThreadProcessId(main, nullptr), CollectVisible, reinterpret_cast<LPARAM>(&windows));
    for (HWND window : windows) {
        DWORD_PTR agreed = 0;
        if (!SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 10000, &agreed) ||
            !agreed) {
            std::fprintf(stderr, "a window does not let the session end\n");
            return 1;
        }
    }
    for (HWND window : windows)
        SendMessageTimeoutW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 10000, nullptr);
    std::printf("%u windows told of the session's end\n", static_cast<unsigned>(windows.size()));
    return 0;
}
