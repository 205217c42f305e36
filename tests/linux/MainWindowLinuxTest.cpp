// The main window with what only Linux has: xdg-open as the URL opener,
// FIFOs and devices under the names of its files.
#include "MainWindowTest.h"

#include "FakeXdgOpen.h"
#include "framework/GuiApplication.h"

#include <sys/stat.h>
#include <unistd.h>

namespace pelmor {
namespace {

// A pipe with no writer or an endless device under the name of a list or
// of the settings file reads as a missing file: the window comes up at
// once, with empty lists and the default settings.
TEST_F(CPelmorDlgTest, StartsAtOnceWhatEverStandsUnderTheFileNames)
{
    const std::string names[] = {std::string(kWhiteListFileName), std::string(kBlackListFileName),
                                 std::string(kDestListFileName), "Pelmor.ini"};
    for (const bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "FIFOs" : "links to /dev/zero");
        for (const std::string& name : names) {
            fs::remove(File(name));
            if (fifo)
                ASSERT_EQ(mkfifo(File(name).c_str(), 0600), 0);
            else
                fs::create_symlink("/dev/zero", File(name));
        }
        const double start = test::MonotonicSeconds();
        CPelmorDlg& w = Open();
        EXPECT_LT(test::MonotonicSeconds() - start, 1.0);
        EXPECT_EQ(w.ComboCount(IDC_CALLER) + w.ComboCount(IDC_BLACK) + w.ComboCount(IDC_DEST), 0);
        EXPECT_EQ(CheckedModes(w), (std::vector<int>{IDC_MAILER_WITH_BODY}));
        w.Destroy();
        EXPECT_TRUE(messages.empty());
    }
}

// xdg-open as a recording stand-in, first on PATH for one test.
class RealOpenerTest : public CPelmorDlgTest {
protected:
    test::FakeXdgOpen xdgOpen_;
};

TEST_F(RealOpenerTest, TheMailProgramIsStartedWithTheUrl)
{
    ShellUrlOpener shell(PostToUiThread);
    WriteBytes(File(kDestListFileName), "Suzuki\tsuzuki@example.jp\r\n");
    CPelmorDlg& w = Open(shell);
    w.ComboSetCurSel(IDC_DEST, 0);
    w.SetText(IDC_CALLER, "Sato");
    w.Backend().UserClick(IDC_VISITED);
    w.Backend().UserClick(IDC_MAILER_WITH_CLIPBOARD);
    w.Backend().UserClick(IDC_SEND);

    // 【ペルモア】 and 様より in UTF-8, as the desktop takes URLs.
    EXPECT_EQ(xdgOpen_.WaitForLog(), "1\nmailto:suzuki@example.jp?Subject=%E3%80%90%E3%83%9A%E3%83%AB%E3%83%A2%E3%82%A2%E3%80%91"
                            "Sato%E6%A7%98%E3%82%88%E3%82%8A\n");
    ASSERT_EQ(desktop.ClipboardTexts().size(), 1u);
    EXPECT_NE(desktop.ClipboardTexts()[0].find("■Sato　様より\r\n"), std::string::npos);
}

// When no mail program can be started, the memo goes onto the clipboard and
// the message says so; the form stays filled. An opener that is missing
// fails at once; one that ends with a failure status (xdg-open finding no
// mail program) is heard of through the event loop, the window running on
// meanwhile.
TEST_F(RealOpenerTest, AMailProgramThatCannotStartLeavesTheMemoOnTheClipboard)
{
    const std::string failed = "メーラーを起動できませんでした。伝言はクリップボードにコピーしました";
    for (const bool missing : {false, true}) {
        SCOPED_TRACE(missing ? "no opener" : "opener fails");
        messages.clear();
        desktop.events.clear();
        if (missing)
            xdgOpen_.RemoveFromPath();
        else
            xdgOpen_.Write(3);
        ShellUrlOpener shell(PostToUiThread);
        CPelmorDlg& w = Open(shell);
        w.SetText(IDC_CALLER, "Sato");
        w.Backend().UserClick(IDC_VISITED);
        w.Backend().UserClick(IDC_SEND);
        for (const double end = test::MonotonicSeconds() + 5; messages.empty() && test::MonotonicSeconds() < end;) {
            ProcessPendingEvents();
            usleep(10000);
        }
        EXPECT_EQ(messages, (std::vector<std::string>{failed}));
        ASSERT_EQ(desktop.ClipboardTexts().size(), 1u);
        EXPECT_NE(desktop.ClipboardTexts()[0].find("■Sato　様より\r\n"), std::string::npos);
        EXPECT_EQ(w.GetText(IDC_CALLER), "Sato");
        w.Destroy();
    }
}

} // namespace
} // namespace pelmor
