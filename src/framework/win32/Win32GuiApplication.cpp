// The Win32 back end for the life of the program: the common controls, a
// message-only window that takes tasks posted from any thread, the loop's
// pending messages and the session's end. (COM is set up by the URL
// opener, at the first hand-off.)
#include "framework/GuiApplication.h"

#include "framework/win32/Win32DialogBackend.h"
#include "platform/win32/Win32Clipboard.h"

#include <windows.h>
#include <commctrl.h>

#include <deque>
#include <utility>

namespace pelmor {
namespace {

constexpr UINT kRunTasks = WM_APP + 1;

// The window that posted tasks go to, while the application lives, and the
// tasks waiting for it. The lock keeps a post from another thread from
// meeting an application being destroyed. (A slim reader/writer lock of
// the system, held exclusively: it needs no set-up and cannot fail.)
SRWLOCK postLock = SRWLOCK_INIT;
HWND postTarget = nullptr;
std::deque<std::function<void()>> postedTasks;

void (*sessionEndHandler)() = nullptr;

// Holds postLock while it lives.
class PostLockHeld {
public:
    PostLockHeld() { AcquireSRWLockExclusive(&postLock); }
    ~PostLockHeld() { ReleaseSRWLockExclusive(&postLock); }
    PostLockHeld(const PostLockHeld&) = delete;
    PostLockHeld& operator=(const PostLockHeld&) = delete;
};

LRESULT CALLBACK TaskWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != kRunTasks)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    for (;;) {
        std::function<void()> task;
        {
            const PostLockHeld lock;
            if (postedTasks.empty())
                break;
            task = std::move(postedTasks.front());
            postedTasks.pop_front();
        }
        task();
    }
    return 0;
}

} // namespace

struct GuiApplication::Impl {
    Impl()
    {
        INITCOMMONCONTROLSEX controls{sizeof controls,
                                      ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_LISTVIEW_CLASSES};
        InitCommonControlsEx(&controls);
        WNDCLASSEXW cls{};
        cls.cbSize = sizeof cls;
        cls.lpfnWndProc = TaskWindowProc;
        cls.hInstance = GetModuleHandleW(nullptr);
        cls.lpszClassName = L"PelmorUiTasks";
        RegisterClassExW(&cls);
        HWND window = CreateWindowExW(0, cls.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                      cls.hInstance, nullptr);
        const PostLockHeld lock;
        postTarget = window;
    }
    ~Impl()
    {
        HWND window = nullptr;
        {
            const PostLockHeld lock;
            window = std::exchange(postTarget, nullptr);
            postedTasks.clear();
        }
        if (window)
            DestroyWindow(window);
    }
};

GuiApplication::GuiApplication(int&, char**) : impl_(std::make_unique<Impl>()) {}

GuiApplication::~GuiApplication() = default;

void SetSessionEndHandler(void (*handler)())
{
    sessionEndHandler = handler;
}

void RunSessionEnd()
{
    if (sessionEndHandler)
        sessionEndHandler();
}

// A log-off or shutdown reaches the windows as WM_ENDSESSION (the dialog
// manager's); there are no signals to take.
struct SessionEndOnSignals::Impl {};

SessionEndOnSignals::SessionEndOnSignals() = default;

SessionEndOnSignals::~SessionEndOnSignals() = default;

void PostToUiThread(std::function<void()> task)
{
    const PostLockHeld lock;
    if (!postTarget)
        return;
    postedTasks.push_back(std::move(task));
    PostMessageW(postTarget, kRunTasks, 0, 0);
}

void ProcessPendingEvents()
{
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        DispatchUiMessage(msg);
    }
}

Clipboard& SystemClipboard()
{
    static Win32Clipboard clipboard;
    return clipboard;
}

} // namespace pelmor
