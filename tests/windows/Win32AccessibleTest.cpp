// What a screen reader hears of the Windows program: the names Active
// Accessibility gives the controls, from the window order and from the
// annotations made while a screen reader runs, and the About box's
// address reached from the keyboard.
#include "framework/CDialog.h"
#include "framework/GuiApplication.h"
#include "framework/win32/Win32AccessibleNames.h"
#include "framework/win32/Win32DialogBackend.h"
#include "platform/win32/WideText.h"
#include "res/Dialogs.h"
#include "res/MakerInfo.h"
#include "res/ResourceIds.h"
#include "ui/CAboutDlg.h"

#include "Driver.h"
#include "FieldLabels.h"
#include "RecordingServices.h"

#include <gtest/gtest.h>

#include <objbase.h>
// The annotation properties' identities, defined here for the test.
#include <initguid.h>
#include <oleacc.h>

#include <map>
#include <string>

namespace pelmor {
namespace {

using namespace res;

HWND WindowOf(const CDialog& dialog)
{
    return static_cast<Win32DialogBackend&>(dialog.Backend()).Window();
}

std::string ClassOf(HWND window)
{
    wchar_t name[32] = {};
    GetClassNameW(window, name, 32);
    return WideToCp932(name);
}

// accName of the control's client object, as a screen reader asks for it.
std::string AccessibleNameOfWindow(HWND control)
{
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&object))))
        return "(no accessible object)";
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    const HRESULT result = object->get_accName(self, &name);
    object->Release();
    if (result != S_OK || !name)
        return "(no name)";
    const std::string text = WideToCp932(std::wstring(name, SysStringLen(name)));
    SysFreeString(name);
    return text;
}

ControlKind ControlKindOf(const DialogTemplate& layout, int id)
{
    for (const ControlTemplate& control : layout.controls)
        if (control.id == id)
            return control.kind;
    ADD_FAILURE() << "no control " << id;
    return ControlKind::Label;
}

class Win32AccessibleNamesTest : public testing::Test {
protected:
    static void SetUpTestSuite() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    static void TearDownTestSuite() { CoUninitialize(); }
};

// Each edit and combo box has its label right before it in the window
// order, where Windows looks for it, and Wine's Active Accessibility names
// each edit so (its combo boxes it leaves unnamed). A hidden label names
// the field as a visible one does.
TEST_F(Win32AccessibleNamesTest, EachFieldIsNamedByTheLabelRightBeforeIt)
{
    for (const test::FieldLabel& c : test::kFieldLabels) {
        SCOPED_TRACE(std::string("dialog ") + std::to_string(c.window) + ", control " + std::to_string(c.control));
        const DialogTemplate& layout = DialogTemplateOf(c.window);
        CDialog dialog(layout, nullptr);
        dialog.Create();
        HWND control = GetDlgItem(WindowOf(dialog), c.control);
        ASSERT_NE(control, nullptr);
        HWND before = GetWindow(control, GW_HWNDPREV);
        ASSERT_NE(before, nullptr);
        EXPECT_EQ(ClassOf(before), "Static");
        EXPECT_EQ(WideToCp932(WindowText(before)), c.label);
        const ControlKind kind = ControlKindOf(layout, c.control);
        if (kind == ControlKind::Edit || kind == ControlKind::MultiLineEdit) {
            EXPECT_EQ(AccessibleNameOfWindow(control), c.label);
        }
        dialog.Destroy();
    }
}

// The annotation service, recording: the names and description servers
// each window has now.
class RecordingPropServices final : public IAccPropServices {
public:
    std::map<HWND, std::wstring> names;
    std::map<HWND, IAccPropServer*> descriptions;
    int calls = 0;

    ~RecordingPropServices()
    {
        for (auto& [window, server] : descriptions)
            server->Release();
    }

    HRESULT WINAPI QueryInterface(REFIID, void** object) override
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG WINAPI AddRef() override { return 1; }
    ULONG WINAPI Release() override { return 1; }

    HRESULT WINAPI SetHwndPropStr(HWND hwnd, DWORD idObject, DWORD idChild, MSAAPROPID idProp, LPCWSTR str) override
    {
        ++calls;
        if (idObject != static_cast<DWORD>(OBJID_CLIENT) || idChild != CHILDID_SELF ||
            !IsEqualGUID(idProp, PROPID_ACC_NAME))
            return E_INVALIDARG;
        names[hwnd] = str;
        return S_OK;
    }
    HRESULT WINAPI SetHwndPropServer(HWND hwnd, DWORD idObject, DWORD idChild, const MSAAPROPID* paProps, int cProps,
                                     IAccPropServer* pServer, AnnoScope) override
    {
        ++calls;
        if (idObject != static_cast<DWORD>(OBJID_CLIENT) || idChild != CHILDID_SELF || cProps != 1 ||
            !IsEqualGUID(paProps[0], PROPID_ACC_DESCRIPTION))
            return E_INVALIDARG;
        pServer->AddRef();
        if (const auto it = descriptions.find(hwnd); it != descriptions.end())
            it->second->Release();
        descriptions[hwnd] = pServer;
        return S_OK;
    }
    HRESULT WINAPI ClearHwndProps(HWND hwnd, DWORD, DWORD, const MSAAPROPID* paProps, int cProps) override
    {
        ++calls;
        for (int i = 0; i < cProps; ++i) {
            if (IsEqualGUID(paProps[i], PROPID_ACC_NAME))
                names.erase(hwnd);
            if (const auto it = descriptions.find(hwnd);
                IsEqualGUID(paProps[i], PROPID_ACC_DESCRIPTION) && it != descriptions.end()) {
                it->second->Release();
                descriptions.erase(it);
            }
        }
        return S_OK;
    }

    HRESULT WINAPI SetPropValue(const BYTE*, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
    HRESULT WINAPI SetPropServer(const BYTE*, DWORD, const MSAAPROPID*, int, IAccPropServer*, AnnoScope) override
    {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ClearProps(const BYTE*, DWORD, const MSAAPROPID*, int) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHwndProp(HWND, DWORD, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
    HRESULT WINAPI ComposeHwndIdentityString(HWND, DWORD, DWORD, BYTE**, DWORD*) override { return E_NOTIMPL; }
    HRESULT WINAPI DecomposeHwndIdentityString(const BYTE*, DWORD, HWND*, DWORD*, DWORD*) override
    {
        return E_NOTIMPL;
    }
    HRESULT WINAPI SetHmenuProp(HMENU, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHmenuPropStr(HMENU, DWORD, MSAAPROPID, LPCWSTR) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHmenuPropServer(HMENU, DWORD, const MSAAPROPID*, int, IAccPropServer*, AnnoScope) override
    {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ClearHmenuProps(HMENU, DWORD, const MSAAPROPID*, int) override { return E_NOTIMPL; }
    HRESULT WINAPI ComposeHmenuIdentityString(HMENU, DWORD, BYTE**, DWORD*) override { return E_NOTIMPL; }
    HRESULT WINAPI DecomposeHmenuIdentityString(const BYTE*, DWORD, HMENU*, DWORD*) override { return E_NOTIMPL; }
};

// With the recording service in place of the system's, and the system's
// screen reader flag as the test sets it (given back afterwards).
class Win32AnnotationTest : public testing::Test {
protected:
    void SetUp() override
    {
        SystemParametersInfoW(SPI_GETSCREENREADER, 0, &wasRunning_, 0);
        SetAccPropServicesForTests(&services);
    }
    void TearDown() override
    {
        SetAccPropServicesForTests(nullptr);
        SystemParametersInfoW(SPI_SETSCREENREADER, wasRunning_, nullptr, 0);
    }
    static void SetScreenReader(bool running)
    {
        SystemParametersInfoW(SPI_SETSCREENREADER, running, nullptr, 0);
    }
    std::string NameOf(const CDialog& dialog, int id)
    {
        const auto it = services.names.find(GetDlgItem(WindowOf(dialog), id));
        return it == services.names.end() ? "(none)" : WideToCp932(it->second);
    }

    RecordingPropServices services;

private:
    BOOL wasRunning_ = FALSE;
};

// The names that the window order cannot give: the controls' own names,
// and the fields whose label is hidden, which Windows may pass over.
TEST_F(Win32AnnotationTest, AScreenReaderHearsTheMainWindowsOwnNames)
{
    SetScreenReader(true);
    CDialog dialog(DialogTemplateOf(IDD_PELMOR_DIALOG), nullptr);
    dialog.Create();
    const struct {
        int control;
        const char* name;
    } cases[] = {
        {IDC_DEST, "宛先"},
        {IDC_CALLER, "相手先"},
        {IDC_CALL_AGAIN_WHEN, "「また電話します」のいつ頃"},
        {IDC_CALL_BACK_TEL, "「電話をください」のTEL."},
        {IDC_VISIT_AGAIN_WHEN, "「また訪問します」のいつ頃"},
        {IDC_COME_PLACE, "「来てください」の場所"},
        {IDC_MATTER, "用件"},
        {IDC_BLACK_LIST_BUTTON, "ブラックリスト"},
        {IDC_SEND, "伝言"},
        {IDC_CLOCK, "日時"},
        // Its own text says it: Windows names it, nothing is added.
        {IDC_CLEAR, "(none)"},
        {IDC_PHONE_CALLED, "(none)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NameOf(dialog, c.control), c.name);
    }

    // The clock's time is its description, read when asked for: never
    // its name, which stays.
    HWND clock = GetDlgItem(WindowOf(dialog), IDC_CLOCK);
    ASSERT_EQ(services.descriptions.count(clock), 1u);
    dialog.SetText(IDC_CLOCK, " 2026/12/25 10:11:12");
    VARIANT value{};
    BOOL has = FALSE;
    ASSERT_EQ(services.descriptions[clock]->GetPropValue(nullptr, 0, PROPID_ACC_DESCRIPTION, &value, &has), S_OK);
    ASSERT_TRUE(has);
    ASSERT_EQ(value.vt, VT_BSTR);
    EXPECT_EQ(WideToCp932(std::wstring(value.bstrVal, SysStringLen(value.bstrVal))), " 2026/12/25 10:11:12");
    VariantClear(&value);
    EXPECT_EQ(NameOf(dialog, IDC_CLOCK), "日時");

    // The annotations go with the window.
    dialog.Destroy();
    EXPECT_TRUE(services.names.empty());
    EXPECT_TRUE(services.descriptions.empty());
}

// A list is named by its window's title, also when the title changes
// while it is open.
TEST_F(Win32AnnotationTest, EachListIsNamedByItsWindowsTitle)
{
    SetScreenReader(true);
    const struct {
        int dialog;
        int list;
        const char* title;
    } cases[] = {
        {IDD_LIST_CUSTOM, IDC_NAME_LIST, "相手先リスト"},
        {IDD_DIST, IDC_DEST_LIST, "宛先リスト"},
        {IDD_SENT, IDC_SENT_LIST, "送信控え"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        CDialog dialog(DialogTemplateOf(c.dialog), nullptr);
        dialog.Create();
        dialog.SetWindowTitle(c.title);
        EXPECT_EQ(NameOf(dialog, c.list), c.title);
        dialog.SetWindowTitle("ブラックリスト");
        EXPECT_EQ(NameOf(dialog, c.list), "ブラックリスト");
        dialog.Destroy();
    }
}

// Without a screen reader nothing is annotated (nor COM started for it);
// once the system says that one has started, the open windows are.
TEST_F(Win32AnnotationTest, WindowsAreAnnotatedOnlyOnceAScreenReaderRuns)
{
    SetScreenReader(false);
    CDialog dialog(DialogTemplateOf(IDD_INPUT_LIST), nullptr);
    dialog.Create();
    EXPECT_EQ(services.calls, 0);
    SendMessageW(WindowOf(dialog), WM_SETTINGCHANGE, SPI_SETSCREENREADER, 0);
    EXPECT_EQ(services.calls, 0);

    SetScreenReader(true);
    SendMessageW(WindowOf(dialog), WM_SETTINGCHANGE, SPI_SETSCREENREADER, 0);
    EXPECT_EQ(NameOf(dialog, IDC_NAME_INPUT), "名称");
    // Another change of the setting annotates nothing a second time.
    const int calls = services.calls;
    SendMessageW(WindowOf(dialog), WM_SETTINGCHANGE, SPI_SETSCREENREADER, 0);
    EXPECT_EQ(services.calls, calls);
    dialog.Destroy();
    EXPECT_TRUE(services.names.empty());
}

// A key pressed in the window, through the message loop's key path.
void PressKey(const CDialog& dialog, WPARAM key)
{
    HWND target = GetFocus();
    if (!target || !IsChild(WindowOf(dialog), target))
        target = WindowOf(dialog);
    const auto scan = static_cast<LPARAM>(MapVirtualKeyW(static_cast<UINT>(key), MAPVK_VK_TO_VSC));
    PostMessageW(target, WM_KEYDOWN, key, 1 | (scan << 16));
    ProcessPendingEvents();
    PostMessageW(target, WM_KEYUP, key, 1 | (scan << 16) | (LPARAM{3} << 30));
    ProcessPendingEvents();
}

// Tab reaches the address from OK and goes back; Enter and Space on it
// open the page as a click does, and the box stays open.
TEST(Win32AboutLink, TheKeyboardReachesTheAddressAndOpensIt)
{
    test::RecordingDesktop desktop;
    CAboutDlg about(nullptr, desktop);
    about.Create();
    test::Driver(about)->UserFocus(kIdOk);
    ASSERT_EQ(about.FocusedControl(), kIdOk);

    PressKey(about, VK_TAB);
    EXPECT_EQ(about.FocusedControl(), IDC_LINK);
    PressKey(about, VK_RETURN);
    PressKey(about, VK_SPACE);
    const std::string page(kMakerPageUrl);
    EXPECT_EQ(desktop.OpenedUrls(), (std::vector<std::string>{page, page}));
    EXPECT_FALSE(about.HasEnded());

    PressKey(about, VK_TAB);
    EXPECT_EQ(about.FocusedControl(), kIdOk);
    PressKey(about, VK_RETURN);
    EXPECT_TRUE(about.HasEnded());
    EXPECT_EQ(desktop.OpenedUrls().size(), 2u);
    about.Destroy();
}

} // namespace
} // namespace pelmor
