// The display scale on Windows: what the program gives in pixels at 96 dots
// per inch (the list columns, the About box's link font and icon, the main
// window's icons) comes out at the window's scale, and follows when the
// window moves to a monitor of another scale. CTest runs these cases at the
// window tests' 96 dots per inch and again at 192 (at_dpi.sh, which says so
// in PELMOR_EXPECTED_DPI). The program carries the resources of Pelmor.exe:
// its icon and its manifest, which declares the awareness of the scale.
#include "framework/GuiApplication.h"
#include "framework/win32/Win32DialogBackend.h"
#include "framework/win32/Win32Dpi.h"
#include "res/ResourceIds.h"
#include "sent/SentLog.h"
#include "ui/CAboutDlg.h"
#include "ui/CDistDlg.h"
#include "ui/CListCustom.h"
#include "ui/CPelmorDlg.h"
#include "ui/CSentDlg.h"

#include "Driver.h"
#include "RecordingServices.h"
#include "TestFiles.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pelmor {
namespace {

using namespace res;

UINT ExpectedDpi()
{
    const char* text = std::getenv("PELMOR_EXPECTED_DPI");
    return text && *text ? static_cast<UINT>(std::atoi(text)) : win32::kBaseDpi;
}

int AtDpi(int pixels, UINT dpi)
{
    return pixels * static_cast<int>(dpi) / 96;
}

HWND WindowOf(const CDialog& dialog)
{
    return static_cast<Win32DialogBackend&>(dialog.Backend()).Window();
}

std::vector<int> ColumnWidths(const CDialog& dialog, int listId)
{
    std::vector<int> widths;
    const auto driver = test::Driver(dialog);
    for (int column = 0; column < driver->ListColumnCount(listId); ++column)
        widths.push_back(driver->ListColumnAt(listId, column).widthPixels);
    return widths;
}

// The width of an icon's picture, 0 for none.
int IconWidth(HICON icon)
{
    ICONINFO info{};
    if (!icon || !GetIconInfo(icon, &info))
        return 0;
    BITMAP bitmap{};
    GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
    if (info.hbmColor)
        DeleteObject(info.hbmColor);
    if (info.hbmMask)
        DeleteObject(info.hbmMask);
    return bitmap.bmWidth;
}

// The About box's icon control's picture.
int AboutIconWidth(const CDialog& about)
{
    for (HWND child = GetWindow(WindowOf(about), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if ((GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
            return IconWidth(reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0)));
    return 0;
}

// The height of the link's font, in pixels.
int LinkFontHeight(const CDialog& about)
{
    const auto font = reinterpret_cast<HFONT>(SendMessageW(GetDlgItem(WindowOf(about), IDC_LINK), WM_GETFONT, 0, 0));
    LOGFONTW info{};
    if (!font || !GetObjectW(font, sizeof info, &info))
        return 0;
    return info.lfHeight < 0 ? -info.lfHeight : info.lfHeight;
}

int WindowIconWidth(const CDialog& window, WPARAM which)
{
    return IconWidth(reinterpret_cast<HICON>(SendMessageW(WindowOf(window), WM_GETICON, which, 0)));
}

// What Windows sends a window that moved to a monitor of `dpi` dots per
// inch: the new scale and the frame it suggests (here the frame it has).
void MoveToMonitorOf(CDialog& dialog, UINT dpi)
{
    RECT frame{};
    GetWindowRect(WindowOf(dialog), &frame);
    SendMessageW(WindowOf(dialog), win32::kWmDpiChanged, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&frame));
    ProcessPendingEvents();
}

class DisplayScaleTest : public testing::Test {
protected:
    void SetUp() override
    {
        CDialog::SetMessageRecorder([](std::string_view) {});
    }
    void TearDown() override { CDialog::SetMessageRecorder(nullptr); }

    // Each window with a list, its list and the columns' widths at 96 dots
    // per inch.
    struct ListWindow {
        const char* name;
        std::function<std::unique_ptr<CDialog>()> make;
        int listId;
        std::vector<int> widths;
    };
    std::vector<ListWindow> ListWindows()
    {
        return {
            {"名称の一覧", [] { return std::make_unique<CListCustom>(nullptr); }, IDC_NAME_LIST, {240}},
            {"宛先の一覧", [] { return std::make_unique<CDistDlg>(nullptr); }, IDC_DEST_LIST, {80, 200}},
            {"送信控え",
             [this] { return std::make_unique<CSentDlg>(nullptr, log, desktop, [](const SentRecord&) { return true; }); },
             IDC_SENT_LIST, {170, 150, 170}},
        };
    }

    // Opens each window, runs `step` on it, and checks that what the
    // program gives in pixels is at `dpi`.
    void ExpectPixelSizesAt(UINT dpi, const std::function<void(CDialog&)>& step)
    {
        for (const ListWindow& window : ListWindows()) {
            SCOPED_TRACE(window.name);
            const std::unique_ptr<CDialog> dialog = window.make();
            dialog->Create();
            step(*dialog);
            std::vector<int> expected;
            for (const int width : window.widths)
                expected.push_back(AtDpi(width, dpi));
            EXPECT_EQ(ColumnWidths(*dialog, window.listId), expected);
            // A column added now comes at that scale too.
            dialog->ListInsertColumn(window.listId, "追加", 50, ColumnAlign::Left);
            EXPECT_EQ(ColumnWidths(*dialog, window.listId).back(), AtDpi(50, dpi));
            dialog->Destroy();
        }

        CAboutDlg about(nullptr, desktop);
        about.Create();
        step(about);
        // The dialog's nine points, underlined.
        EXPECT_EQ(LinkFontHeight(about), AtDpi(12, dpi));
        EXPECT_EQ(AboutIconWidth(about), AtDpi(32, dpi));
        about.Destroy();

        CPelmorDlg main(MainWindowServices{dir.Path(), dir / std::string("Pelmor.ini"), desktop, desktop});
        main.Create();
        step(main);
        EXPECT_EQ(WindowIconWidth(main, ICON_BIG), AtDpi(32, dpi));
        EXPECT_EQ(WindowIconWidth(main, ICON_SMALL), AtDpi(16, dpi));
        main.Destroy();
    }

    test::TempDir dir;
    test::RecordingDesktop desktop;
    SentLog log{dir.Path(), 100};
};

TEST_F(DisplayScaleTest, PixelSizesComeOutAtTheWindowsScale)
{
    ExpectPixelSizesAt(ExpectedDpi(),
                       [](CDialog& dialog) { EXPECT_EQ(win32::WindowDpi(WindowOf(dialog)), ExpectedDpi()); });
}

TEST_F(DisplayScaleTest, AMoveToAMonitorOfTwiceTheScaleDoublesThem)
{
    ExpectPixelSizesAt(2 * ExpectedDpi(), [](CDialog& dialog) { MoveToMonitorOf(dialog, 2 * ExpectedDpi()); });
}

// A column a person widened keeps its width, at the new scale.
TEST_F(DisplayScaleTest, AWidenedColumnScalesFromItsWidth)
{
    const UINT dpi = ExpectedDpi();
    CDistDlg dests(nullptr);
    dests.Create();
    SendMessageW(GetDlgItem(WindowOf(dests), IDC_DEST_LIST), LVM_SETCOLUMNWIDTH, 0, MAKELPARAM(AtDpi(150, dpi), 0));
    MoveToMonitorOf(dests, 2 * dpi);
    EXPECT_EQ(ColumnWidths(dests, IDC_DEST_LIST), (std::vector<int>{AtDpi(300, dpi), AtDpi(400, dpi)}));
    MoveToMonitorOf(dests, dpi);
    EXPECT_EQ(ColumnWidths(dests, IDC_DEST_LIST), (std::vector<int>{AtDpi(150, dpi), AtDpi(200, dpi)}));
    dests.Destroy();
}

} // namespace
} // namespace pelmor
