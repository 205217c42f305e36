// startup_launcher PROGRAM: starts PROGRAM in its own folder and prints
// "startup_ms=T peak_rss_kb=M": T from the process's creation to its first
// visible top-level window with the process idle in its message loop
// (WaitForInputIdle), M the process's peak working set then. Then closes
// the window (WM_CLOSE) and waits for the program to end. For
// bench/startup-wine.sh.

#include <windows.h>

#include <psapi.h>

#include <cstdio>
#include <string>

namespace {

// Starts one process, then polls it about once a millisecond until it exits, shows a window or
// runs out of time. Search carries the process id through EnumWindows into FindVisibleWindow and
// brings the window handle back, null while nothing has matched. Time and memory are read and
// printed before the window is asked to close, so shutdown does not count in them.
struct Search {
    DWORD processId;
    HWND window;
};

BOOL CALLBACK FindVisibleWindow(HWND window, LPARAM param)
{
    auto* search = reinterpret_cast<Search*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    // An owned window, such as a dialog of another window, is passed over. Returning FALSE below
    // ends the enumeration at the first match.
    if (owner == search->processId && IsWindowVisible(window) && GetWindow(window, GW_OWNER) == nullptr) {
        search->window = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: startup_launcher PROGRAM\n");
        return 2;
    }
    std::wstring program = argv[1];
    // Keeps the trailing separator: C:\app\x.exe gives C:\app\. Without a separator, npos + 1
    // wraps to 0 and the folder is empty, so the child inherits the current directory.
    std::wstring folder = program.substr(0, program.find_last_of(L"\\/") + 1);
    // The quotes keep a path with spaces as one argument. CreateProcessW may write into this
    // buffer, so it must be modifiable.
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    LARGE_INTEGER frequency, started, shown;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&started);
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &startup, &process)) {
        std::fprintf(stderr, "cannot start the program: error %lu\n", GetLastError());
        return 1;
    }
    Search search{process.dwProcessId, nullptr};
    for (;;) {
        if (WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0) {
            std::fprintf(stderr, "the program ended without a window\n");
            return 1;
        }
        if (WaitForInputIdle(process.hProcess, 0) == 0) {
            EnumWindows(FindVisibleWindow, reinterpret_cast<LPARAM>(&search));
            if (search.window)
                break;
        }
        Sleep(1);
        QueryPerformanceCounter(&shown);
        if ((shown.QuadPart - started.QuadPart) / frequency.QuadPart > 30) {
            std::fprintf(stderr, "no window within 30 s\n");
            TerminateProcess(process.hProcess, 1);
            return 1;
        }
    }
    QueryPerformanceCounter(&shown);
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    GetProcessMemoryInfo(process.hProcess, &memory, sizeof memory);
    // At 10,000,000 ticks a second, 2,500,000 ticks give 250.0 ms.
    const double ms = 1000.0 * static_cast<double>(shown.QuadPart - started.QuadPart) /
                      static_cast<double>(frequency.QuadPart);
    std::printf("startup_ms=%.1f peak_rss_kb=%lu\n", ms, static_cast<unsigned long>(memory.PeakWorkingSetSize / 1024));
    std::fflush(stdout);
    // Posting returns at once, so a window that does not answer costs no more than the 10 s wait
    // below.
    PostMessageW(search.window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) {
        std::fprintf(stderr, "the program did not end after WM_CLOSE\n");
        TerminateProcess(process.hProcess, 1);
        return 1;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return 0;
}
