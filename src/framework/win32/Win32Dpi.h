#pragma once
// The display scale of a window, for what the program gives in pixels at
// 96 dots per inch (list columns, icons): the dialogs themselves scale from
// their templates' dialog units. Pelmor.exe declares itself per-monitor
// aware, so a window's scale can change when it moves to another monitor.

#include <windows.h>

namespace pelmor::win32 {

// 96 dots per inch: where pixels are what the program says.
constexpr UINT kBaseDpi = 96;

// The window's dots per inch: GetDpiForWindow where user32 has it (Windows
// 10 1607 and later), else the screen's, as Windows before then scales
// every window alike.
UINT WindowDpi(HWND window);

// `pixels` at 96 dots per inch, at `dpi`, rounded to the nearest.
int ScaleToDpi(int pixels, UINT dpi);

// The size of the window's big or small icon at `dpi`: the system's metric
// for that scale where user32 has it, else the system's metric (which is
// already the screen's scale) scaled from the screen's to `dpi`.
int IconSize(bool smallIcon, UINT dpi);

// The message that tells a window that its scale changed (wParam: the new
// dots per inch, twice).
constexpr UINT kWmDpiChanged = 0x02E0;

} // namespace pelmor::win32
