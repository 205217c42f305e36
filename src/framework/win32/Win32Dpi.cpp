// The display scale of a window, and what the back end gives in pixels at
// that scale. The functions of newer Windows are looked up in user32
// (loaded already by every dialog), so that the program starts on Windows 7
// too.
#include "framework/win32/Win32Dpi.h"
#include "framework/win32/Win32DialogBackend.h"
#include "platform/win32/SystemLibrary.h"

#include <commctrl.h>

#include <algorithm>

namespace pelmor::win32 {
namespace {

UINT ScreenDpi()
{
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
    if (screen)
        ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : kBaseDpi;
}

} // namespace

UINT WindowDpi(HWND window)
{
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = SystemFunction<GetDpiForWindowFunction>(L"user32.dll", "GetDpiForWindow");
    if (getDpiForWindow && window)
        if (const UINT dpi = getDpiForWindow(window))
            return dpi;
    return ScreenDpi();
}

int ScaleToDpi(int pixels, UINT dpi)
{
    return MulDiv(pixels, static_cast<int>(dpi), static_cast<int>(kBaseDpi));
}

int IconSize(bool smallIcon, UINT dpi)
{
    const int metric = smallIcon ? SM_CXSMICON : SM_CXICON;
    using GetSystemMetricsForDpiFunction = int(WINAPI*)(int, UINT);
    static const auto forDpi = SystemFunction<GetSystemMetricsForDpiFunction>(L"user32.dll", "GetSystemMetricsForDpi");
    if (forDpi)
        if (const int size = forDpi(metric, dpi); size > 0)
            return size;
    return MulDiv(GetSystemMetrics(metric), static_cast<int>(dpi), static_cast<int>(ScreenDpi()));
}

} // namespace pelmor::win32

namespace pelmor {
namespace {

// The program's icon, the image of the size nearest to `size` from the
// icon group, owned by the caller.
HICON LoadProgramIcon(int size)
{
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kProgramIconId), IMAGE_ICON, size,
                                         size, LR_DEFAULTCOLOR));
}

// `icon` in place of `*held`, whose old icon goes once it is replaced.
void Replace(HICON& held, HICON icon)
{
    if (held)
        DestroyIcon(held);
    held = icon;
}

bool IsIconControl(HWND child)
{
    if ((GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON)
        return false;
    wchar_t name[16] = {};
    GetClassNameW(child, name, 16);
    return lstrcmpiW(name, L"Static") == 0;
}

} // namespace

void Win32DialogBackend::LoadWindowIcons()
{
    HICON big = LoadProgramIcon(win32::IconSize(false, dpi_));
    HICON little = LoadProgramIcon(win32::IconSize(true, dpi_));
    // The small one first: given the big one alone, the system makes a
    // small copy of it, to be thrown away at once.
    if (little)
        SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(little));
    if (big)
        SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    Replace(icon_, big);
    Replace(smallIcon_, little);
}

// The program's icon, where the template has one and the program too; the
// control takes the icon's size.
void Win32DialogBackend::LoadControlIcons()
{
    // Most windows have no icon control: their children are not walked.
    if (std::none_of(templateControls_.begin(), templateControls_.end(),
                     [](const ControlTemplate& control) { return control.kind == ControlKind::Icon; }))
        return;
    HICON icon = nullptr;
    for (HWND child = GetWindow(hwnd_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsIconControl(child))
            continue;
        if (!icon && !(icon = LoadProgramIcon(win32::IconSize(false, dpi_))))
            return;
        SendMessageW(child, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    }
    if (icon)
        Replace(controlIcon_, icon);
}

// Column widths as they are (a person may have dragged them), the link's
// font and the icons, from the old scale to the new one.
void Win32DialogBackend::RescaleForDpi(UINT dpi)
{
    if (dpi == 0 || dpi == dpi_)
        return;
    const UINT old = dpi_;
    dpi_ = dpi;
    const auto rescale = [&](int pixels) { return MulDiv(pixels, static_cast<int>(dpi), static_cast<int>(old)); };
    for (const ControlEntry& control : controls_) {
        if (control.kind != ControlKind::ListView)
            continue;
        for (int column = 0; column < ListColumnCount(control.id); ++column) {
            const auto width = static_cast<int>(SendMessageW(control.window, LVM_GETCOLUMNWIDTH, column, 0));
            SendMessageW(control.window, LVM_SETCOLUMNWIDTH, column, MAKELPARAM(rescale(width), 0));
        }
    }
    LOGFONTW font{};
    if (linkFont_ && GetObjectW(linkFont_, sizeof font, &font)) {
        font.lfHeight = rescale(font.lfHeight);
        font.lfWidth = rescale(font.lfWidth);
        if (HFONT scaled = CreateFontIndirectW(&font)) {
            for (const int id : links_)
                SendMessageW(Control(id), WM_SETFONT, reinterpret_cast<WPARAM>(scaled), TRUE);
            DeleteObject(linkFont_);
            linkFont_ = scaled;
        }
    }
    if (icon_ || smallIcon_)
        LoadWindowIcons();
    if (controlIcon_)
        LoadControlIcons();
}

} // namespace pelmor
