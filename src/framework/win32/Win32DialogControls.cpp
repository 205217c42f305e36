// The Win32 back end's controls: what the program reads and writes of
// them, in the messages of each Windows control.
#include "framework/win32/Win32DialogBackend.h"
#include "framework/win32/Win32Dpi.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

namespace pelmor {

std::wstring WindowText(HWND window)
{
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
    return text;
}

namespace {

// Seconds since 1970 and the FILETIME's 100-nanosecond steps since 1601.
constexpr std::int64_t kFileTimeOf1970 = 116444736000000000LL;
constexpr std::int64_t kStepsPerSecond = 10000000LL;

} // namespace

void Win32DialogBackend::SetUpControls(const DialogTemplate& dialog)
{
    for (const ControlTemplate& control : dialog.controls) {
        if (control.kind == ControlKind::ListView && control.id != kNoControlId) {
            SendMessageW(Control(control.id), LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES,
                         LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        }
    }
    LoadControlIcons();
}

// Each control's window is looked up once: under Wine every GetDlgItem is a
// round trip to the server, and a list fill asks for it at every row.
void Win32DialogBackend::KeepControlHandles()
{
    for (ControlEntry& control : controls_)
        control.window = GetDlgItem(hwnd_, control.id);
}

const Win32DialogBackend::ControlEntry* Win32DialogBackend::Find(int id) const
{
    const auto it = std::lower_bound(controls_.begin(), controls_.end(), id,
                                     [](const ControlEntry& control, int key) { return control.id < key; });
    return it != controls_.end() && it->id == id ? &*it : nullptr;
}

HWND Win32DialogBackend::Control(int id) const
{
    const ControlEntry* control = Find(id);
    return control ? control->window : nullptr;
}

// Wine's list view redraws itself after every row it gets. A list being
// changed stops drawing at its first change; it draws again, once, when
// the event loop next runs (the posted message), or before anything that
// depends on what is on the screen (showing the window, the focus, a
// control's visibility, scrolling to a row).
void Win32DialogBackend::HoldListRedraw(int id)
{
    if (!listsHeld_.insert(id).second)
        return;
    SendMessageW(Control(id), WM_SETREDRAW, FALSE, 0);
    PostMessageW(hwnd_, kResumeListRedraw, 0, 0);
}

void Win32DialogBackend::ResumeListRedraw() const
{
    for (const int id : listsHeld_) {
        HWND list = Control(id);
        SendMessageW(list, WM_SETREDRAW, TRUE, 0);
        RedrawWindow(list, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
    }
    listsHeld_.clear();
}

ControlKind Win32DialogBackend::KindOf(int id) const
{
    const ControlEntry* control = Find(id);
    return control ? control->kind : ControlKind::Label;
}

bool Win32DialogBackend::IsKind(int id, std::initializer_list<ControlKind> kinds) const
{
    const ControlEntry* control = Find(id);
    if (!control)
        return false;
    for (const ControlKind kind : kinds)
        if (control->kind == kind)
            return true;
    return false;
}

// A combo box's edit field and list are windows of their own.
int Win32DialogBackend::IdOf(HWND window) const
{
    for (; window && window != hwnd_; window = GetParent(window)) {
        if (GetParent(window) == hwnd_) {
            const int id = GetDlgCtrlID(window);
            return Find(id) ? id : kNoControlId;
        }
    }
    return kNoControlId;
}

std::string Win32DialogBackend::Text(int id) const
{
    HWND control = Control(id);
    return control ? WideToCp932(WindowText(control)) : std::string();
}

void Win32DialogBackend::SetText(int id, std::string_view text)
{
    HWND control = Control(id);
    if (!control || KindOf(id) == ControlKind::DropListCombo)
        return;
    // An empty control is not emptied again: nothing changes, so nothing is
    // reported (as with Qt), and under Wine a combo box's text set costs
    // over a millisecond, and the main window opens on an empty form.
    if (text.empty() && GetWindowTextLengthW(control) == 0)
        return;
    SetWindowTextW(control, Cp932ToWide(text).c_str());
}

bool Win32DialogBackend::Checked(int id) const
{
    if (!IsKind(id, {ControlKind::CheckBox, ControlKind::RadioButton}))
        return false;
    return SendMessageW(Control(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Win32DialogBackend::SetChecked(int id, bool checked)
{
    if (IsKind(id, {ControlKind::CheckBox, ControlKind::RadioButton}))
        SendMessageW(Control(id), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool Win32DialogBackend::Enabled(int id) const
{
    HWND control = Control(id);
    return control && IsWindowEnabled(control);
}

void Win32DialogBackend::Enable(int id, bool enabled)
{
    if (HWND control = Control(id))
        EnableWindow(control, enabled);
}

// The control's own style, also while the window is not shown yet.
bool Win32DialogBackend::Visible(int id) const
{
    // Windows takes the visible style off a window while its redraw is off.
    ResumeListRedraw();
    HWND control = Control(id);
    return control && (GetWindowLongPtrW(control, GWL_STYLE) & WS_VISIBLE);
}

void Win32DialogBackend::SetFocus(int id)
{
    ResumeListRedraw();
    HWND control = Control(id);
    if (!control)
        return;
    if (GetActiveWindow() == hwnd_)
        ::SetFocus(control);
    else
        lastFocus_ = control;
}

int Win32DialogBackend::FocusedControl() const
{
    if (GetActiveWindow() == hwnd_)
        return IdOf(GetFocus());
    return IdOf(lastFocus_);
}

void Win32DialogBackend::ComboSetItems(int id, const std::vector<std::string>& items)
{
    if (!IsKind(id, {ControlKind::DropDownCombo, ControlKind::DropListCombo}))
        return;
    SendMessageW(Control(id), CB_RESETCONTENT, 0, 0);
    if (KindOf(id) == ControlKind::DropDownCombo)
        SetWindowTextW(Control(id), L"");
    for (std::size_t i = 0; i < items.size(); ++i)
        ComboInsert(id, static_cast<int>(i), items[i]);
}

void Win32DialogBackend::ComboInsert(int id, int index, std::string_view text)
{
    if (!IsKind(id, {ControlKind::DropDownCombo, ControlKind::DropListCombo}))
        return;
    HWND combo = Control(id);
    const std::wstring wide = Cp932ToWide(text);
    // Wine's list selects the first item put into an empty box; an insert
    // selects nothing and keeps the edit text. Only an insert at the top
    // can be into an empty box: the others need not ask.
    const bool wasEmpty = index == 0 && SendMessageW(combo, CB_GETCOUNT, 0, 0) == 0;
    const std::wstring edit = wasEmpty ? WindowText(combo) : std::wstring();
    SendMessageW(combo, CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(wide.c_str()));
    if (wasEmpty && SendMessageW(combo, CB_GETCURSEL, 0, 0) != CB_ERR) {
        SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        if (KindOf(id) == ControlKind::DropDownCombo)
            SetWindowTextW(combo, edit.c_str());
    }
}

void Win32DialogBackend::ComboSetCurrent(int id, int index)
{
    if (IsKind(id, {ControlKind::DropDownCombo, ControlKind::DropListCombo}))
        SendMessageW(Control(id), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

int Win32DialogBackend::ComboCurrent(int id) const
{
    if (!IsKind(id, {ControlKind::DropDownCombo, ControlKind::DropListCombo}))
        return -1;
    return static_cast<int>(SendMessageW(Control(id), CB_GETCURSEL, 0, 0));
}

void Win32DialogBackend::ListAddColumn(int id, std::string_view header, int widthPixels, ColumnAlign align)
{
    if (!IsKind(id, {ControlKind::ListView}))
        return;
    std::wstring text = Cp932ToWide(header);
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    column.fmt = align == ColumnAlign::Center ? LVCFMT_CENTER : LVCFMT_LEFT;
    column.cx = win32::ScaleToDpi(widthPixels, dpi_);
    column.pszText = text.data();
    const int index = ListColumnCount(id);
    if (SendMessageW(Control(id), LVM_INSERTCOLUMNW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&column)) >= 0)
        listColumns_[id] = index + 1;
}

// Columns come only from ListAddColumn: counted there, so that a cell's
// check costs no messages.
int Win32DialogBackend::ListColumnCount(int id) const
{
    const auto it = listColumns_.find(id);
    return it != listColumns_.end() ? it->second : 0;
}

void Win32DialogBackend::ListClear(int id)
{
    if (!IsKind(id, {ControlKind::ListView}))
        return;
    HoldListRedraw(id);
    SendMessageW(Control(id), LVM_DELETEALLITEMS, 0, 0);
}

void Win32DialogBackend::ListInsertRow(int id, int row, std::string_view text)
{
    if (!IsKind(id, {ControlKind::ListView}))
        return;
    std::wstring wide = Cp932ToWide(text);
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.pszText = wide.data();
    HoldListRedraw(id);
    SendMessageW(Control(id), LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
}

// A row past the last one the list view refuses itself.
void Win32DialogBackend::ListSetCell(int id, int row, int column, std::string_view text)
{
    if (row < 0 || column < 0 || column >= ListColumnCount(id))
        return;
    std::wstring wide = Cp932ToWide(text);
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = wide.data();
    HoldListRedraw(id);
    SendMessageW(Control(id), LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

int Win32DialogBackend::ListRowCount(int id) const
{
    if (!IsKind(id, {ControlKind::ListView}))
        return 0;
    return static_cast<int>(SendMessageW(Control(id), LVM_GETITEMCOUNT, 0, 0));
}

std::string Win32DialogBackend::ListCell(int id, int row, int column) const
{
    if (row < 0 || row >= ListRowCount(id) || column < 0 || column >= ListColumnCount(id))
        return {};
    // The list view copies at most the buffer; a longer text asks again.
    for (std::size_t size = 256;; size *= 4) {
        std::vector<wchar_t> buffer(size);
        LVITEMW item{};
        item.iSubItem = column;
        item.pszText = buffer.data();
        item.cchTextMax = static_cast<int>(size);
        const auto length = static_cast<std::size_t>(
            SendMessageW(Control(id), LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item)));
        if (length + 1 < size || size >= (1u << 20))
            return WideToCp932(std::wstring_view(buffer.data(), length));
    }
}

int Win32DialogBackend::ListSelectedRow(int id) const
{
    if (!IsKind(id, {ControlKind::ListView}))
        return -1;
    return static_cast<int>(SendMessageW(Control(id), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void Win32DialogBackend::ListSelectRow(int id, int row)
{
    if (!IsKind(id, {ControlKind::ListView}))
        return;
    ResumeListRedraw();
    HWND list = Control(id);
    LVITEMW item{};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = 0;
    SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&item));
    if (row < 0 || row >= ListRowCount(id))
        return;
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    SendMessageW(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
}

// The pickers show and give local time.
std::int64_t Win32DialogBackend::Time(int id) const
{
    if (!IsKind(id, {ControlKind::DatePicker, ControlKind::TimePicker}))
        return 0;
    SYSTEMTIME local{};
    if (SendMessageW(Control(id), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&local)) != GDT_VALID)
        return 0;
    SYSTEMTIME utc{};
    FILETIME file{};
    if (!TzSpecificLocalTimeToSystemTime(nullptr, &local, &utc) || !SystemTimeToFileTime(&utc, &file))
        return 0;
    const std::int64_t steps =
        static_cast<std::int64_t>((static_cast<std::uint64_t>(file.dwHighDateTime) << 32) | file.dwLowDateTime);
    return (steps - kFileTimeOf1970) / kStepsPerSecond;
}

void Win32DialogBackend::SetTime(int id, std::int64_t seconds)
{
    if (!IsKind(id, {ControlKind::DatePicker, ControlKind::TimePicker}))
        return;
    const auto steps = static_cast<std::uint64_t>(seconds * kStepsPerSecond + kFileTimeOf1970);
    FILETIME file{static_cast<DWORD>(steps & 0xFFFFFFFFu), static_cast<DWORD>(steps >> 32)};
    SYSTEMTIME utc{};
    SYSTEMTIME local{};
    if (!FileTimeToSystemTime(&file, &utc) || !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local))
        return;
    SendMessageW(Control(id), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&local));
}

// A notifying static, blue (WM_CTLCOLORSTATIC) and underlined, with the
// hand cursor (WM_SETCURSOR). It is a tab stop too, so that the keyboard
// reaches it: Enter or Space opens it there (PreTranslate).
void Win32DialogBackend::MakeLink(int id)
{
    HWND label = Control(id);
    if (!label || KindOf(id) != ControlKind::Label)
        return;
    SetWindowLongPtrW(label, GWL_STYLE, GetWindowLongPtrW(label, GWL_STYLE) | SS_NOTIFY | WS_TABSTOP);
    LOGFONTW font{};
    auto current = reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0));
    // Every label of a dialog has the dialog's font: one underlined copy
    // serves all its links.
    if (!linkFont_ && current && GetObjectW(current, sizeof font, &font)) {
        font.lfUnderline = TRUE;
        linkFont_ = CreateFontIndirectW(&font);
    }
    if (linkFont_)
        SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(linkFont_), TRUE);
    links_.insert(id);
}

} // namespace pelmor
