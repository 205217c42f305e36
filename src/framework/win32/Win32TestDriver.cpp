// The Win32 back end's test driver: what a person does, acted out through
// the messages the controls get from the desktop, and keys through the
// message loop's own key path.
#include "framework/win32/Win32DialogBackend.h"

#include "framework/GuiApplication.h"

#include <commctrl.h>

namespace pelmor {

// What a person does happens in the active window.
void Win32DialogBackend::EnsureActive()
{
    if (GetActiveWindow() == hwnd_)
        return;
    SetForegroundWindow(hwnd_);
    SetActiveWindow(hwnd_);
    for (int i = 0; i < 20 && GetActiveWindow() != hwnd_; ++i) {
        ProcessPendingEvents();
        Sleep(5);
    }
}

void Win32DialogBackend::UserClick(int id)
{
    EnsureActive();
    HWND control = Control(id);
    if (!control || !IsWindowEnabled(control))
        return;
    switch (KindOf(id)) {
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
        // The button's own mouse handling: it takes the focus on the press
        // (the box that had it reports its loss first), then clicks on the
        // release.
        SendMessageW(control, BM_CLICK, 0, 0);
        break;
    case ControlKind::Label:
        if (links_.count(id)) {
            SendMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, 0);
            SendMessageW(control, WM_LBUTTONUP, 0, 0);
        }
        break;
    case ControlKind::GroupBox:
    case ControlKind::Icon:
        break;
    default:
        ::SetFocus(control);
        break;
    }
    ProcessPendingEvents();
}

// Below the rows a click clears the selection of a single-selection list
// view; on a row it selects that row. Either way the list view tells its
// dialog of the double click.
void Win32DialogBackend::UserDoubleClickRow(int id, int row)
{
    EnsureActive();
    HWND list = Control(id);
    if (!list || KindOf(id) != ControlKind::ListView || !IsWindowEnabled(list))
        return;
    ::SetFocus(list);
    ListSelectRow(id, row);
    NMITEMACTIVATE activate{};
    activate.hdr.hwndFrom = list;
    activate.hdr.idFrom = static_cast<UINT_PTR>(id);
    activate.hdr.code = static_cast<UINT>(NM_DBLCLK);
    activate.iItem = row;
    SendMessageW(hwnd_, WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&activate));
    ProcessPendingEvents();
}

// As the Tab key moves it: the dialog manager's WM_NEXTDLGCTL, which also
// selects an edit's text.
void Win32DialogBackend::UserFocus(int id)
{
    EnsureActive();
    if (HWND control = Control(id))
        SendMessageW(hwnd_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
    ProcessPendingEvents();
}

// The key is queued to the focused control and taken from the queue by
// the same path as in the modal run; what a control does with a key it
// gets (a line break) arrives as WM_CHAR and is run too.
void Win32DialogBackend::UserKey(Key key)
{
    EnsureActive();
    HWND target = GetFocus();
    if (!target || !IsChild(hwnd_, target))
        target = hwnd_;
    const WPARAM vk = key == Key::Enter ? VK_RETURN : VK_ESCAPE;
    const UINT scan = MapVirtualKeyW(static_cast<UINT>(vk), MAPVK_VK_TO_VSC);
    PostMessageW(target, WM_KEYDOWN, vk, static_cast<LPARAM>(1 | (scan << 16)));
    ProcessPendingEvents();
    PostMessageW(target, WM_KEYUP, vk, static_cast<LPARAM>(1 | (scan << 16) | (3u << 30)));
    ProcessPendingEvents();
}

// The caption's close button: the window menu's Close command, as
// Windows sends it.
void Win32DialogBackend::UserClose()
{
    EnsureActive();
    SendMessageW(hwnd_, WM_SYSCOMMAND, SC_CLOSE, 0);
    ProcessPendingEvents();
}

bool Win32DialogBackend::IsShown() const
{
    return hwnd_ && (GetWindowLongPtrW(hwnd_, GWL_STYLE) & WS_VISIBLE);
}

} // namespace pelmor
