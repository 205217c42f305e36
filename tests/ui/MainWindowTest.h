#pragma once
// The main window on a data directory of its own, for the window tests:
// the fixture, and helpers that read what the window shows.

#include "ui/CPelmorDlg.h"

#include "lists/CFileCtrl.h"
#include "res/ResourceIds.h"

#include "Driver.h"
#include "RecordingServices.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pelmor {


namespace fs = std::filesystem;
using namespace res;
using test::Driver;
using test::Hex;
using test::ReadBytes;
using test::WriteBytes;

inline const std::vector<int> kReasonBoxes = {IDC_PHONE_CALLED, IDC_WILL_CALL_AGAIN, IDC_PLEASE_CALL_BACK,
                                      IDC_VISITED,      IDC_WILL_VISIT_AGAIN, IDC_PLEASE_COME};
inline const std::vector<int> kDetailEdits = {IDC_CALL_AGAIN_WHEN, IDC_CALL_BACK_TEL, IDC_VISIT_AGAIN_WHEN, IDC_COME_PLACE};
inline const std::vector<int> kModeRadios = {IDC_MAILER_WITH_BODY, IDC_MAILER_WITH_CLIPBOARD, IDC_CLIPBOARD_ONLY};

inline std::vector<std::string> Items(const CDialog& dialog, int comboId)
{
    std::vector<std::string> items;
    for (int i = 0; i < dialog.ComboCount(comboId); ++i)
        items.push_back(dialog.ComboItemText(comboId, i));
    return items;
}

// The reason boxes and mode radios that are ticked, the detail edits that
// are enabled.
inline std::vector<int> Ticked(const CDialog& dialog, const std::vector<int>& ids)
{
    std::vector<int> on;
    for (const int id : ids)
        if (dialog.GetCheck(id))
            on.push_back(id);
    return on;
}

inline std::vector<int> CheckedReasons(const CDialog& dialog) { return Ticked(dialog, kReasonBoxes); }
inline std::vector<int> CheckedModes(const CDialog& dialog) { return Ticked(dialog, kModeRadios); }

inline std::vector<int> EnabledDetails(const CDialog& dialog)
{
    std::vector<int> on;
    for (const int id : kDetailEdits)
        if (dialog.IsControlEnabled(id))
            on.push_back(id);
    return on;
}

// What the desktop was handed, in order, one line per call.
inline std::vector<std::string> Calls(const test::RecordingDesktop& desktop)
{
    std::vector<std::string> calls;
    for (const auto& event : desktop.events)
        calls.push_back((event.call == test::RecordingDesktop::Call::Clipboard ? "clipboard: " : "open: ") +
                        event.text);
    return calls;
}

// The main window on a data directory of its own, with the list files and
// settings file a test writes there first.
class CPelmorDlgTest : public testing::Test {
protected:
    void SetUp() override
    {
        CDialog::SetMessageRecorder([this](std::string_view text) { messages.emplace_back(text); });
    }
    void TearDown() override
    {
        CDialog::SetModalHook(nullptr);
        if (window)
            window->Destroy();
        CDialog::SetMessageRecorder(nullptr);
    }

    fs::path File(std::string_view name) const { return dir / std::string(name); }
    fs::path Ini() const { return dir / "Pelmor.ini"; }

    CPelmorDlg& Open(UrlOpener& opener)
    {
        window = std::make_unique<CPelmorDlg>(MainWindowServices{dir.Path(), Ini(), desktop, opener});
        window->Create();
        return *window;
    }
    CPelmorDlg& Open() { return Open(desktop); }

    // Types a caller name as a person does: into the box, which has the focus.
    void TypeCaller(std::string_view name)
    {
        Driver(*window)->UserFocus(IDC_CALLER);
        window->SetText(IDC_CALLER, name);
    }

    // The worked example: 鈴木 called and asks to be called back.
    void FillWorkedExample(int modeRadio)
    {
        WriteBytes(File(kDestListFileName), "Suzuki\tsuzuki@example.jp\r\n");
        CPelmorDlg& w = Open();
        w.ComboSetCurSel(IDC_DEST, 0);
        w.SetText(IDC_CALLER, "鈴木");
        Driver(w)->UserClick(IDC_PHONE_CALLED);
        Driver(w)->UserClick(IDC_PLEASE_CALL_BACK);
        w.SetText(IDC_CALL_BACK_TEL, "03-1111-2222");
        w.SetText(IDC_MATTER, "見積書の件\r\n折り返しお願いします");
        Driver(w)->UserClick(modeRadio);
    }

    // The memo carries the clock label's text, its leading full-width space
    // included.
    std::string ExpectedMemo() const
    {
        return "-------- 伝言（ここから）--------\r\n\r\n"
               "■鈴木　様より\r\n\r\n"
               "■日時：" + window->GetText(IDC_CLOCK) + "\r\n\r\n"
               "■電話がありました\r\n\r\n"
               "■電話をください\r\n　TEL：03-1111-2222\r\n\r\n"
               "■用件\r\n見積書の件\r\n折り返しお願いします\r\n"
               "-------- 伝言（ここまで）--------\r\n";
    }

    test::TempDir dir;
    test::RecordingDesktop desktop;
    std::vector<std::string> messages;
    std::unique_ptr<CPelmorDlg> window;
};

} // namespace pelmor
