// A bare Win32 dialog with the controls of Pelmor's main window, for
// bench/startup-wine.sh: the same dialog template (kept in step with
// src/res/Dialogs.cpp by hand), the caller and destination lists read
// from PelmorWhite.lst and PelmorDist.lst next to the program into the two
// combo boxes, a clock label that ticks once a second, and the common
// controls of version 6 (BareDialog.rc). No framework, no settings, no
// single-instance lock.

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

namespace {

constexpr WORD kButton = 0x0080;
constexpr WORD kEdit = 0x0081;
constexpr WORD kStatic = 0x0082;
constexpr WORD kCombo = 0x0085;
constexpr WORD kPicker = 0; // by class name
constexpr int kDestCombo = 1020;
constexpr int kCallerCombo = 1002;
constexpr int kClockLabel = 1030;

struct Control {
    int id;
    WORD atom;
    const wchar_t* text;
    short x, y, cx, cy;
    DWORD style;
};

const Control kControls[] = {
    {1020, kCombo, L"", 40, 28, 136, 268, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST},
    {1002, kCombo, L"", 40, 49, 136, 261, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL},
    {1003, kButton, L"電話がありました", 12, 82, 66, 10, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX},
    {1004, kButton, L"また電話します", 12, 98, 61, 10, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX},
    {1009, kEdit, L"", 104, 96, 82, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL},
    {1005, kButton, L"電話をください", 12, 114, 57, 10, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX},
    {1010, kEdit, L"", 104, 112, 82, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL},
    {1006, kButton, L"来訪されました", 12, 149, 59, 10, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX},
    {1007, kButton, L"また訪問します", 12, 165, 61, 10, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX},
    {1011, kEdit, L"", 104, 163, 82, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL},
    {1008, kButton, L"来てください", 12, 181, 51, 10, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX},
    {1012, kEdit, L"", 104, 179, 82, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL},
    {1014, kEdit, L"", 14, 220, 177, 92, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | WS_BORDER | ES_MULTILINE | ES_WANTRETURN | ES_AUTOHSCROLL | ES_AUTOVSCROLL},
    {1015, kButton, L"メーラー起動（本文に伝言をコピー）", 12, 341, 119, 10, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON},
    {1016, kButton, L"メーラー起動（クリップボードに伝言をコピー）", 12, 355, 145, 10, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTORADIOBUTTON},
    {1017, kButton, L"クリップボードに伝言をコピー", 12, 369, 100, 10, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTORADIOBUTTON},
    {1018, kButton, L"伝　言", 144, 368, 50, 16, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
    {1029, kButton, L"クリア", 144, 388, 50, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
    {1022, kButton, L"Ｂ", 8, 7, 28, 15, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_FLAT},
    {1023, kButton, L"宛先", 8, 27, 28, 15, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_FLAT},
    {1021, kButton, L"相手先", 8, 48, 28, 15, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_FLAT},
    {IDOK, kButton, L"OK", 138, 200, 50, 14, WS_CHILD | WS_DISABLED | BS_DEFPUSHBUTTON},
    {IDCANCEL, kButton, L"ｷｬﾝｾﾙ", 73, 200, 50, 14, WS_CHILD | BS_PUSHBUTTON},
    {-1, kStatic, L"様より", 180, 51, 19, 8, WS_CHILD | WS_VISIBLE},
    {-1, kStatic, L"いつ頃", 80, 99, 20, 8, WS_CHILD | WS_VISIBLE},
    {-1, kStatic, L"TEL.", 80, 115, 14, 8, WS_CHILD | WS_VISIBLE},
    {-1, kStatic, L"いつ頃", 80, 166, 20, 8, WS_CHILD | WS_VISIBLE},
    {-1, kStatic, L"場所", 80, 182, 15, 8, WS_CHILD | WS_VISIBLE},
    {-1, kButton, L"電話", 8, 68, 191, 64, WS_CHILD | WS_VISIBLE | BS_GROUPBOX},
    {-1, kButton, L"来訪", 8, 136, 191, 64, WS_CHILD | WS_VISIBLE | BS_GROUPBOX},
    {-1, kButton, L"用件", 8, 206, 191, 116, WS_CHILD | WS_VISIBLE | BS_GROUPBOX},
    {-1, kButton, L"伝言", 8, 326, 191, 84, WS_CHILD | WS_VISIBLE | BS_GROUPBOX},
    {1030, kStatic, L"Static", 40, 8, 73, 12, WS_CHILD | WS_VISIBLE | SS_SUNKEN | SS_CENTERIMAGE | SS_LEFTNOWORDWRAP},
    {-1, kStatic, L"様へ", 180, 30, 15, 8, WS_CHILD | WS_VISIBLE},
    {1001, kPicker, L"DateTimePicker2", 150, 132, 40, 15, WS_CHILD | WS_DISABLED | WS_TABSTOP | DTS_TIMEFORMAT | DTS_RIGHTALIGN},
    {1000, kPicker, L"DateTimePicker1", 96, 132, 50, 15, WS_CHILD | WS_DISABLED | WS_TABSTOP | DTS_SHORTDATEFORMAT | DTS_RIGHTALIGN},
    {1013, kButton, L"更新", 64, 132, 28, 15, WS_CHILD | WS_DISABLED | WS_TABSTOP | BS_PUSHBUTTON | BS_FLAT},
    {1019, kCombo, L"", 104, 78, 42, 48, WS_CHILD | WS_VSCROLL | CBS_DROPDOWN},
};

// A DLGTEMPLATE in memory: the header, the font, then each item aligned to
// a DWORD.
class TemplateWriter {
public:
    void Word(WORD value) { words_.push_back(value); }
    void Dword(DWORD value)
    {
        Word(LOWORD(value));
        Word(HIWORD(value));
    }
    void Text(const wchar_t* text)
    {
        for (; *text; ++text)
            Word(static_cast<WORD>(*text));
        Word(0);
    }
    void Align()
    {
        if (words_.size() % 2 != 0)
            Word(0);
    }
    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

private:
    std::vector<WORD> words_;
};

TemplateWriter MainTemplate()
{
    TemplateWriter t;
    t.Dword(DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE);
    t.Dword(WS_EX_APPWINDOW);
    t.Word(static_cast<WORD>(sizeof kControls / sizeof kControls[0]));
    t.Word(0);
    t.Word(0);
    t.Word(207);
    t.Word(421);
    t.Word(0); // no menu
    t.Word(0); // the dialog class
    t.Text(L"ペルモア");
    t.Word(9);
    t.Text(L"ＭＳ Ｐゴシック");
    for (const Control& c : kControls) {
        t.Align();
        t.Dword(c.style);
        t.Dword(0);
        t.Word(static_cast<WORD>(c.x));
        t.Word(static_cast<WORD>(c.y));
        t.Word(static_cast<WORD>(c.cx));
        t.Word(static_cast<WORD>(c.cy));
        t.Word(static_cast<WORD>(c.id));
        if (c.atom == kPicker) {
            t.Text(DATETIMEPICK_CLASSW);
        } else {
            t.Word(0xFFFF);
            t.Word(c.atom);
        }
        t.Text(c.text);
        t.Word(0); // no creation data
    }
    return t;
}

std::wstring ProgramFolder()
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    return folder.substr(0, folder.find_last_of(L'\\') + 1);
}

// The lines of a code page 932 list file, up to the first TAB of each.
std::vector<std::wstring> ReadList(const std::wstring& path)
{
    std::vector<std::wstring> names;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return names;
    std::string bytes(GetFileSize(file, nullptr), '\0');
    DWORD read = 0;
    ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    CloseHandle(file);
    bytes.resize(read);
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        line = line.substr(0, line.find('\t'));
        if (!line.empty()) {
            std::wstring wide(line.size(), L'\0');
            wide.resize(MultiByteToWideChar(932, 0, line.data(), static_cast<int>(line.size()), wide.data(),
                                            static_cast<int>(wide.size())));
            names.push_back(wide);
        }
        start = end + 2;
    }
    return names;
}

void ShowClock(HWND dialog)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    wchar_t text[64];
    wsprintfW(text, L"　%04d/%02d/%02d　%02d:%02d:%02d", now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute,
              now.wSecond);
    SetDlgItemTextW(dialog, kClockLabel, text);
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: {
        const std::wstring folder = ProgramFolder();
        for (const std::wstring& name : ReadList(folder + L"PelmorDist.lst"))
            SendDlgItemMessageW(dialog, kDestCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
        for (const std::wstring& name : ReadList(folder + L"PelmorWhite.lst"))
            SendDlgItemMessageW(dialog, kCallerCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
        CheckRadioButton(dialog, 1015, 1017, 1015);
        ShowClock(dialog);
        SetTimer(dialog, 1, 1000, nullptr);
        return TRUE;
    }
    case WM_TIMER:
        ShowClock(dialog);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDCANCEL)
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

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_DATE_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&classes);
    const TemplateWriter dialog = MainTemplate();
    DialogBoxIndirectParamW(instance, dialog.Get(), nullptr, DialogProc, 0);
    return 0;
}
