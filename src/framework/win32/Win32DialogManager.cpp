// The Win32 back end's dialog manager: the dialog procedure, which turns
// the controls' notifications into the dialog's events, and the key path
// of the message loop.
// - Enter and Escape go to the dialog before IsDialogMessage (which would
//   press a default button or send IDCANCEL); a key the dialog does not
//   consume goes on, so a multi-line edit (ES_WANTRETURN) gets its line
//   break. While a combo box's list is open, the box keeps the keys. Enter
//   and Space on a focused link click it.
// - WM_CLOSE is reported once as a close request and never reaches
//   DefDlgProc, which would send IDCANCEL.
// - WM_INITDIALOG returns FALSE: CDialog places the first focus.
// - Alt keys pressed in a combo box go to the default handling, so that
//   Alt+F4 closes the window there too.
// - The focus is remembered while the window is inactive and given back
//   on activation.
// - A log-off or shutdown may go ahead (WM_QUERYENDSESSION); when it does
//   (WM_ENDSESSION), the framework ends the session before the message
//   returns, since the process may be ended right after: every dialog
//   cancelled and the main window's settings saved. Each top-level window
//   gets the message; the first one does it for all.
#include "framework/win32/Win32DialogBackend.h"
#include "framework/win32/Win32Dpi.h"

#include <commctrl.h>

#include <utility>

namespace pelmor {

std::map<HWND, Win32DialogBackend*>& Win32DialogBackend::OpenDialogs()
{
    static std::map<HWND, Win32DialogBackend*> dialogs;
    return dialogs;
}

Win32DialogBackend* Win32DialogBackend::Of(HWND window)
{
    if (!window)
        return nullptr;
    const auto it = OpenDialogs().find(GetAncestor(window, GA_ROOT));
    return it == OpenDialogs().end() ? nullptr : it->second;
}

bool Win32DialogBackend::PreTranslate(const MSG& msg)
{
    if (msg.message != WM_KEYDOWN || !IsWindowEnabled(hwnd_))
        return false;
    const int focused = IdOf(GetFocus());
    // A focused link opens as a click opens it.
    if ((msg.wParam == VK_RETURN || msg.wParam == VK_SPACE) && links_.count(focused)) {
        events_.ControlEventHappened(focused, ControlEvent::Clicked);
        return true;
    }
    if (msg.wParam != VK_RETURN && msg.wParam != VK_ESCAPE)
        return false;
    if (IsKind(focused, {ControlKind::DropDownCombo, ControlKind::DropListCombo}) &&
        SendMessageW(Control(focused), CB_GETDROPPEDSTATE, 0, 0))
        return false;
    return events_.KeyPressed(msg.wParam == VK_RETURN ? Key::Enter : Key::Escape);
}

namespace {

// Wine's combo box keeps every Alt key for itself, Alt+Up and Alt+Down
// (which open its list) and all others alike; Windows' passes the others
// on to the default handling, which turns Alt+F4 into the window's Close.
bool IsComboBoxSystemKey(const MSG& msg)
{
    if (msg.message != WM_SYSKEYDOWN || msg.wParam == VK_UP || msg.wParam == VK_DOWN)
        return false;
    wchar_t name[16] = {};
    GetClassNameW(msg.hwnd, name, 16);
    return lstrcmpiW(name, WC_COMBOBOXW) == 0;
}

} // namespace

void DispatchUiMessage(MSG& msg)
{
    if (IsComboBoxSystemKey(msg)) {
        TranslateMessage(&msg);
        DefWindowProcW(msg.hwnd, msg.message, msg.wParam, msg.lParam);
        return;
    }
    if (Win32DialogBackend* dialog = Win32DialogBackend::Of(msg.hwnd)) {
        if (dialog->PreTranslate(msg))
            return;
        // The dialog may have been destroyed while it handled the key.
        dialog = Win32DialogBackend::Of(msg.hwnd);
        if (dialog && IsDialogMessageW(dialog->Window(), &msg))
            return;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

INT_PTR CALLBACK Win32DialogBackend::DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        auto* self = reinterpret_cast<Win32DialogBackend*>(lParam);
        self->hwnd_ = hwnd;
        self->KeepControlHandles();
        // Icons given at the window's creation were made at the scale of
        // that moment.
        const UINT iconsDpi = std::exchange(self->dpi_, win32::WindowDpi(hwnd));
        if (self->icon_ && iconsDpi != self->dpi_)
            self->LoadWindowIcons();
        SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
        OpenDialogs()[hwnd] = self;
        return FALSE;
    }
    auto* self = reinterpret_cast<Win32DialogBackend*>(GetWindowLongPtrW(hwnd, DWLP_USER));
    return self ? self->HandleMessage(message, wParam, lParam) : FALSE;
}

// The minimised window draws its icon centred on its background.
bool Win32DialogBackend::PaintMinimized()
{
    if (!icon_ || !IsIconic(hwnd_))
        return false;
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd_, &paint);
    SendMessageW(hwnd_, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    RECT client;
    GetClientRect(hwnd_, &client);
    const int size = win32::IconSize(false, dpi_);
    const int x = (client.right - client.left - size + 1) / 2;
    const int y = (client.bottom - client.top - size + 1) / 2;
    DrawIconEx(dc, x, y, icon_, size, size, 0, nullptr, DI_NORMAL);
    EndPaint(hwnd_, &paint);
    return true;
}

INT_PTR Win32DialogBackend::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND: {
        const int id = static_cast<int>(static_cast<short>(LOWORD(wParam)));
        const int code = HIWORD(wParam);
        // From a control only: IsDialogMessage's own IDOK and IDCANCEL
        // (lParam 0) are none of the program's.
        if (!lParam)
            return TRUE;
        if (code == BN_CLICKED &&
            IsKind(id, {ControlKind::PushButton, ControlKind::CheckBox, ControlKind::RadioButton}))
            events_.ControlEventHappened(id, ControlEvent::Clicked);
        else if (code == STN_CLICKED && links_.count(id))
            events_.ControlEventHappened(id, ControlEvent::Clicked);
        else if (code == CBN_KILLFOCUS && IsKind(id, {ControlKind::DropDownCombo, ControlKind::DropListCombo}))
            events_.ControlEventHappened(id, ControlEvent::KillFocus);
        else if (code == EN_CHANGE && IsKind(id, {ControlKind::Edit}))
            events_.ControlEventHappened(id, ControlEvent::Changed);
        return TRUE;
    }
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        const int id = static_cast<int>(header->idFrom);
        if (header->code == static_cast<UINT>(NM_DBLCLK) && IsKind(id, {ControlKind::ListView})) {
            events_.ControlEventHappened(id, ControlEvent::DoubleClicked);
            return TRUE;
        }
        if (IsKind(id, {ControlKind::ListView})) {
            // A move from one row to the next comes as two changes, the old
            // row's and the new one's, and deleted rows leave without a
            // change of state: one report once all is done.
            const auto* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
            const bool selectionMay =
                header->code == static_cast<UINT>(LVN_DELETEITEM) ||
                header->code == static_cast<UINT>(LVN_DELETEALLITEMS) ||
                (header->code == static_cast<UINT>(LVN_ITEMCHANGED) && (change->uChanged & LVIF_STATE) &&
                 ((change->uNewState ^ change->uOldState) & LVIS_SELECTED));
            if (selectionMay && selectionPending_.insert(id).second)
                PostMessageW(hwnd_, kSelectionMoved, static_cast<WPARAM>(id), 0);
        }
        return FALSE;
    }
    case kSelectionMoved: {
        const int id = static_cast<int>(wParam);
        selectionPending_.erase(id);
        events_.ControlEventHappened(id, ControlEvent::SelectionMoved);
        return TRUE;
    }
    case WM_CLOSE:
        events_.CloseRequested();
        return TRUE;
    case WM_SETTINGCHANGE:
        // A screen reader that starts while the window is open.
        if (wParam == SPI_SETSCREENREADER)
            AnnotateForScreenReader();
        return FALSE;
    case WM_QUERYENDSESSION:
        SetWindowLongPtrW(hwnd_, DWLP_MSGRESULT, TRUE);
        return TRUE;
    case WM_ENDSESSION:
        if (wParam)
            RunSessionEnd();
        SetWindowLongPtrW(hwnd_, DWLP_MSGRESULT, 0);
        return TRUE;
    case WM_SYSCOMMAND: {
        sysCommandWParam_ = wParam;
        sysCommandLParam_ = lParam;
        events_.SystemCommandChosen(static_cast<unsigned>(wParam & 0xFFF0));
        sysCommandWParam_ = 0;
        sysCommandLParam_ = 0;
        return TRUE;
    }
    case WM_TIMER:
        events_.TimerFired(static_cast<int>(wParam));
        return TRUE;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            if (HWND focus = GetFocus(); focus && IsChild(hwnd_, focus))
                lastFocus_ = focus;
        } else if (lastFocus_ && IsWindow(lastFocus_) && IsChild(hwnd_, lastFocus_)) {
            ::SetFocus(lastFocus_);
        } else {
            return FALSE;
        }
        return TRUE;
    case WM_CTLCOLORSTATIC: {
        const int id = IdOf(reinterpret_cast<HWND>(lParam));
        if (!links_.count(id))
            return FALSE;
        auto dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, RGB(0, 0, 255));
        SetBkMode(dc, TRANSPARENT);
        return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_SETCURSOR:
        if (links_.count(IdOf(reinterpret_cast<HWND>(wParam)))) {
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            SetWindowLongPtrW(hwnd_, DWLP_MSGRESULT, TRUE);
            return TRUE;
        }
        return FALSE;
    case WM_PAINT:
        return PaintMinimized() ? TRUE : FALSE;
    case WM_QUERYDRAGICON:
        return reinterpret_cast<INT_PTR>(icon_);
    case kResumeListRedraw:
        ResumeListRedraw();
        return TRUE;
    // The dialog manager rescales the window and its template's controls
    // (the default handling); the rest follows once it has.
    case win32::kWmDpiChanged:
        PostMessageW(hwnd_, kDpiChanged, LOWORD(wParam), 0);
        return FALSE;
    case kDpiChanged:
        RescaleForDpi(static_cast<UINT>(wParam));
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace pelmor
