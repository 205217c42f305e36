// The Win32 back end's test driver: what a person does, acted out through
// the messages the controls get from the desktop, and keys through the
// message loop's own key path.
#include "framework/DialogTestDriver.h"
#include "framework/GuiApplication.h"
#include "framework/win32/Win32DialogBackend.h"

#include <commctrl.h>

namespace pelmor {

class Win32TestDriver final : public DialogTestDriver {
public:
    explicit Win32TestDriver(Win32DialogBackend& backend) : b_(backend) {}

    void UserClick(int id) override
    {
        EnsureActive();
        HWND control = b_.Control(id);
        if (!control || !IsWindowEnabled(control))
            return;
        switch (b_.KindOf(id)) {
        case ControlKind::PushButton:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
            // The button's own mouse handling: it takes the focus on the
            // press (the box that had it reports its loss first), then
            // clicks on the release.
            SendMessageW(control, BM_CLICK, 0, 0);
            break;
        case ControlKind::Label:
            if (b_.links_.count(id)) {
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

    // Below the rows a click clears the selection of a single-selection
    // list view; on a row it selects that row. Either way the list view
    // tells its dialog of the double click.
    void UserDoubleClickRow(int id, int row) override
    {
        HWND list = ClickRow(id, row);
        if (!list)
            return;
        NMITEMACTIVATE activate{};
        activate.hdr.hwndFrom = list;
        activate.hdr.idFrom = static_cast<UINT_PTR>(id);
        activate.hdr.code = static_cast<UINT>(NM_DBLCLK);
        activate.iItem = row;
        SendMessageW(b_.hwnd_, WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&activate));
        ProcessPendingEvents();
    }

    // As the Tab key moves it: the dialog manager's WM_NEXTDLGCTL, which
    // also selects an edit's text.
    void UserFocus(int id) override
    {
        EnsureActive();
        if (HWND control = b_.Control(id))
            SendMessageW(b_.hwnd_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
        ProcessPendingEvents();
    }

    // The key is queued to the focused control and taken from the queue by
    // the same path as in the modal run; what a control does with a key it
    // gets (a line break) arrives as WM_CHAR and is run too.
    void UserKey(Key key) override
    {
        EnsureActive();
        HWND target = GetFocus();
        if (!target || !IsChild(b_.hwnd_, target))
            target = b_.hwnd_;
        const WPARAM vk = key == Key::Enter ? VK_RETURN : VK_ESCAPE;
        const UINT scan = MapVirtualKeyW(static_cast<UINT>(vk), MAPVK_VK_TO_VSC);
        PostMessageW(target, WM_KEYDOWN, vk, static_cast<LPARAM>(1 | (scan << 16)));
        ProcessPendingEvents();
        PostMessageW(target, WM_KEYUP, vk, static_cast<LPARAM>(1 | (scan << 16) | (3u << 30)));
        ProcessPendingEvents();
    }

    // The caption's close button: the window menu's Close command, as
    // Windows sends it.
    void UserClose() override
    {
        EnsureActive();
        SendMessageW(b_.hwnd_, WM_SYSCOMMAND, SC_CLOSE, 0);
        ProcessPendingEvents();
    }

    // As the edit takes typed text: the selection replaced, EN_CHANGE sent.
    void UserType(int id, std::string_view text) override
    {
        EnsureActive();
        HWND edit = b_.Control(id);
        if (!edit || b_.KindOf(id) != ControlKind::Edit || !IsWindowEnabled(edit))
            return;
        ::SetFocus(edit);
        SendMessageW(edit, EM_SETSEL, 0, -1);
        SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(Cp932ToWide(text).c_str()));
        ProcessPendingEvents();
    }

    void UserSelectRow(int id, int row) override
    {
        if (ClickRow(id, row))
            ProcessPendingEvents();
    }

    bool IsShown() const override { return b_.hwnd_ && (GetWindowLongPtrW(b_.hwnd_, GWL_STYLE) & WS_VISIBLE); }

    std::vector<std::string> ComboItemsShown(int id) const override
    {
        std::vector<std::string> items;
        HWND combo = b_.Control(id);
        const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            std::wstring text(static_cast<std::size_t>(SendMessageW(combo, CB_GETLBTEXTLEN, i, 0)), L'\0');
            SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()));
            items.push_back(WideToCp932(text));
        }
        return items;
    }

    int ListColumnCount(int id) const override { return b_.ListColumnCount(id); }

    ListColumn ListColumnAt(int id, int column) const override
    {
        if (column < 0 || column >= b_.ListColumnCount(id))
            return {};
        wchar_t text[256] = {};
        LVCOLUMNW info{};
        info.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        info.pszText = text;
        info.cchTextMax = 256;
        if (!SendMessageW(b_.Control(id), LVM_GETCOLUMNW, static_cast<WPARAM>(column),
                          reinterpret_cast<LPARAM>(&info)))
            return {};
        return {WideToCp932(text), info.cx,
                (info.fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_CENTER ? ColumnAlign::Center : ColumnAlign::Left};
    }

    int TimerPeriod(int timerId) const override
    {
        const auto it = b_.timerPeriods_.find(timerId);
        return it != b_.timerPeriods_.end() ? it->second : 0;
    }

    // The tick's WM_TIMER, sent to the dialog procedure as the message
    // loop dispatches it.
    void FireTimer(int timerId) override
    {
        if (TimerPeriod(timerId) != 0)
            SendMessageW(b_.hwnd_, WM_TIMER, static_cast<WPARAM>(timerId), 0);
    }

private:
    // A click on a row of an enabled list view: the focus, then the row
    // selected (none below the rows). The list, or null when it is none.
    HWND ClickRow(int id, int row)
    {
        EnsureActive();
        HWND list = b_.Control(id);
        if (!list || b_.KindOf(id) != ControlKind::ListView || !IsWindowEnabled(list))
            return nullptr;
        ::SetFocus(list);
        b_.ListSelectRow(id, row);
        return list;
    }

    // What a person does happens in the active window.
    void EnsureActive()
    {
        HWND window = b_.hwnd_;
        if (GetActiveWindow() == window)
            return;
        SetForegroundWindow(window);
        SetActiveWindow(window);
        for (int i = 0; i < 20 && GetActiveWindow() != window; ++i) {
            ProcessPendingEvents();
            Sleep(5);
        }
    }

    Win32DialogBackend& b_;
};

std::unique_ptr<DialogTestDriver> CreateTestDriver(DialogBackend& backend)
{
    return std::make_unique<Win32TestDriver>(static_cast<Win32DialogBackend&>(backend));
}

} // namespace pelmor
