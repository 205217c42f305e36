// The main window with what only Linux has: xdg-open as the URL opener,
// FIFOs and devices under the names of its files, the signals that stop
// the program.
#include "MainWindowTest.h"

#include "FakeXdgOpen.h"
#include "framework/GuiApplication.h"

#include <csignal>
#include <string>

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
    Driver(w)->UserClick(IDC_VISITED);
    Driver(w)->UserClick(IDC_MAILER_WITH_CLIPBOARD);
    Driver(w)->UserClick(IDC_SEND);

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
        Driver(w)->UserClick(IDC_VISITED);
        Driver(w)->UserClick(IDC_SEND);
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

// SIGTERM, SIGHUP or SIGINT while a list editor, or the input dialog over
// it, is open in the running main window: the editor and its input dialog
// are cancelled (the list file stays as it was), and the main window closes
// as its close command closes it, keeping its place and delivery mode.
TEST_F(CPelmorDlgTest, ASignalToStopCancelsTheOpenEditorAndSavesTheSettings)
{
    const struct {
        const char* label;
        int openTemplate;   // the innermost dialog when the signal comes
    } cases[] = {
        {"the list editor", IDD_LIST_CUSTOM},
        {"the input dialog over the list editor", IDD_INPUT_LIST},
    };
    // Whatever this test program was started with (a background job's
    // SIGINT is ignored), the three signals have their default action, which
    // the program takes over.
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        std::signal(signal, SIG_DFL);
    const SessionEndOnSignals sessionEnd;
    for (const auto& c : cases) {
        for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
            SCOPED_TRACE(std::string(c.label) + ", signal " + std::to_string(signal));
            WriteBytes(Ini(), "[Setup]\r\nLeft=40\r\nTop=30\r\nRight=41\r\nBottom=31\r\n");
            WriteBytes(File(kWhiteListFileName), "Sato\r\n");
            CPelmorDlg w(MainWindowServices{dir.Path(), Ini(), desktop, desktop});
            Rect rect;
            std::vector<int> opened;
            CDialog::SetModalHook([&](CDialog& d) {
                opened.push_back(d.TemplateId());
                if (d.TemplateId() == IDD_PELMOR_DIALOG) {
                    rect = d.GetWindowRect();
                    Driver(d)->UserClick(IDC_CLIPBOARD_ONLY);
                    // The list button pressed from the window's own modal run.
                    PostToUiThread([&d] { Driver(d)->UserClick(IDC_CALLER_LIST_BUTTON); });
                    return;
                }
                // The editor gets an entry through the input dialog: a change
                // that only its 確定 would keep.
                if (d.TemplateId() == IDD_INPUT_LIST)
                    d.SetText(IDC_NAME_INPUT, "ito");
                else
                    Driver(d)->UserClick(IDC_ADD);
                if (d.TemplateId() == c.openTemplate)
                    std::raise(signal);
                else if (!d.HasEnded())
                    Driver(d)->UserClick(kIdOk);
            });
            EXPECT_EQ(w.DoModal(), kIdCancel);
            CDialog::SetModalHook(nullptr);

            EXPECT_EQ(opened, (std::vector<int>{IDD_PELMOR_DIALOG, IDD_LIST_CUSTOM, IDD_INPUT_LIST}));
            EXPECT_EQ(ReadBytes(File(kWhiteListFileName)), "Sato\r\n");
            EXPECT_EQ(rect.left, 40);
            EXPECT_EQ(rect.top, 30);
            EXPECT_EQ(ReadBytes(Ini()), "[Setup]\r\nLeft=40\r\nTop=30\r\nRight=" + std::to_string(rect.right) +
                                            "\r\nBottom=" + std::to_string(rect.bottom) +
                                            "\r\nDonationsLink=1\r\nPelmorJob=2\r\nDistSort=1\r\n");
            EXPECT_TRUE(messages.empty());
        }
    }
}

} // namespace
} // namespace pelmor
