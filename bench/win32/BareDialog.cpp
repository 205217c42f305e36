// The yardstick for Pelmor.exe's windows: the plainest Win32 program with
// the same windows, for bench/startup-wine.sh. Its dialogs are built in
// memory from the program's own template data (res/Dialogs, with the
// styles of win32::Style less the combo boxes' sorting), each control's
// handle taken once; the caller, black and destination lists are read
// from the files next to the program and added to the combo boxes through
// those handles. Its 「相手先」 and
// 「宛先」 buttons open a plain list-view dialog (the list editors'
// templates) with the file's rows, as the program's editors open on them.
// No framework, no settings, no single-instance lock.
//   Bare.exe          the main window
//   Bare.exe /empty   the main window's frame without its controls: the
//                     floor of any program's start under Wine
// This file has no narrow literals outside ASCII: it is compiled as UTF-8.

#include "../ListLines.h"
#include "res/Dialogs.h"
#include "res/ResourceIds.h"

#include <windows.h>

#include <commctrl.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

using pelmor::ControlTemplate;
using pelmor::DialogTemplate;
namespace res = pelmor::res;

std::wstring Wide(std::string_view cp932)
{
    std::wstring out(cp932.size(), L'\0');
    out.resize(static_cast<std::size_t>(MultiByteToWideChar(932, 0, cp932.data(), static_cast<int>(cp932.size()),
                                                            out.data(), static_cast<int>(out.size()))));
    return out;
}

// A DLGTEMPLATE in memory: the header, the font, then each item aligned to
// a DWORD.
class TemplateWriter {
public:
    TemplateWriter(const DialogTemplate& dialog, bool withControls)
    {
        // Not centred: the window opens where Pelmor.exe's opens at first,
        // at the screen's top left, so that the pointer lies on the same
        // part of both programs' windows.
        Dword(dialog.win32Style & ~pelmor::win32::kDsCenter);
        Dword(dialog.win32ExStyle);
        Word(static_cast<WORD>(withControls ? dialog.controls.size() : 0));
        Word(0);
        Word(0);
        Word(static_cast<WORD>(dialog.cx));
        Word(static_cast<WORD>(dialog.cy));
        Word(0); // no menu
        Word(0); // the dialog class
        Text(Wide(dialog.caption));
        Word(static_cast<WORD>(dialog.pointSize));
        Text(Wide(dialog.fontName));
        if (!withControls)
            return;
        for (const ControlTemplate& c : dialog.controls) {
            if (words_.size() % 2 != 0)
                Word(0);
            // The lists' rows go in in the files' order, as Pelmor.exe's do:
            // a sorted combo box would cost the bare program about 30 ms
            // of comparisons that the program does not make.
            Dword(pelmor::win32::Style(c) & ~pelmor::win32::kCbsSort);
            Dword(pelmor::win32::ExStyle(c));
            Word(static_cast<WORD>(c.x));
            Word(static_cast<WORD>(c.y));
            Word(static_cast<WORD>(c.cx));
            Word(static_cast<WORD>(c.cy));
            Word(static_cast<WORD>(c.id));
            const std::string_view name = pelmor::win32::ClassName(c.kind);
            Text(std::wstring(name.begin(), name.end()));
            Text(Wide(c.text));
            Word(0); // no creation data
        }
    }
    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

private:
    void Word(WORD value) { words_.push_back(value); }
    void Dword(DWORD value)
    {
        Word(LOWORD(value));
        Word(HIWORD(value));
    }
    void Text(const std::wstring& text)
    {
        words_.insert(words_.end(), text.begin(), text.end());
        Word(0);
    }
    std::vector<WORD> words_;
};

// The control handles of one dialog, each taken once.
std::map<int, HWND> Handles(HWND dialog, const DialogTemplate& layout)
{
    std::map<int, HWND> handles;
    for (const ControlTemplate& c : layout.controls)
        if (c.id != pelmor::kNoControlId)
            handles[c.id] = GetDlgItem(dialog, c.id);
    return handles;
}

std::wstring folder;

// Calls `row` with each line of a code page 932 list file next to the
// program: its text up to the first TAB and the rest after it, in UTF-16.
template <typename Row>
void ReadList(const wchar_t* name, Row row)
{
    HANDLE file = CreateFileW((folder + name).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                              nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    std::string bytes(GetFileSize(file, nullptr), '\0');
    DWORD read = 0;
    ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    CloseHandle(file);
    wchar_t first[512], second[512];
    ForEachListLine(std::string_view(bytes.data(), read), [&](std::string_view name, std::string_view rest) {
        first[MultiByteToWideChar(932, 0, name.data(), static_cast<int>(name.size()), first, 511)] = L'\0';
        second[MultiByteToWideChar(932, 0, rest.data(), static_cast<int>(rest.size()), second, 511)] = L'\0';
        row(first, second);
    });
}

void AddColumn(HWND list, int index, const wchar_t* text, int width, int format)
{
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    column.fmt = format;
    column.cx = width;
    column.pszText = const_cast<wchar_t*>(text);
    SendMessageW(list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&column));
}

// A list editor's window: lParam is its template.
INT_PTR CALLBACK ListProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        const auto* layout = reinterpret_cast<const DialogTemplate*>(lParam);
        const bool dests = layout->id == res::IDD_DIST;
        // Where Pelmor.exe opens its editors: at the top left of the main
        // window's client area (Wine's dialog manager puts the frame at
        // the owner's frame), so that the pointer, still on the button
        // that opened the editor, is over the same part of both editors.
        POINT origin{0, 0};
        ClientToScreen(GetWindow(dialog, GW_OWNER), &origin);
        SetWindowPos(dialog, nullptr, origin.x, origin.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        const HWND list = Handles(dialog, *layout).at(dests ? res::IDC_DEST_LIST : res::IDC_NAME_LIST);
        SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES,
                     LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        if (dests) {
            AddColumn(list, 0, L"\u5b9b\u5148", 80, LVCFMT_LEFT);
            AddColumn(list, 1, L"\u30e1\u30fc\u30eb\u30a2\u30c9\u30ec\u30b9", 200, LVCFMT_LEFT);
        } else {
            AddColumn(list, 0, L"\u540d\u79f0", 240, LVCFMT_CENTER);
        }
        // Without redrawing while the rows go in: Wine's list view otherwise
        // spends about 300 ms on 500 rows, even before it is shown.
        SendMessageW(list, WM_SETREDRAW, FALSE, 0);
        int rows = 0;
        ReadList(dests ? L"PelmorDist.lst" : L"PelmorWhite.lst", [&](wchar_t* name, wchar_t* address) {
            LVITEMW item{};
            item.mask = LVIF_TEXT;
            item.iItem = rows;
            item.pszText = name;
            SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
            if (dests) {
                item.iSubItem = 1;
                item.pszText = address;
                SendMessageW(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(rows), reinterpret_cast<LPARAM>(&item));
            }
            ++rows;
        });
        SendMessageW(list, WM_SETREDRAW, TRUE, 0);
        return TRUE;
    }
    if ((message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) || message == WM_CLOSE) {
        EndDialog(dialog, 0);
        return TRUE;
    }
    return FALSE;
}

HWND clockLabel;

void ShowClock()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    wchar_t text[64];
    wsprintfW(text, L"\u3000%04d/%02d/%02d\u3000%02d:%02d:%02d", now.wYear, now.wMonth, now.wDay, now.wHour,
              now.wMinute, now.wSecond);
    SetWindowTextW(clockLabel, text);
}

void OpenList(HWND owner, int id)
{
    const DialogTemplate& layout = res::DialogTemplateOf(id);
    const TemplateWriter editor(layout, true);
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr), editor.Get(), owner, ListProc,
                            reinterpret_cast<LPARAM>(&layout));
}

INT_PTR CALLBACK MainProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: {
        if (lParam == 0)
            return TRUE; // the empty frame
        std::map<int, HWND> handles = Handles(dialog, res::DialogTemplateOf(res::IDD_PELMOR_DIALOG));
        const auto fill = [](HWND combo, const wchar_t* name) {
            ReadList(name, [combo](wchar_t* text, wchar_t*) {
                SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
            });
        };
        fill(handles.at(res::IDC_DEST), L"PelmorDist.lst");
        fill(handles.at(res::IDC_CALLER), L"PelmorWhite.lst");
        fill(handles.at(res::IDC_BLACK), L"PelmorBlack.lst");
        SendMessageW(handles.at(res::IDC_MAILER_WITH_BODY), BM_SETCHECK, BST_CHECKED, 0);
        clockLabel = handles.at(res::IDC_CLOCK);
        ShowClock();
        SetTimer(dialog, 1, 1000, nullptr);
        return TRUE;
    }
    case WM_TIMER:
        ShowClock();
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == res::IDC_CALLER_LIST_BUTTON)
            OpenList(dialog, res::IDD_LIST_CUSTOM);
        else if (LOWORD(wParam) == res::IDC_DEST_LIST_BUTTON)
            OpenList(dialog, res::IDD_DIST);
        else if (LOWORD(wParam) == IDCANCEL)
            EndDialog(dialog, 0);
        return TRUE;
    case WM_CLOSE:
        EndDialog(dialog, 0);
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int)
{
    const bool empty = std::wstring_view(commandLine).find(L"/empty") != std::wstring_view::npos;
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    folder.assign(path, length);
    folder.resize(folder.find_last_of(L'\\') + 1);
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_DATE_CLASSES | ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&classes);
    const TemplateWriter dialog(res::DialogTemplateOf(res::IDD_PELMOR_DIALOG), !empty);
    DialogBoxIndirectParamW(instance, dialog.Get(), nullptr, MainProc, empty ? 0 : 1);
    return 0;
}
