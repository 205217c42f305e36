// The record of sent memos, as 伝　言 keeps it: one record for each memo
// handed on, whatever way it went; none for a send that was refused; and
// nothing that changes the delivery when the record cannot be written.
#include "MainWindowTest.h"

#include "sent/SentLog.h"

#include <string>
#include <vector>

namespace pelmor {
namespace {

class SentRecordingTest : public CPelmorDlgTest {
protected:
    void TearDown() override
    {
        if (otherDesk)
            otherDesk->Destroy();
        CPelmorDlgTest::TearDown();
    }

    fs::path Log() const { return File(kSentLogFileName); }

    // The record's bytes, written out here as a reader of the file sees
    // them: the header line, the memo, CR LF.
    static std::string Expected(const std::string& stamp, const std::string& dest, const std::string& caller,
                                int mode, const std::string& memo)
    {
        return "#PelmorSent\t" + stamp + "\t" + dest + "\t" + caller + "\t" + std::to_string(mode) + "\t" +
               std::to_string(memo.size()) + "\r\n" + memo + "\r\n";
    }

    static std::vector<std::string> Callers(const std::vector<SentRecord>& records)
    {
        std::vector<std::string> callers;
        for (const SentRecord& record : records)
            callers.push_back(record.caller);
        return callers;
    }

    std::unique_ptr<CPelmorDlg> otherDesk;
};

TEST_F(SentRecordingTest, EveryDeliveryAppendsTheMemoWithItsHeader)
{
    const std::string suzuki = "Suzuki\tsuzuki@example.jp";
    const struct {
        const char* what;
        int modeRadio;
        int mode;
        bool longMemo;
        bool mailerFails;
        bool noDestination;
    } cases[] = {
        {"in the mail's body", IDC_MAILER_WITH_BODY, 0, false, false, false},
        {"on the clipboard with a mail", IDC_MAILER_WITH_CLIPBOARD, 1, false, false, false},
        {"on the clipboard only", IDC_CLIPBOARD_ONLY, 2, false, false, false},
        {"too long for the mail's body", IDC_MAILER_WITH_BODY, 0, true, false, false},
        {"the mail program fails to start", IDC_MAILER_WITH_BODY, 0, false, true, false},
        {"with the clipboard, the mail program fails", IDC_MAILER_WITH_CLIPBOARD, 1, false, true, false},
        {"without a destination", IDC_CLIPBOARD_ONLY, 2, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(Log());
        fs::remove(Ini());
        desktop.events.clear();
        desktop.openFails = c.mailerFails;
        messages.clear();
        FillWorkedExample(c.modeRadio);
        CPelmorDlg& w = *window;
        if (c.longMemo)
            w.SetText(IDC_MATTER, std::string(1100, 'x'));
        if (c.noDestination)
            w.ComboSetCurSel(IDC_DEST, -1);
        Driver(w)->UserClick(IDC_SEND);

        // The memo as it was handed on: on the clipboard, else in the URL.
        const std::vector<std::string> clipboard = desktop.ClipboardTexts();
        EXPECT_EQ(clipboard.empty(), c.mode == 0 && !c.longMemo && !c.mailerFails);
        const std::string memo = clipboard.empty() ? ExpectedMemo() : clipboard.back();
        EXPECT_EQ(memo == ExpectedMemo(), !c.longMemo);
        EXPECT_EQ(c.longMemo, memo.size() >= 1024) << memo.size();
        EXPECT_EQ(c.mailerFails, messages.size() == 1);
        const std::string record = Expected(w.GetText(IDC_CLOCK), c.noDestination ? "\t" : suzuki, "鈴木", c.mode, memo);
        EXPECT_EQ(ReadBytes(Log()), record) << Hex(ReadBytes(Log()));

        // A second send adds its record after the first.
        Driver(w)->UserClick(IDC_SEND);
        const std::string twice = ReadBytes(Log());
        ASSERT_EQ(twice.size(), 2 * record.size());
        EXPECT_EQ(twice.substr(0, record.size()), record);
        EXPECT_EQ(w.SentMemos().ReadNewestFirst(10).size(), 2u);
        w.Destroy();
        EXPECT_EQ(ReadBytes(Ini()).find("KeepSent"), std::string::npos) << "the key is never written";
    }
}

// KeepSent=0 stops the recording; the file that is there stays as it is.
TEST_F(SentRecordingTest, KeepSentZeroRecordsNothingAndLeavesTheFile)
{
    const std::string ini = "[Setup]\r\nKeepSent=0\r\n";
    const std::string old = Expected("　2024/05/01　09:30:15", "\t", "佐藤", 2, "前の伝言\r\n");
    WriteBytes(Ini(), ini);
    WriteBytes(Log(), old);
    FillWorkedExample(IDC_CLIPBOARD_ONLY);
    Driver(*window)->UserClick(IDC_SEND);
    EXPECT_EQ(desktop.ClipboardTexts(), std::vector<std::string>{ExpectedMemo()});
    EXPECT_EQ(ReadBytes(Log()), old);
    window->Destroy();
    EXPECT_EQ(ReadBytes(Ini()).substr(0, ini.size()), ini);
}

// A folder where nothing can be written: the memo is handed on as always,
// and nobody is told about the record.
TEST_F(SentRecordingTest, ARecordThatCannotBeWrittenChangesNothingOfTheDelivery)
{
    FillWorkedExample(IDC_MAILER_WITH_CLIPBOARD);
    const test::ReadOnlyDirectory readOnly(dir.Path());
    Driver(*window)->UserClick(IDC_SEND);
    EXPECT_EQ(desktop.ClipboardTexts(), std::vector<std::string>{ExpectedMemo()});
    EXPECT_EQ(desktop.OpenedUrls().size(), 1u);
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(fs::exists(Log()));
}

// Two copies of the program on one folder: each desk's memo is kept.
TEST_F(SentRecordingTest, TwoDesksOnOneFolderBothKeepTheirRecords)
{
    FillWorkedExample(IDC_CLIPBOARD_ONLY);
    otherDesk = std::make_unique<CPelmorDlg>(MainWindowServices{dir.Path(), dir / "Other.ini", desktop, desktop});
    otherDesk->Create();
    otherDesk->SetText(IDC_CALLER, "佐藤");
    Driver(*otherDesk)->UserClick(IDC_VISITED);
    Driver(*otherDesk)->UserClick(IDC_CLIPBOARD_ONLY);

    Driver(*window)->UserClick(IDC_SEND);
    Driver(*otherDesk)->UserClick(IDC_SEND);
    Driver(*window)->UserClick(IDC_SEND);

    const std::vector<std::string> memos = desktop.ClipboardTexts();
    ASSERT_EQ(memos.size(), 3u);
    const std::string fromA = Expected(window->GetText(IDC_CLOCK), "Suzuki\tsuzuki@example.jp", "鈴木", 2, memos[0]);
    const std::string fromB = Expected(otherDesk->GetText(IDC_CLOCK), "\t", "佐藤", 2, memos[1]);
    EXPECT_EQ(ReadBytes(Log()), fromA + fromB + fromA);
    EXPECT_TRUE(fs::exists(File(kListsLockFileName)));
    EXPECT_EQ(Callers(otherDesk->SentMemos().ReadNewestFirst(10)), (std::vector<std::string>{"鈴木", "佐藤", "鈴木"}));
}

} // namespace
} // namespace pelmor
