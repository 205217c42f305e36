// The Win32 back end's window: an extended dialog template made in memory
// from the program's template, the dialog created hidden from it, moved,
// shown once, its window menu, the modal run, timers and the warning box.
#include "framework/win32/Win32DialogBackend.h"
#include "framework/win32/Win32AccessibleNames.h"
#include "framework/win32/Win32Dpi.h"
#include "platform/FilePath.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace pelmor {
namespace {

// DLGTEMPLATEEX and DLGITEMTEMPLATEEX, written field by field: words,
// double words and zero-ended UTF-16 strings, each item on a double word.
class TemplateWriter {
public:
    void Word(WORD value) { Put(&value, sizeof value); }
    void DoubleWord(DWORD value) { Put(&value, sizeof value); }
    void Short(short value) { Put(&value, sizeof value); }
    void Byte(BYTE value) { bytes_.push_back(value); }
    void String(const std::wstring& text)
    {
        Put(text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    }
    void AlignToDoubleWord()
    {
        while (bytes_.size() % 4 != 0)
            bytes_.push_back(0);
    }
    void PatchWord(std::size_t at, WORD value) { std::memcpy(bytes_.data() + at, &value, sizeof value); }
    std::size_t Size() const { return bytes_.size(); }
    // DWORD-aligned memory, as the dialog manager wants it.
    std::vector<DWORD> Aligned() const
    {
        std::vector<DWORD> out((bytes_.size() + 3) / 4);
        std::memcpy(out.data(), bytes_.data(), bytes_.size());
        return out;
    }

private:
    void Put(const void* data, std::size_t size)
    {
        const auto* p = static_cast<const BYTE*>(data);
        bytes_.insert(bytes_.end(), p, p + size);
    }
    std::vector<BYTE> bytes_;
};

// The control's window style as the program's resources have it, less
// what CDialog does itself: combo boxes are never sorted by Windows (CDialog
// keeps their order) and push buttons are never the dialog manager's
// default buttons (CDialog presses them).
DWORD ControlStyle(const ControlTemplate& control)
{
    std::uint32_t bits = win32::Style(control);
    if (control.kind == ControlKind::DropDownCombo || control.kind == ControlKind::DropListCombo)
        bits &= ~win32::kCbsSort;
    if (control.kind == ControlKind::PushButton)
        bits &= ~win32::kBsDefPushButton;
    if (control.kind == ControlKind::ListView)
        bits |= LVS_SHOWSELALWAYS;
    return bits;
}

// The dialog's own style, never visible: CDialog shows the window once it
// is initialised.
DWORD DialogStyle(const DialogTemplate& dialog)
{
    std::uint32_t bits = dialog.win32Style;
    if (!bits)
        bits = win32::kModalDialog | ((dialog.styles & dialogstyle::MinimizeBox) ? win32::kMinimizeBox : 0u);
    return bits & ~win32::kVisible;
}

std::vector<DWORD> BuildTemplate(const DialogTemplate& dialog)
{
    DWORD styleBits = DialogStyle(dialog) | DS_SETFONT;
    // The shell's dialog font stands for a template without a face of its own.
    const std::wstring face = dialog.fontName.empty() ? std::wstring(L"MS Shell Dlg") : Cp932ToWide(dialog.fontName);
    if (dialog.fontName.empty())
        styleBits |= DS_SHELLFONT;
    const DWORD exStyle = dialog.win32ExStyle | ((dialog.styles & dialogstyle::AppWindow) ? WS_EX_APPWINDOW : 0);

    TemplateWriter w;
    w.Word(1);       // dlgVer
    w.Word(0xFFFF);  // signature: extended template
    w.DoubleWord(0); // helpID
    w.DoubleWord(exStyle);
    w.DoubleWord(styleBits);
    w.Word(static_cast<WORD>(dialog.controls.size()));
    w.Short(0);
    w.Short(0);
    w.Short(static_cast<short>(dialog.cx));
    w.Short(static_cast<short>(dialog.cy));
    w.Word(0); // no menu
    w.Word(0); // the dialog class
    w.String(Cp932ToWide(dialog.caption));
    w.Word(static_cast<WORD>(dialog.pointSize));
    w.Word(FW_NORMAL);
    w.Byte(FALSE);
    w.Byte(SHIFTJIS_CHARSET);
    w.String(face);

    for (const ControlTemplate& control : dialog.controls) {
        w.AlignToDoubleWord();
        w.DoubleWord(0); // helpID
        w.DoubleWord(win32::ExStyle(control));
        w.DoubleWord(ControlStyle(control));
        w.Short(static_cast<short>(control.x));
        w.Short(static_cast<short>(control.y));
        w.Short(static_cast<short>(control.cx));
        w.Short(static_cast<short>(control.cy));
        w.DoubleWord(static_cast<DWORD>(control.id));
        w.String(Cp932ToWide(win32::ClassName(control.kind)));
        // The icon's picture is set once the window exists, when the program
        // has one; a missing resource would make the whole dialog fail.
        w.String(control.kind == ControlKind::Icon ? std::wstring() : Cp932ToWide(control.text));
        w.Word(0); // no creation data
    }
    return w.Aligned();
}

// The program's name: the executable's file name without its extension.
std::wstring ProgramName()
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return FilePath(path).stem().native();
}

Rect ToRect(const RECT& r)
{
    return {r.left, r.top, r.right, r.bottom};
}

// The window that is to have the program's icons, while it is being
// created, and the hook that waits for it.
thread_local Win32DialogBackend* iconsPending = nullptr;
thread_local HHOOK creationHook = nullptr;

} // namespace

// The icons are given before the window has a place on the screen: under
// Wine, each icon given later makes the X11 driver convert the pictures
// into the X window's properties again, some 5 ms at start-up. The dialog
// window is the first created; the hook is gone before its controls come.
LRESULT CALLBACK Win32DialogBackend::CreationHook(int code, WPARAM wParam, LPARAM lParam)
{
    const auto window = reinterpret_cast<HWND>(wParam);
    if (code != HCBT_CREATEWND || !iconsPending ||
        GetClassLongW(window, GCW_ATOM) != reinterpret_cast<ULONG_PTR>(WC_DIALOG))
        return CallNextHookEx(creationHook, code, wParam, lParam);
    Win32DialogBackend* self = std::exchange(iconsPending, nullptr);
    self->hwnd_ = window;
    self->dpi_ = win32::WindowDpi(window);
    self->LoadWindowIcons();
    const LRESULT result = CallNextHookEx(creationHook, code, wParam, lParam);
    UnhookWindowsHookEx(std::exchange(creationHook, nullptr));
    return result;
}

Win32DialogBackend::Win32DialogBackend(const DialogTemplate& dialog, DialogEvents& events, Win32DialogBackend* owner)
    : events_(events), owner_(owner ? owner->Window() : nullptr), templateControls_(dialog.controls)
{
    // By id; of two controls with one id the later one's kind counts.
    for (const ControlTemplate& control : dialog.controls)
        if (control.id != kNoControlId)
            controls_.push_back({control.id, control.kind, nullptr});
    std::stable_sort(controls_.begin(), controls_.end(),
                     [](const ControlEntry& a, const ControlEntry& b) { return a.id < b.id; });
    for (std::size_t i = 0; i + 1 < controls_.size();)
        if (controls_[i].id == controls_[i + 1].id)
            controls_.erase(controls_.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    const std::vector<DWORD> memory = BuildTemplate(dialog);
    if (dialog.styles & dialogstyle::ProgramIcon) {
        iconsPending = this;
        creationHook = SetWindowsHookExW(WH_CBT, &Win32DialogBackend::CreationHook, nullptr, GetCurrentThreadId());
    }
    hwnd_ = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(memory.data()),
                                       owner_, &Win32DialogBackend::DialogProc, reinterpret_cast<LPARAM>(this));
    // Where no dialog window was made, the hook is still waiting.
    iconsPending = nullptr;
    if (creationHook)
        UnhookWindowsHookEx(std::exchange(creationHook, nullptr));
    if (hwnd_) {
        SetUpControls(dialog);
        AnnotateForScreenReader();
    }
}

Win32DialogBackend::~Win32DialogBackend()
{
    if (hwnd_) {
        // Reports stop here: the dialog procedure forgets this object first.
        SetWindowLongPtrW(hwnd_, DWLP_USER, 0);
        OpenDialogs().erase(hwnd_);
        annotations_.reset();
        if (running_ && owner_)
            EnableWindow(owner_, TRUE);
        DestroyWindow(hwnd_);
    }
    if (linkFont_)
        DeleteObject(linkFont_);
    // The icons outlive the windows that showed them.
    for (HICON icon : {icon_, smallIcon_, controlIcon_})
        if (icon)
            DestroyIcon(icon);
}

void Win32DialogBackend::SetTitle(std::string_view title)
{
    SetWindowTextW(hwnd_, Cp932ToWide(title).c_str());
    if (annotations_)
        annotations_->Retitle();
}

std::string Win32DialogBackend::Title() const
{
    return WideToCp932(WindowText(hwnd_));
}

Rect Win32DialogBackend::WindowRect() const
{
    RECT r{};
    GetWindowRect(hwnd_, &r);
    return ToRect(r);
}

// The placement's restored frame is in work-area coordinates; the
// program's rectangles are in screen coordinates.
Rect Win32DialogBackend::NormalRect() const
{
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!GetWindowPlacement(hwnd_, &placement))
        return WindowRect();
    RECT r = placement.rcNormalPosition;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoW(MonitorFromWindow(hwnd_, MONITOR_DEFAULTTONEAREST), &monitor))
        OffsetRect(&r, monitor.rcWork.left - monitor.rcMonitor.left, monitor.rcWork.top - monitor.rcMonitor.top);
    return ToRect(r);
}

void Win32DialogBackend::Move(std::int32_t x, std::int32_t y)
{
    SetWindowPos(hwnd_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

Rect Win32DialogBackend::ClientRect() const
{
    RECT area{};
    GetClientRect(hwnd_, &area);
    MapWindowPoints(hwnd_, nullptr, reinterpret_cast<POINT*>(&area), 2);
    return ToRect(area);
}

void Win32DialogBackend::AppendSystemMenuSeparator()
{
    if (HMENU menu = GetSystemMenu(hwnd_, FALSE))
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
}

// The window's own commands are in the menu already where Windows has them.
void Win32DialogBackend::AppendSystemMenuItem(unsigned command, std::string_view text)
{
    HMENU menu = GetSystemMenu(hwnd_, FALSE);
    if (!menu)
        return;
    if ((command == kScMinimize || command == kScClose || command == kScRestore) &&
        GetMenuState(menu, command, MF_BYCOMMAND) != static_cast<UINT>(-1))
        return;
    AppendMenuW(menu, MF_STRING, command, Cp932ToWide(text).c_str());
}

// Windows' own handling, with the message's parameters when the command is
// the one being reported (a move or the menu key need them).
void Win32DialogBackend::DefaultSystemCommand(unsigned command)
{
    WPARAM wParam = command;
    LPARAM lParam = 0;
    if ((sysCommandWParam_ & 0xFFF0) == (command & 0xFFF0) && sysCommandWParam_ != 0) {
        wParam = sysCommandWParam_;
        lParam = sysCommandLParam_;
    }
    DefWindowProcW(hwnd_, WM_SYSCOMMAND, wParam, lParam);
}

void Win32DialogBackend::Show()
{
    ResumeListRedraw();
    ShowWindow(hwnd_, SW_SHOW);
    SetForegroundWindow(hwnd_);
}

// Our own modal loop: the owner is disabled meanwhile, every message goes
// through the dialogs' key path.
int Win32DialogBackend::RunModal()
{
    if (owner_)
        EnableWindow(owner_, FALSE);
    running_ = true;
    MSG msg{};
    while (running_) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (got < 0)
            break;
        DispatchUiMessage(msg);
    }
    running_ = false;
    // The owner is enabled before this window hides, so that it, not some
    // other window, becomes the active one.
    if (owner_)
        EnableWindow(owner_, TRUE);
    ShowWindow(hwnd_, SW_HIDE);
    return result_;
}

namespace {

// The warning box shown over `owner`: the thread's dialog owned by it that
// is none of ours.
struct WarningSearch {
    HWND owner;
    HWND found;
};

BOOL CALLBACK FindWarningBox(HWND window, LPARAM lParam)
{
    auto* search = reinterpret_cast<WarningSearch*>(lParam);
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (GetWindow(window, GW_OWNER) != search->owner || lstrcmpW(name, L"#32770") != 0 ||
        Win32DialogBackend::Of(window))
        return TRUE;
    search->found = window;
    return FALSE;
}

} // namespace

// A warning box open over the window is a modal run inside this one: it
// ends first (as its OK), or this one could not return.
void Win32DialogBackend::EndModal(int result)
{
    if (warningOpen_) {
        WarningSearch search{hwnd_, nullptr};
        EnumThreadWindows(GetCurrentThreadId(), FindWarningBox, reinterpret_cast<LPARAM>(&search));
        if (search.found)
            ::EndDialog(search.found, IDOK);
    }
    result_ = result;
    if (running_) {
        running_ = false;
        PostMessageW(hwnd_, WM_NULL, 0, 0);  // wakes the loop
        return;
    }
    ShowWindow(hwnd_, SW_HIDE);
}

void Win32DialogBackend::SetTimer(int timerId, int milliseconds)
{
    if (::SetTimer(hwnd_, static_cast<UINT_PTR>(timerId), static_cast<UINT>(milliseconds), nullptr))
        timerPeriods_[timerId] = milliseconds;
}

void Win32DialogBackend::KillTimer(int timerId)
{
    ::KillTimer(hwnd_, static_cast<UINT_PTR>(timerId));
    timerPeriods_.erase(timerId);
}

void Win32DialogBackend::ShowWarning(std::string_view text)
{
    warningOpen_ = true;
    MessageBoxW(hwnd_, Cp932ToWide(text).c_str(), ProgramName().c_str(), MB_ICONWARNING | MB_OK);
    warningOpen_ = false;
}

std::unique_ptr<DialogBackend> CreateDialogBackend(const DialogTemplate& dialog, DialogEvents& events,
                                                   DialogBackend* owner)
{
    return std::make_unique<Win32DialogBackend>(dialog, events, static_cast<Win32DialogBackend*>(owner));
}

Rect WorkAreaRect()
{
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return ToRect(area);
}

Rect VirtualScreenRect()
{
    const int x = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int y = GetSystemMetrics(SM_YVIRTUALSCREEN);
    return {x, y, x + GetSystemMetrics(SM_CXVIRTUALSCREEN), y + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

} // namespace pelmor
