// The Windows controls themselves, as the Win32 back end makes them: what
// the portable window tests cannot see, such as a style bit that would
// make Windows do a second time what CDialog already does.
#include "framework/CDialog.h"
#include "framework/GuiApplication.h"
#include "framework/win32/Win32DialogBackend.h"
#include "res/Dialogs.h"
#include "res/ResourceIds.h"

#include <commctrl.h>
#include <gtest/gtest.h>

namespace pelmor {
namespace {

using namespace res;

HWND WindowOf(const CDialog& dialog)
{
    return static_cast<Win32DialogBackend&>(dialog.Backend()).Window();
}

LONG_PTR StyleOf(const CDialog& dialog, int id)
{
    return GetWindowLongPtrW(GetDlgItem(WindowOf(dialog), id), GWL_STYLE);
}

// The main window's size comes from the dialog font's base units, as in
// the Linux build with the same font (IPAPGothic for "ＭＳ Ｐゴシック").
TEST(Win32Dialog, TheMainWindowHasTheClientSizeOfTheLinuxBuild)
{
    CDialog dialog(DialogTemplateOf(IDD_PELMOR_DIALOG), nullptr);
    dialog.Create();
    RECT client{};
    GetClientRect(WindowOf(dialog), &client);
    EXPECT_EQ(client.right - client.left, 362);
    EXPECT_EQ(client.bottom - client.top, 684);
    dialog.Destroy();
}

// Sorting, default buttons and line breaks: the bits that must be there
// and those that must not.
TEST(Win32Dialog, ControlsHaveTheStylesThatLeaveTheBehaviourToCDialog)
{
    CDialog dialog(DialogTemplateOf(IDD_PELMOR_DIALOG), nullptr);
    dialog.Create();
    const struct {
        int id;
        LONG_PTR mask;
        LONG_PTR expected;
        const char* why;
    } cases[] = {
        {IDC_CALLER, 0x3 | CBS_SORT, CBS_DROPDOWN, "editable and never sorted by Windows"},
        {IDC_DEST, 0x3 | CBS_SORT, CBS_DROPDOWNLIST, "a drop list, never sorted by Windows"},
        {IDC_SEND, 0xF, BS_PUSHBUTTON, "never the dialog manager's default button"},
        {kIdOk, WS_VISIBLE | 0xF, BS_PUSHBUTTON, "hidden, and no default button either"},
        {IDC_MATTER, ES_MULTILINE | ES_WANTRETURN, ES_MULTILINE | ES_WANTRETURN, "Return is a line break"},
        {IDC_PICKER_TIME, DTS_TIMEFORMAT | WS_VISIBLE, DTS_TIMEFORMAT, "a hidden time picker"},
        {IDC_PHONE_CALLED, 0xF, BS_AUTOCHECKBOX, "ticks itself when clicked"},
        {IDC_MAILER_WITH_BODY, 0xF | WS_GROUP, BS_AUTORADIOBUTTON | WS_GROUP, "starts the group of modes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(StyleOf(dialog, c.id) & c.mask, c.expected);
    }
    dialog.Destroy();
}

TEST(Win32Dialog, TheListViewSelectsWholeRowsOneAtATimeWithGridLines)
{
    CDialog dialog(DialogTemplateOf(IDD_LIST_CUSTOM), nullptr);
    dialog.Create();
    HWND list = GetDlgItem(WindowOf(dialog), IDC_NAME_LIST);
    const LONG_PTR style = GetWindowLongPtrW(list, GWL_STYLE);
    EXPECT_EQ(style & LVS_TYPEMASK, LVS_REPORT);
    EXPECT_TRUE(style & LVS_SINGLESEL);
    EXPECT_TRUE(style & LVS_NOSORTHEADER);
    const auto extended = SendMessageW(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0);
    EXPECT_EQ(extended & (LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES), LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    dialog.Destroy();
}

// The program's entries follow Windows' own; Close, which Windows has,
// is not added a second time.
TEST(Win32Dialog, TheWindowMenuGetsTheProgramsEntriesOnly)
{
    CDialog dialog(DialogTemplateOf(IDD_PELMOR_DIALOG), nullptr);
    dialog.Create();
    HMENU menu = GetSystemMenu(WindowOf(dialog), FALSE);
    const int before = GetMenuItemCount(menu);
    dialog.AppendSystemMenuItem(kScClose, "閉じる");
    EXPECT_EQ(GetMenuItemCount(menu), before);
    dialog.AppendSystemMenuSeparator();
    dialog.AppendSystemMenuItem(IDM_ABOUTBOX, "バージョン情報(&A)...");
    EXPECT_EQ(GetMenuItemCount(menu), before + 2);
    EXPECT_EQ(GetMenuItemID(menu, before + 1), static_cast<UINT>(IDM_ABOUTBOX));
    dialog.Destroy();
}

// A dialog that counts what reaches its Cancel: a close request does.
class CountingDialog : public CDialog {
public:
    using CDialog::CDialog;
    int cancels = 0;

protected:
    void OnCancel() override { ++cancels; }
};

// Alt+F4 closes the window wherever the focus is: in a drop-down list, in
// the edit field of a combo box, in an edit or on a button. (Wine's combo
// box would keep the key.)
TEST(Win32Dialog, AltF4IsOneCloseRequestFromEveryKindOfControl)
{
    for (const int id : {IDC_DEST, IDC_CALLER, IDC_MATTER, IDC_SEND}) {
        SCOPED_TRACE(id);
        CountingDialog dialog(DialogTemplateOf(IDD_PELMOR_DIALOG), nullptr);
        dialog.Create();
        ::SetFocus(GetDlgItem(WindowOf(dialog), id));
        HWND focus = GetFocus();
        ASSERT_TRUE(focus && IsChild(WindowOf(dialog), focus));
        // Alt held (bit 29), F4's scan code.
        PostMessageW(focus, WM_SYSKEYDOWN, VK_F4, 0x203E0001);
        ProcessPendingEvents();
        EXPECT_EQ(dialog.cancels, 1);
        dialog.Destroy();
    }
}

// The About box's link: blue text, an underlined font, the hand cursor;
// the box's other labels keep the system's colours.
TEST(Win32Dialog, TheLinkIsBlueUnderlinedAndShowsTheHand)
{
    CDialog dialog(DialogTemplateOf(IDD_ABOUTBOX), nullptr);
    dialog.Create();
    dialog.MakeLink(IDC_LINK);
    HWND window = WindowOf(dialog);
    HWND link = GetDlgItem(window, IDC_LINK);
    ASSERT_TRUE(link);
    HDC dc = GetDC(window);
    SetTextColor(dc, RGB(1, 2, 3));
    SendMessageW(window, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(link));
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 255));
    SetTextColor(dc, RGB(1, 2, 3));
    HWND label = GetWindow(link, GW_HWNDNEXT) ? GetWindow(link, GW_HWNDNEXT) : GetWindow(link, GW_HWNDPREV);
    SendMessageW(window, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(label));
    EXPECT_NE(GetTextColor(dc), RGB(0, 0, 255));
    ReleaseDC(window, dc);

    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(link, WM_GETFONT, 0, 0)), sizeof font, &font);
    EXPECT_TRUE(font.lfUnderline);

    SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(link), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
    dialog.Destroy();
}

// A dialog that counts its destroy handling.
class DestroyCountingDialog : public CDialog {
public:
    using CDialog::CDialog;
    int destroyed = 0;

protected:
    void OnDestroy() override { ++destroyed; }
};

// A log-off or shutdown: each window lets it go ahead (WM_QUERYENDSESSION);
// one called off (WM_ENDSESSION, FALSE) changes nothing; one that goes
// ahead (TRUE), whichever window hears of it first, cancels the owned
// dialog and the main window and runs their destroy handling before the
// message returns, since the process may end right after; once only.
TEST(Win32Dialog, TheSessionsEndRunsTheDestroyHandlingBeforeTheMessageReturns)
{
    for (const bool toOwned : {false, true}) {
        SCOPED_TRACE(toOwned ? "sent to the owned dialog" : "sent to the main window");
        DestroyCountingDialog main(DialogTemplateOf(IDD_PELMOR_DIALOG), nullptr);
        DestroyCountingDialog owned(DialogTemplateOf(IDD_LIST_CUSTOM), &main);
        main.Create();
        owned.Create();
        HWND window = WindowOf(toOwned ? owned : main);
        EXPECT_EQ(SendMessageW(WindowOf(main), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
        EXPECT_EQ(SendMessageW(WindowOf(owned), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
        SendMessageW(window, WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF);
        EXPECT_EQ(main.destroyed + owned.destroyed, 0);
        EXPECT_FALSE(main.HasEnded() || owned.HasEnded());

        SendMessageW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
        EXPECT_EQ(main.destroyed, 1);
        EXPECT_EQ(owned.destroyed, 1);
        EXPECT_EQ(main.Result(), kIdCancel);
        EXPECT_EQ(owned.Result(), kIdCancel);
        SendMessageW(WindowOf(main), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
        owned.Destroy();
        main.Destroy();
        EXPECT_EQ(main.destroyed + owned.destroyed, 2) << "once each";
    }
}

// The main window has the program's icons from its creation; dragged
// while minimised, it shows the large one.
TEST(Win32Dialog, TheMinimisedWindowsDragIconIsTheProgramsIcon)
{
    CDialog dialog(DialogTemplateOf(IDD_PELMOR_DIALOG), nullptr);
    dialog.Create();
    HWND window = WindowOf(dialog);
    const LRESULT icon = SendMessageW(window, WM_GETICON, ICON_BIG, 0);
    EXPECT_NE(icon, 0);
    EXPECT_EQ(SendMessageW(window, WM_QUERYDRAGICON, 0, 0), icon);
    dialog.Destroy();
}

// Typed text as the back end reads it: Windows' best fit would give "e"
// for the e acute and a backslash for the yen sign; each character that
// code page 932 cannot hold (an emoji is one, a lone surrogate too) is one
// "?", as on Linux.
TEST(Win32Dialog, TypedTextOutsideCodePage932ReadsAsOneQuestionMarkEach)
{
    CDialog dialog(DialogTemplateOf(IDD_PELMOR_DIALOG), nullptr);
    dialog.Create();
    SetWindowTextW(GetDlgItem(WindowOf(dialog), IDC_MATTER), L"\u9234\u6728 \u00E9\U0001F600\u00A5" L"\xD800" L"z");
    EXPECT_EQ(dialog.Backend().Text(IDC_MATTER), "鈴木 ????z");
    dialog.Destroy();
}

// A name list whose rows come in OnInitDialog, before the window shows, or
// later, while it is shown; as the list editors fill theirs.
class FillingDialog : public CDialog {
public:
    FillingDialog(int rowsAtInit) : CDialog(DialogTemplateOf(IDD_LIST_CUSTOM), nullptr), rowsAtInit_(rowsAtInit) {}

    void Fill(int rows)
    {
        ListDeleteAllItems(IDC_NAME_LIST);
        for (int row = 0; row < rows; ++row)
            ListInsertItem(IDC_NAME_LIST, row, "■■■■■■■■■■");
    }

protected:
    bool OnInitDialog() override
    {
        ListInsertColumn(IDC_NAME_LIST, "名称", 240, ColumnAlign::Left);
        Fill(rowsAtInit_);
        return true;
    }

private:
    int rowsAtInit_;
};

// How many pixels of the row's text differ from the list's background, as
// the list has drawn them on the screen.
int DrawnPixels(HWND list, int row)
{
    RECT text{};
    text.left = LVIR_LABEL;
    if (!SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&text)))
        return -1;
    // Inside the grid lines, and of the part of the row in the list's view.
    InflateRect(&text, -2, -2);
    RECT client{};
    GetClientRect(list, &client);
    IntersectRect(&text, &text, &client);
    const COLORREF background = static_cast<COLORREF>(SendMessageW(list, LVM_GETBKCOLOR, 0, 0));
    HDC dc = GetDC(list);
    int drawn = 0;
    for (int y = text.top; y < text.bottom; ++y)
        for (int x = text.left; x < text.right; ++x) {
            const COLORREF pixel = GetPixel(dc, x, y);
            drawn += pixel != CLR_INVALID && pixel != background;
        }
    ReleaseDC(list, dc);
    return drawn;
}

// The rows are on the screen once the event loop has run, whether they
// came before the window showed or while it was shown; a row selected
// right after a fill is scrolled into view and drawn there too; the list
// keeps its visible style.
TEST(Win32Dialog, AListFilledBeforeOrWhileShownIsDrawnOnceTheLoopRuns)
{
    const struct {
        int rowsAtInit;
        int rowsWhileShown;
        int selected;  // -1: none
        const char* what;
    } cases[] = {
        {3, 0, -1, "filled before the window shows"},
        {0, 3, -1, "filled while it is shown"},
        {3, 60, 59, "filled again while shown, the last row selected"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FillingDialog dialog(c.rowsAtInit);
        dialog.Create();
        HWND list = GetDlgItem(WindowOf(dialog), IDC_NAME_LIST);
        ProcessPendingEvents();
        if (c.rowsWhileShown) {
            dialog.Fill(c.rowsWhileShown);
            if (c.selected >= 0)
                dialog.ListSelectItem(IDC_NAME_LIST, c.selected);
            ProcessPendingEvents();
        }
        EXPECT_TRUE(GetWindowLongPtrW(list, GWL_STYLE) & WS_VISIBLE);
        const int row = c.selected >= 0 ? c.selected : 0;
        EXPECT_GT(DrawnPixels(list, row), 20) << "row " << row;
        if (c.selected >= 0) {
            EXPECT_GT(SendMessageW(list, LVM_GETTOPINDEX, 0, 0), 0);
            EXPECT_EQ(dialog.ListSelectedItem(IDC_NAME_LIST), c.selected);
        }
        dialog.Destroy();
    }
}

} // namespace
} // namespace pelmor
