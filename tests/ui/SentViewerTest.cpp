// The window of sent memos, opened from the main window's window menu: the
// kept memos newest first, the search as one types, コピー and 再送.
#include "MainWindowTest.h"

#include "framework/GuiApplication.h"
#include "memo/Delivery.h"
#include "memo/MailUrl.h"
#include "sent/SentLog.h"

#include <functional>
#include <string>
#include <vector>

namespace pelmor {
namespace {

class SentViewerTest : public CPelmorDlgTest {
protected:
    fs::path Log() const { return File(kSentLogFileName); }

    // Three kept memos, the oldest first as the file holds them.
    void WriteThreeRecords()
    {
        const SentRecord records[] = {
            {"　2024/05/01　09:30:15", "営業部", "sales@example.jp", "Suzuki", DeliveryMode::MailerWithBody,
             "見積書の件\r\n折り返しお願いします\r\n"},
            {"　2024/05/02　10:00:00", "総務", "soumu@example.jp", "ＳＡＴＯ商事", DeliveryMode::ClipboardOnly,
             "ＦＡＸを送りました\r\n"},
            {"　2024/05/03　11:45:00", "", "Tanaka@Example.jp", "たなか", DeliveryMode::MailerWithClipboard,
             "明日伺います\r\n"},
        };
        std::string bytes;
        for (const SentRecord& record : records)
            bytes += FormatSentRecord(record);
        WriteBytes(Log(), bytes);
    }

    // Opens the window of sent memos from the window menu, runs `step` in
    // it and closes it with Escape.
    void InViewer(const std::function<void(CDialog&)>& step)
    {
        bool ran = false;
        CDialog::SetModalHook([&](CDialog& viewer) {
            ASSERT_EQ(viewer.TemplateId(), IDD_SENT);
            ran = true;
            step(viewer);
            Driver(viewer)->UserKey(Key::Escape);
        });
        window->OnSysCommand(IDM_SENT);
        CDialog::SetModalHook(nullptr);
        EXPECT_TRUE(ran);
    }

    static std::vector<std::vector<std::string>> Rows(const CDialog& viewer)
    {
        std::vector<std::vector<std::string>> rows;
        for (int row = 0; row < viewer.ListItemCount(IDC_SENT_LIST); ++row)
            rows.push_back({viewer.ListItemText(IDC_SENT_LIST, row, 0), viewer.ListItemText(IDC_SENT_LIST, row, 1),
                            viewer.ListItemText(IDC_SENT_LIST, row, 2)});
        return rows;
    }

    static std::vector<std::string> Callers(const CDialog& viewer)
    {
        std::vector<std::string> callers;
        for (int row = 0; row < viewer.ListItemCount(IDC_SENT_LIST); ++row)
            callers.push_back(viewer.ListItemText(IDC_SENT_LIST, row, 2));
        return callers;
    }
};

const std::vector<std::string> kTanaka = {"2024/05/03　11:45:00", "Tanaka@Example.jp", "たなか"};
const std::vector<std::string> kSato = {"2024/05/02　10:00:00", "総務", "ＳＡＴＯ商事"};
const std::vector<std::string> kSuzuki = {"2024/05/01　09:30:15", "営業部", "Suzuki"};

// The newest first, as many as KeepSent keeps; with KeepSent=0 none, and
// the window says that nothing is recorded.
TEST_F(SentViewerTest, ShowsTheKeptMemosNewestFirstAndSaysWhenNothingIsRecorded)
{
    const struct {
        const char* ini;
        std::vector<std::vector<std::string>> rows;
        std::string state;
    } cases[] = {
        {"", {kTanaka, kSato, kSuzuki}, ""},
        {"[Setup]\r\nKeepSent=2\r\n", {kTanaka, kSato}, ""},
        {"[Setup]\r\nKeepSent=0\r\n", {}, "送信控えは記録しない設定です（KeepSent=0）"},
    };
    WriteThreeRecords();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ini);
        WriteBytes(Ini(), c.ini);
        Open();
        InViewer([&](CDialog& viewer) {
            EXPECT_EQ(Rows(viewer), c.rows);
            EXPECT_EQ(viewer.GetText(IDC_SENT_STATE), c.state);
            EXPECT_EQ(viewer.FocusedControl(), IDC_SENT_SEARCH);
            EXPECT_EQ(viewer.ListSelectedItem(IDC_SENT_LIST), -1);
            EXPECT_EQ(viewer.GetText(IDC_SENT_TEXT), "");
        });
        window->Destroy();
        window.reset();
    }
}

TEST_F(SentViewerTest, TheSelectedMemoShowsWhole)
{
    WriteThreeRecords();
    Open();
    InViewer([](CDialog& viewer) {
        Driver(viewer)->UserSelectRow(IDC_SENT_LIST, 2);
        EXPECT_EQ(viewer.GetText(IDC_SENT_TEXT), "見積書の件\r\n折り返しお願いします\r\n");
        Driver(viewer)->UserSelectRow(IDC_SENT_LIST, 0);
        EXPECT_EQ(viewer.GetText(IDC_SENT_TEXT), "明日伺います\r\n");
        Driver(viewer)->UserSelectRow(IDC_SENT_LIST, -1);
        EXPECT_EQ(viewer.GetText(IDC_SENT_TEXT), "");
    });
    EXPECT_FALSE(window->HasEnded()) << "Escape closed the viewer only";
}

// Each keystroke filters over the caller, the destination's name and
// address and the memo; letter case as the caller box folds it, kana as
// typed.
TEST_F(SentViewerTest, TheSearchFiltersAsOneTypes)
{
    const struct {
        const char* search;
        std::vector<std::string> callers;
    } cases[] = {
        {"suzuki", {"Suzuki"}},
        {"ｓａｔｏ", {"ＳＡＴＯ商事"}},
        {"sato", {}},                       // ASCII finds no full-width letters
        {"たなか", {"たなか"}},
        {"タナカ", {}},                      // kana as typed
        {"営業", {"Suzuki"}},                // the destination's name
        {"example.jp", {"たなか", "ＳＡＴＯ商事", "Suzuki"}}, // the address
        {"ｆａｘ", {"ＳＡＴＯ商事"}},         // the memo
        {"折り返し", {"Suzuki"}},
        {"", {"たなか", "ＳＡＴＯ商事", "Suzuki"}},
    };
    WriteThreeRecords();
    Open();
    InViewer([&](CDialog& viewer) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.search);
            Driver(viewer)->UserType(IDC_SENT_SEARCH, c.search);
            EXPECT_EQ(Callers(viewer), c.callers);
        }
        // The memo picked stays picked, and shown, while the search finds it.
        Driver(viewer)->UserSelectRow(IDC_SENT_LIST, 1);
        Driver(viewer)->UserType(IDC_SENT_SEARCH, "ＳＡ");
        ProcessPendingEvents();
        EXPECT_EQ(viewer.ListSelectedItem(IDC_SENT_LIST), 0);
        EXPECT_EQ(viewer.GetText(IDC_SENT_TEXT), "ＦＡＸを送りました\r\n");
        Driver(viewer)->UserType(IDC_SENT_SEARCH, "たなか");
        ProcessPendingEvents();
        EXPECT_EQ(viewer.ListSelectedItem(IDC_SENT_LIST), -1);
        EXPECT_EQ(viewer.GetText(IDC_SENT_TEXT), "");
    });
}

// コピー puts the selected memo on the clipboard; without a selection it
// and 再送 ask for one and hand nothing on.
TEST_F(SentViewerTest, CopyPutsTheSelectedMemoOnTheClipboard)
{
    WriteThreeRecords();
    Open();
    InViewer([&](CDialog& viewer) {
        Driver(viewer)->UserClick(IDC_COPY);
        Driver(viewer)->UserClick(IDC_RESEND);
        EXPECT_EQ(messages, (std::vector<std::string>{"伝言を選択してください", "伝言を選択してください"}));
        EXPECT_TRUE(desktop.events.empty());
        Driver(viewer)->UserSelectRow(IDC_SENT_LIST, 1);
        Driver(viewer)->UserClick(IDC_COPY);
        EXPECT_EQ(Calls(desktop), std::vector<std::string>{"clipboard: ＦＡＸを送りました\r\n"});
    });
    EXPECT_EQ(window->SentMemos().ReadNewestFirst(10).size(), 3u) << "a copy is no sending";
}

// Enter never hands a memo on by itself: it presses only a button that has
// the focus.
TEST_F(SentViewerTest, EnterPressesOnlyTheFocusedButton)
{
    WriteThreeRecords();
    Open();
    InViewer([&](CDialog& viewer) {
        Driver(viewer)->UserSelectRow(IDC_SENT_LIST, 0);
        for (const int focus : {IDC_SENT_SEARCH, IDC_SENT_LIST, IDC_SENT_TEXT}) {
            SCOPED_TRACE(focus);
            Driver(viewer)->UserFocus(focus);
            Driver(viewer)->UserKey(Key::Enter);
            EXPECT_FALSE(viewer.HasEnded());
        }
        EXPECT_TRUE(desktop.events.empty());
        Driver(viewer)->UserFocus(IDC_COPY);
        Driver(viewer)->UserKey(Key::Enter);
        EXPECT_EQ(Calls(desktop), std::vector<std::string>{"clipboard: 明日伺います\r\n"});
    });
    EXPECT_EQ(window->SentMemos().ReadNewestFirst(10).size(), 3u);
}

// 再送 hands the memo on as 伝　言 did, in the delivery mode chosen now
// (the long-memo rule and the mail program's failure included), and the
// record keeps the re-send.
TEST_F(SentViewerTest, ResendHandsTheMemoOnAgainAsItWasSentAndRecordsIt)
{
    const struct {
        const char* what;
        int sentWith;
        int resentWith;
        bool longMemo;
        bool mailerFails;
    } cases[] = {
        {"in the mail's body", IDC_MAILER_WITH_BODY, IDC_MAILER_WITH_BODY, false, false},
        {"on the clipboard with a mail", IDC_MAILER_WITH_CLIPBOARD, IDC_MAILER_WITH_CLIPBOARD, false, false},
        {"too long for the mail's body", IDC_MAILER_WITH_BODY, IDC_MAILER_WITH_BODY, true, false},
        {"the mail program fails to start", IDC_MAILER_WITH_BODY, IDC_MAILER_WITH_BODY, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(Log());
        desktop.events.clear();
        desktop.openFails = c.mailerFails;
        messages.clear();
        FillWorkedExample(c.sentWith);
        if (c.longMemo)
            window->SetText(IDC_MATTER, std::string(1100, 'x'));
        Driver(*window)->UserClick(IDC_SEND);
        const std::vector<std::string> sent = Calls(desktop);
        const std::vector<std::string> sentMessages = messages;
        ASSERT_FALSE(sent.empty());
        const SentRecord original = window->SentMemos().ReadNewestFirst(1).at(0);

        desktop.events.clear();
        messages.clear();
        Driver(*window)->UserClick(c.resentWith);
        InViewer([&](CDialog& viewer) {
            Driver(viewer)->UserSelectRow(IDC_SENT_LIST, 0);
            Driver(viewer)->UserClick(IDC_RESEND);
            // The re-send shows at once, at the top and selected.
            EXPECT_EQ(viewer.ListItemCount(IDC_SENT_LIST), 2);
            EXPECT_EQ(viewer.ListSelectedItem(IDC_SENT_LIST), 0);
            EXPECT_EQ(viewer.GetText(IDC_SENT_TEXT), original.memo);
        });
        EXPECT_EQ(Calls(desktop), sent);
        EXPECT_EQ(messages, sentMessages);

        const std::vector<SentRecord> records = window->SentMemos().ReadNewestFirst(10);
        ASSERT_EQ(records.size(), 2u);
        SentRecord again = records[0];
        EXPECT_EQ(again.sentAt.size(), original.sentAt.size());
        again.sentAt = original.sentAt;
        EXPECT_EQ(again, original);
        window->Destroy();
        window.reset();
    }
}

// The mode chosen when resending counts, not the one the memo went with;
// a memo that had no destination goes to none again.
TEST_F(SentViewerTest, ResendTakesTheDeliveryModeChosenNow)
{
    const std::string memo = "明日伺います\r\n";
    WriteBytes(Log(), FormatSentRecord({"　2024/05/03　11:45:00", "", "", "たなか",
                                        DeliveryMode::MailerWithBody, memo}));
    Open();
    const struct {
        int radio;
        DeliveryMode mode;
        std::vector<std::string> calls;
    } cases[] = {
        {IDC_CLIPBOARD_ONLY, DeliveryMode::ClipboardOnly, {"clipboard: " + memo}},
        {IDC_MAILER_WITH_CLIPBOARD, DeliveryMode::MailerWithClipboard,
         {"clipboard: " + memo, "open: " + MailUrl("たなか", -1, {}, DestTable{})}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radio);
        desktop.events.clear();
        Driver(*window)->UserClick(c.radio);
        InViewer([](CDialog& viewer) {
            Driver(viewer)->UserSelectRow(IDC_SENT_LIST, 0);
            Driver(viewer)->UserClick(IDC_RESEND);
        });
        EXPECT_EQ(Calls(desktop), c.calls);
        const SentRecord newest = window->SentMemos().ReadNewestFirst(1).at(0);
        EXPECT_EQ(newest.mode, c.mode);
        EXPECT_EQ(newest.memo, memo);
        EXPECT_EQ(newest.destAddress, "");
    }
}

} // namespace
} // namespace pelmor
