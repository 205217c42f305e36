#include "framework/CDialog.h"
#include "framework/DataExchange.h"
#include "framework/DialogUnits.h"
#include "framework/GuiApplication.h"

#include "Driver.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace pelmor {
namespace {

using test::Driver;

constexpr int IDC_HIDDEN_STOP = 1001;
constexpr int IDC_DISABLED_STOP = 1002;
constexpr int IDC_DEST = 1003;
constexpr int IDC_CALLER = 1004;
constexpr int IDC_CALL_AGAIN_WHEN = 1005;
constexpr int IDC_MATTER = 1006;
constexpr int IDC_SEND = 1007;
constexpr int IDC_CLEAR = 1008;
constexpr int IDC_BLACK = 1009;

// A small form: two tab stops that cannot take the focus before the first
// one that can, an unsorted and a sorted combo box, edits, a default
// button followed by the hidden, disabled OK (the last default button
// counts), and a hidden combo box.
using K = ControlKind;
using namespace style;
constexpr ControlTemplate kProbeControls[] = {
    {IDC_HIDDEN_STOP, K::Edit, "", 40, 4, 60, 12, Border | TabStop | Hidden},
    {IDC_DISABLED_STOP, K::Edit, "", 110, 4, 60, 12, Border | TabStop | Disabled},
    {kNoControlId, K::Label, "宛先", 8, 30, 28, 8},
    {IDC_DEST, K::DropListCombo, "", 40, 28, 136, 100, VScrollBar | TabStop},
    {IDC_CALLER, K::DropDownCombo, "", 40, 49, 136, 100, Sorted | AutoHScroll | VScrollBar | TabStop},
    {IDC_CALL_AGAIN_WHEN, K::Edit, "", 104, 70, 82, 14, Border | AutoHScroll | TabStop | Disabled},
    {IDC_MATTER, K::MultiLineEdit, "", 14, 90, 177, 60, Border | AutoVScroll | TabStop},
    {IDC_SEND, K::PushButton, "伝　言", 144, 160, 50, 16, DefaultButton | TabStop},
    {IDC_CLEAR, K::PushButton, "クリア", 144, 180, 50, 14, TabStop},
    {kIdOk, K::PushButton, "OK", 80, 200, 50, 14, DefaultButton | Hidden | Disabled},
    {kIdCancel, K::PushButton, "Cancel", 20, 200, 50, 14, Hidden},
    {IDC_BLACK, K::DropDownCombo, "", 104, 4, 42, 48, Sorted | Hidden},
};
constexpr DialogTemplate kProbeTemplate{900, "Probe", 200, 220, "ＭＳ Ｐゴシック", 9, 0, kProbeControls};

// The small form with a few handlers that record what ran.
class ProbeDialog : public CDialog {
public:
    ProbeDialog() : CDialog(kProbeTemplate, nullptr)
    {
        OnKillFocus(IDC_CALLER, [this] { log.push_back("kill-focus caller"); });
        OnClicked(IDC_CLEAR, [this] { log.push_back("click clear"); });
        OnClicked(IDC_SEND, [this] { log.push_back("click send"); });
    }
    std::vector<std::string> log;
    std::string caller;
    std::string matter;
    std::int32_t dest = -1;

protected:
    void DoDataExchange(CDataExchange& dx) override
    {
        DDX_Text(dx, IDC_MATTER, matter);
        DDX_CBString(dx, IDC_CALLER, caller);
        DDX_CBIndex(dx, IDC_DEST, dest);
        DDV_MaxChars(dx, caller, 100);
    }
    void OnOK() override { log.push_back("ok"); }
};

class CDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        CDialog::SetMessageRecorder([this](std::string_view text) { messages.emplace_back(text); });
        dialog.Create();
    }
    void TearDown() override
    {
        dialog.Destroy();
        CDialog::SetMessageRecorder(nullptr);
    }
    ProbeDialog dialog;
    std::vector<std::string> messages;
};

TEST_F(CDialogTest, SortedComboKeepsAnOrderThatIgnoresCase)
{
    for (const char* name : {"b", "A", "c", "B", "ａ", "Ａb"})
        dialog.ComboAddString(IDC_CALLER, name);
    std::vector<std::string> items;
    for (int i = 0; i < dialog.ComboCount(IDC_CALLER); ++i)
        items.push_back(dialog.ComboItemText(IDC_CALLER, i));
    EXPECT_EQ(items, (std::vector<std::string>{"A", "b", "B", "c", "ａ", "Ａb"}));
    EXPECT_EQ(dialog.ComboFindStringExact(IDC_CALLER, "C"), 3);
    EXPECT_EQ(dialog.ComboFindStringExact(IDC_CALLER, "ａB"), 5);
    EXPECT_EQ(dialog.ComboFindStringExact(IDC_CALLER, "x"), -1);

    // The unsorted destination box keeps the order of adding.
    dialog.ComboAddString(IDC_DEST, "z");
    dialog.ComboAddString(IDC_DEST, "a");
    EXPECT_EQ(dialog.ComboItemText(IDC_DEST, 0), "z");
    EXPECT_EQ(dialog.ComboGetCurSel(IDC_DEST), -1) << "adding selects nothing";
}

TEST_F(CDialogTest, WritingAComboSelectsTheFirstItemBeginningWithTheText)
{
    for (const char* name : {"Suzuki", "Sato", "Tanaka"})
        dialog.ComboAddString(IDC_CALLER, name);
    const struct {
        const char* value;
        const char* shown;
    } cases[] = {
        {"sa", "Sato"},        // first item in box order that begins with it
        {"SUZUKI", "Suzuki"},  // the name as registered
        {"Yamada", "Yamada"},  // no item: the text itself
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        dialog.caller = c.value;
        dialog.UpdateData(false);
        EXPECT_EQ(dialog.GetText(IDC_CALLER), c.shown);
        ASSERT_TRUE(dialog.UpdateData(true));
        EXPECT_EQ(dialog.caller, c.shown);
    }
    dialog.ComboResetContent(IDC_CALLER);
    EXPECT_EQ(dialog.GetText(IDC_CALLER), "") << "resetting empties the edit field";
    EXPECT_EQ(dialog.ComboCount(IDC_CALLER), 0);
}

TEST_F(CDialogTest, OverlongTextFailsTheReadingWithTheMessageAndFocusOnTheLastControl)
{
    dialog.SetText(IDC_CALLER, std::string(100, 'x'));
    EXPECT_TRUE(dialog.UpdateData(true));
    EXPECT_TRUE(messages.empty());

    dialog.SetText(IDC_CALLER, std::string(51 * 2, '\x88'));  // 51 double-byte characters? no: 102 bytes
    EXPECT_FALSE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.caller.size(), 102u) << "the members already hold what was read";
    EXPECT_EQ(messages, (std::vector<std::string>{"100 文字以内で入力してください。"}));
    EXPECT_EQ(dialog.FocusedControl(), IDC_DEST);
}

TEST_F(CDialogTest, MultiLineTextKeepsCrLfLineBreaks)
{
    dialog.matter = "一行目\r\n二行目\r\n";
    dialog.UpdateData(false);
    dialog.matter.clear();
    ASSERT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.matter, "一行目\r\n二行目\r\n");
}

TEST_F(CDialogTest, LosingTheFocusRunsBeforeTheClickThatTookIt)
{
    Driver(dialog)->UserFocus(IDC_CALLER);
    ASSERT_EQ(dialog.FocusedControl(), IDC_CALLER);
    Driver(dialog)->UserClick(IDC_CLEAR);
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"kill-focus caller", "click clear"}));
    EXPECT_EQ(dialog.FocusedControl(), IDC_CLEAR);
}

TEST_F(CDialogTest, EnterAndEscapeAsTheDialogManagerHandlesThem)
{
    // The default button is the hidden, disabled OK, not the send button
    // before it: Enter in an edit does nothing.
    Driver(dialog)->UserFocus(IDC_CALL_AGAIN_WHEN);
    dialog.EnableControl(IDC_CALL_AGAIN_WHEN, true);
    Driver(dialog)->UserFocus(IDC_CALL_AGAIN_WHEN);
    Driver(dialog)->UserKey(Key::Enter);
    EXPECT_TRUE(dialog.log.empty());

    // Enter on a focused push button presses it.
    Driver(dialog)->UserFocus(IDC_CLEAR);
    Driver(dialog)->UserKey(Key::Enter);
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"click clear"}));

    // Return in the matter text is a line break.
    Driver(dialog)->UserFocus(IDC_MATTER);
    Driver(dialog)->UserKey(Key::Enter);
    ASSERT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.matter, "\r\n");

    EXPECT_FALSE(dialog.HasEnded());
    Driver(dialog)->UserKey(Key::Escape);
    EXPECT_TRUE(dialog.HasEnded());
    EXPECT_EQ(dialog.Result(), kIdCancel);
}

TEST_F(CDialogTest, TheFocusStartsOnTheFirstTabStopAndHiddenControlsStayHidden)
{
    EXPECT_EQ(dialog.FocusedControl(), IDC_DEST);
    EXPECT_FALSE(dialog.IsControlVisible(kIdOk));
    EXPECT_FALSE(dialog.IsControlEnabled(kIdOk));
    EXPECT_FALSE(dialog.IsControlVisible(IDC_BLACK));
    EXPECT_TRUE(dialog.IsControlVisible(IDC_SEND));
}

// A dialog that places itself while it is initialised, as the main window
// does, and records what the window looked like then. It counts cancel
// commands and refuses them, so the window stays open.
class PlacingDialog : public ProbeDialog {
public:
    bool shownDuringInit = true;
    bool endDuringInit = false;
    int cancels = 0;

protected:
    bool OnInitDialog() override
    {
        ProbeDialog::OnInitDialog();
        MoveWindow(40, 30);
        ComboAddString(IDC_DEST, "Sato");
        shownDuringInit = Driver(*this)->IsShown();
        if (endDuringInit)
            EndDialog(kIdCancel);
        return true;
    }
    void OnCancel() override { ++cancels; }
};

TEST(CDialogWindow, AppearsOnlyOnceInitialisedAndWhereItWasMoved)
{
    PlacingDialog dialog;
    dialog.Create();
    EXPECT_FALSE(dialog.shownDuringInit) << "a move does not show the window";
    EXPECT_TRUE(Driver(dialog)->IsShown());
    const Rect rect = dialog.GetWindowRect();
    EXPECT_EQ(rect.left, 40);
    EXPECT_EQ(rect.top, 30);
    EXPECT_EQ(dialog.FocusedControl(), IDC_DEST);
    EXPECT_EQ(dialog.ComboCount(IDC_DEST), 1);
    dialog.Destroy();
}

// A window that is not moved opens where the Windows dialog manager puts
// it: at the top left of its owner's client area, or centred by its
// frame on that area; without an owner, on the work area.
constexpr ControlTemplate kSmallControls[] = {
    {kIdOk, K::PushButton, "OK", 10, 10, 40, 14, DefaultButton | TabStop},
};
constexpr DialogTemplate kSmallTemplate{901, "Small", 80, 40, "ＭＳ Ｐゴシック", 9, 0, kSmallControls};
constexpr DialogTemplate kCentredTemplate{902, "Centred", 80, 40, "ＭＳ Ｐゴシック", 9, dialogstyle::CenterOnOwner,
                                          kSmallControls};

TEST(CDialogWindow, AWindowNotMovedOpensOnItsOwnersClientAreaOrCentredOnIt)
{
    PlacingDialog owner;
    owner.Create();
    const Rect client = owner.Backend().ClientRect();
    const auto centre = [](const Rect& r) { return std::pair(r.left + r.Width() / 2, r.top + r.Height() / 2); };
    const struct {
        const char* how;
        const DialogTemplate& dialogTemplate;
        CDialog* owner;
        Rect area;
    } cases[] = {
        {"at the owner's client origin", kSmallTemplate, &owner, client},
        {"centred on the owner's client area", kCentredTemplate, &owner, client},
        {"centred on the work area", kCentredTemplate, nullptr, WorkAreaRect()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        CDialog dialog(c.dialogTemplate, c.owner);
        dialog.Create();
        const Rect frame = dialog.GetWindowRect();
        if (c.dialogTemplate.styles & dialogstyle::CenterOnOwner) {
            // Qt learns a frame's size only once the window is shown, so it
            // centres the client's size: off by up to half the frame.
            const Rect inner = dialog.Backend().ClientRect();
            const auto [x, y] = centre(frame);
            const auto [areaX, areaY] = centre(c.area);
            EXPECT_NEAR(x, areaX, 1 + (frame.Width() - inner.Width()) / 2);
            EXPECT_NEAR(y, areaY, 1 + (frame.Height() - inner.Height()) / 2);
        } else {
            EXPECT_EQ(std::pair(frame.left, frame.top), std::pair(c.area.left, c.area.top));
        }
        dialog.Destroy();
    }
    owner.Destroy();
}

// A timer ticks from the event loop with its own id until it is killed.
class TickingDialog : public ProbeDialog {
public:
    std::vector<int> ticks;
    int tickerPeriod = 20;

protected:
    static constexpr int kTicker = 7;
    static constexpr int kGiveUp = 99;
    bool OnInitDialog() override
    {
        SetTimer(kTicker, tickerPeriod);
        SetTimer(kGiveUp, 5000);
        return ProbeDialog::OnInitDialog();
    }
    void OnTimer(int timerId) override
    {
        ticks.push_back(timerId);
        if (timerId == kGiveUp) {
            EndDialog(kIdCancel);
        } else if (ticks.size() == 3) {
            KillTimer(kTicker);
            EndDialog(kIdOk);
        }
    }
};

TEST(CDialogWindow, TimersTickInTheModalRunAndTheDriverFiresThemAtOnce)
{
    TickingDialog running;
    int periodInTheRun = 0;
    CDialog::SetModalHook([&](CDialog& d) { periodInTheRun = Driver(d)->TimerPeriod(7); });
    EXPECT_EQ(running.DoModal(), kIdOk) << "three ticks within five seconds";
    CDialog::SetModalHook(nullptr);
    EXPECT_EQ(periodInTheRun, 20);
    EXPECT_EQ(running.ticks, (std::vector<int>{7, 7, 7}));

    // Driven: a tick at once for a running timer, none for another.
    TickingDialog driven;
    driven.tickerPeriod = 60000;  // never ticks by itself here
    driven.Create();
    Driver(driven)->FireTimer(7);
    Driver(driven)->FireTimer(5);
    EXPECT_EQ(driven.ticks, (std::vector<int>{7}));
    driven.KillTimer(7);
    EXPECT_EQ(Driver(driven)->TimerPeriod(7), 0);
    Driver(driven)->FireTimer(7);
    EXPECT_EQ(driven.ticks, (std::vector<int>{7}));
    driven.Destroy();
}

// A search field, a list and a read-only memo field, as a record viewer
// has them.
constexpr int IDC_SEARCH = 1101;
constexpr int IDC_ROWS = 1102;
constexpr int IDC_SHOWN = 1103;
constexpr ControlTemplate kViewerControls[] = {
    {IDC_SEARCH, K::Edit, "", 8, 8, 120, 14, Border | AutoHScroll | TabStop},
    {IDC_ROWS, K::ListView, "", 8, 26, 180, 80, SingleSelection | NoSortHeader | Border | TabStop},
    {IDC_SHOWN, K::MultiLineEdit, "", 8, 110, 180, 40, Border | VScrollBar | ReadOnly | TabStop},
    {kIdCancel, K::PushButton, "閉じる", 140, 156, 50, 14, DefaultButton | TabStop},
};
constexpr DialogTemplate kViewerTemplate{903, "Viewer", 200, 176, "ＭＳ Ｐゴシック", 9, 0, kViewerControls};

class ViewerDialog : public CDialog {
public:
    ViewerDialog() : CDialog(kViewerTemplate, nullptr)
    {
        OnChanged(IDC_SEARCH, [this] { log.push_back("search " + GetText(IDC_SEARCH)); });
        OnSelectionChanged(IDC_ROWS, [this] { log.push_back("row " + std::to_string(ListSelectedItem(IDC_ROWS))); });
    }
    std::vector<std::string> log;

protected:
    bool OnInitDialog() override
    {
        ListInsertColumn(IDC_ROWS, "日時", 120, ColumnAlign::Left);
        for (int row = 0; row < 3; ++row)
            ListInsertItem(IDC_ROWS, row, std::to_string(row));
        return CDialog::OnInitDialog();
    }
};

TEST(CDialogWindow, AnEditsChangesAndAListsSelectedRowAreTold)
{
    ViewerDialog dialog;
    dialog.Create();
    ProcessPendingEvents();
    dialog.SetText(IDC_SEARCH, "");  // empty already: no change
    Driver(dialog)->UserType(IDC_SEARCH, "鈴木");
    dialog.SetText(IDC_SEARCH, "");
    Driver(dialog)->UserSelectRow(IDC_ROWS, 0);
    Driver(dialog)->UserSelectRow(IDC_ROWS, 2);  // one move, though the old row is left first
    Driver(dialog)->UserSelectRow(IDC_ROWS, 2);  // no move
    dialog.ListSelectItem(IDC_ROWS, 1);
    ProcessPendingEvents();
    dialog.ListDeleteAllItems(IDC_ROWS);
    ProcessPendingEvents();
    Driver(dialog)->UserSelectRow(IDC_ROWS, -1);  // none already
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"search 鈴木", "search ", "row 0", "row 2", "row 1", "row -1"}));
    dialog.Destroy();
}

TEST(CDialogWindow, AReadOnlyEditShowsTheProgramsTextAndTakesNoLineBreak)
{
    ViewerDialog dialog;
    dialog.Create();
    dialog.SetText(IDC_SHOWN, "一行目\r\n二行目");
    Driver(dialog)->UserFocus(IDC_SHOWN);
    Driver(dialog)->UserKey(Key::Enter);
    EXPECT_EQ(dialog.GetText(IDC_SHOWN), "一行目\r\n二行目");
    EXPECT_TRUE(dialog.IsOpen()) << "Enter in the field presses no button";
    EXPECT_FALSE(dialog.HasEnded());
    dialog.Destroy();
}

TEST(CDialogWindow, ADialogEndedWhileItIsInitialisedNeverAppears)
{
    PlacingDialog dialog;
    dialog.endDuringInit = true;
    dialog.Create();
    EXPECT_FALSE(Driver(dialog)->IsShown());
    EXPECT_EQ(dialog.Result(), kIdCancel);
    dialog.Destroy();
}

TEST(CDialogWindow, ClosingIsOneCancelCommandThatTheDialogMayRefuse)
{
    const struct {
        const char* how;
        void (*close)(CDialog&);
    } cases[] = {
        {"the caption's close button", [](CDialog& d) { Driver(d)->UserClose(); }},
        {"the window menu's Close", [](CDialog& d) { d.Backend().DefaultSystemCommand(kScClose); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        PlacingDialog dialog;
        dialog.Create();
        c.close(dialog);
        ProcessPendingEvents();
        EXPECT_EQ(dialog.cancels, 1);
        EXPECT_TRUE(Driver(dialog)->IsShown()) << "the dialog decides; the window is not closed for it";
        EXPECT_TRUE(dialog.log.empty()) << "no click of a button";
        dialog.Destroy();
    }
}

// A dialog that logs its cancel commands (and may refuse them) and its
// destroy handling.
class LoggingDialog : public CDialog {
public:
    LoggingDialog(std::string name, CDialog* owner, std::vector<std::string>& log)
        : CDialog(kProbeTemplate, owner), name_(std::move(name)), log_(log)
    {
    }
    bool refuseCancel = false;

protected:
    void OnCancel() override
    {
        log_.push_back(name_ + " cancel");
        if (!refuseCancel)
            CDialog::OnCancel();
    }
    void OnDestroy() override { log_.push_back(name_ + " destroy"); }

private:
    std::string name_;
    std::vector<std::string>& log_;
};

// The session's end, reported from the innermost of two nested modal runs
// (also while a warning box is open over it, from a dialog that refuses
// its cancel command, and with a handler that ends the dialog with OK
// afterwards): both dialogs are cancelled innermost first, each one's
// destroy handling runs before EndSession returns and only then, once,
// and both runs return with the cancel.
TEST(CDialogSessionEnd, EndsEveryModalRunInnermostFirstAndRunsTheDestroyHandlingAtOnce)
{
    const struct {
        const char* label;
        bool warningOpen;
        bool innerRefuses;
        bool okAfterwards;
    } cases[] = {
        {"the inner dialog waits", false, false, false},
        {"a warning box is open over the inner dialog", true, false, false},
        {"the inner dialog refuses its cancel command", false, true, false},
        {"a handler ends the inner dialog with OK afterwards", false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<std::string> log;
        LoggingDialog outer("outer", nullptr, log);
        LoggingDialog inner("inner", &outer, log);
        inner.refuseCancel = c.innerRefuses;
        int innerResult = -1;
        CDialog::SetModalHook([&](CDialog& d) {
            if (&d == &outer) {
                PostToUiThread([&] {
                    innerResult = inner.DoModal();
                    log.push_back("inner returned");
                });
                return;
            }
            if (c.warningOpen)
                PostToUiThread([&] {
                    inner.MessageBoxWarning("伝言を送れませんでした");
                    log.push_back("warning closed");
                });
            PostToUiThread([&] {
                CDialog::EndSession();
                log.push_back("session ended");
                if (c.okAfterwards)
                    inner.EndDialog(kIdOk);
            });
        });
        const int outerResult = outer.DoModal();
        CDialog::SetModalHook(nullptr);

        std::vector<std::string> expected{"inner cancel", "inner destroy", "outer cancel", "outer destroy",
                                          "session ended"};
        if (c.warningOpen)
            expected.push_back("warning closed");
        expected.push_back("inner returned");
        EXPECT_EQ(log, expected);
        EXPECT_EQ(innerResult, kIdCancel);
        EXPECT_EQ(outerResult, kIdCancel);
    }
}

TEST(DialogUnits, ConvertLikeWindows)
{
    const BaseUnits base{6, 12};
    EXPECT_EQ(DialogUnitsToPixelsX(207, base), 311);  // 207 * 6 / 4 = 310.5, rounded up
    EXPECT_EQ(DialogUnitsToPixelsY(421, base), 632);  // 421 * 12 / 8 = 631.5
    EXPECT_EQ(DialogUnitsToPixelsX(4, base), 6);
    EXPECT_EQ(AverageCharWidth(5 * 52 + 10), 5);      // (270 / 26 + 1) / 2
}

} // namespace
} // namespace pelmor
