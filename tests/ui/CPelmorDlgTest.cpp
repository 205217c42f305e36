/*
 * Runs the main window on a folder of list files and a settings file, with clicks, keys, focus
 * moves and timer ticks sent through Driver. The results are read back from the controls, from the
 * window's own Form and list tables, and from the bytes on disk, and these have to agree. What a
 * send hands on is caught by the recording desktop, what it refuses by the messages list. Both
 * outlive a single window, so a test that loops over cases empties them itself and destroys each
 * window before the next opens. Dialogs behind a button are driven by a modal hook, which has to
 * be set before the click.
 */
#include "MainWindowTest.h"

#include "MailUrlParts.h"
#include "framework/GuiApplication.h"
#include "memo/ClockText.h"
#include "res/MakerInfo.h"
#include "ui/CDistDlg.h"

#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace pelmor {
namespace {

TEST_F(CPelmorDlgTest, StartUpFillsTheBoxesInTheirOrderAndWritesNoListFile)
{
    const std::string white = "suzuki\r\n鈴木\r\nAbe\r\nbeta\r\n";
    const std::string black = "spam\r\nAd\r\n";
    const std::string dest = "Yamada\tb@x.jp\r\nAoki\tc@x.jp\r\nSato\ta@x.jp\r\n";
    const struct {
        const char* settings;
        std::vector<std::string> destinations;
    } cases[] = {
        {"", {"Aoki", "Sato", "Yamada"}},
        {"[Setup]\r\nDistSort=0\r\n", {"Sato", "Yamada", "Aoki"}},
        {"[Setup]\r\nDistSort=2\r\n", {"Sato", "Yamada", "Aoki"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        WriteBytes(File(kWhiteListFileName), white);
        WriteBytes(File(kBlackListFileName), black);
        WriteBytes(File(kDestListFileName), dest);
        // The previous case's window wrote its settings when it closed, so the file has to go, or
        // the next case would start from that DistSort. In the first case there is no file, which
        // fs::remove accepts without an error.
        fs::remove(Ini());
        if (*c.settings)
            WriteBytes(Ini(), c.settings);
        CPelmorDlg& w = Open();

        EXPECT_EQ(Items(w, IDC_CALLER), (std::vector<std::string>{"Abe", "beta", "suzuki", "鈴木"}));
        EXPECT_EQ(w.CallerList.Count, 4);
        EXPECT_EQ(w.CallerList.Names[0], "Abe") << "the table takes the box's order";
        EXPECT_EQ(w.CallerList.Names[3], "鈴木");
        EXPECT_EQ(Items(w, IDC_BLACK), (std::vector<std::string>{"Ad", "spam"}));
        EXPECT_EQ(w.BlackList.Names[0], "Ad");
        EXPECT_EQ(Items(w, IDC_DEST), c.destinations);
        EXPECT_EQ(w.DestList.Entries[0].Name, c.destinations[0]) << "box item i is list entry i";
        for (const int box : {IDC_CALLER, IDC_BLACK, IDC_DEST})
            EXPECT_EQ(Driver(w)->ComboItemsShown(box), Items(w, box)) << "the widget holds the box's items";
        // -1 means no selection: filling the box must not pick an entry, or a memo would go to the
        // first destination without anyone having chosen it.
        EXPECT_EQ(w.ComboGetCurSel(IDC_DEST), -1);
        EXPECT_EQ(w.GetText(IDC_CALLER), "");
        EXPECT_EQ(w.FocusedControl(), IDC_DEST);

        // The sorting above happens in memory only. The files were written out of order, so a save
        // at opening would show here as changed bytes.
        EXPECT_EQ(ReadBytes(File(kWhiteListFileName)), white);
        EXPECT_EQ(ReadBytes(File(kBlackListFileName)), black);
        EXPECT_EQ(ReadBytes(File(kDestListFileName)), dest);
        w.Destroy();
    }
}

TEST_F(CPelmorDlgTest, StartUpWithoutListFilesShowsAnEmptyFormAndTheSavedMode)
{
    // The value 2 stands for the clipboard mode, which has to reach both the radio button and
    // Form.DeliveryMode.
    WriteBytes(Ini(), "[Setup]\r\nPelmorJob=2\r\n");
    CPelmorDlg& w = Open();

    EXPECT_TRUE(CheckedReasons(w).empty());
    EXPECT_TRUE(EnabledDetails(w).empty()) << "the detail edits start disabled";
    EXPECT_TRUE(w.IsControlEnabled(IDC_MATTER));
    EXPECT_EQ(CheckedModes(w), (std::vector<int>{IDC_CLIPBOARD_ONLY}));
    EXPECT_EQ(w.Form.DeliveryMode, DeliveryMode::ClipboardOnly);
    EXPECT_EQ(w.ComboCount(IDC_CALLER) + w.ComboCount(IDC_BLACK) + w.ComboCount(IDC_DEST), 0);

    // The clock shows its first text before the first tick, after a
    // full-width space: "　2024/05/01　09:30:15".
    const std::string label = w.GetText(IDC_CLOCK);
    // The size counts code page 932 bytes: 2 for the leading full-width space, 10 for the date, 2
    // for the inner space and 8 for the time make 22.
    ASSERT_EQ(label.size(), 22u) << Hex(label);
    EXPECT_EQ(label.substr(0, 2), "　");
    EXPECT_EQ(label.substr(2), w.Form.StampText);
    // Index 6 is the byte after the 2-byte space and the four digits of the year.
    EXPECT_EQ(label[6], '/');

    // Only the settings file exists, with DonationsLink added.
    std::vector<fs::path> files;
    // The iterator gives the entries in no set order, which does no harm while one file is
    // expected; with more, the names would have to be sorted before the comparison.
    for (const auto& entry : fs::directory_iterator(dir.Path()))
        files.push_back(entry.path().filename());
    EXPECT_EQ(files, (std::vector<fs::path>{"Pelmor.ini"}));
    EXPECT_EQ(ReadBytes(Ini()), "[Setup]\r\nPelmorJob=2\r\nDonationsLink=1\r\n");
}

// The clock ticks once a second: each tick shows the time of that tick,
// and the memo's stamp follows it.
TEST_F(CPelmorDlgTest, TheClockTicksEverySecondAndShowsTheTimeOfTheTick)
{
    // The id under which the window starts its clock. The period check and the fired tick below
    // both depend on it.
    constexpr int kClockTimer = 1;
    CPelmorDlg& w = Open();
    EXPECT_EQ(Driver(w)->TimerPeriod(kClockTimer), 1000);

    // Opening the window has already set both texts. Emptying them makes sure that what is read
    // below comes from the tick.
    w.SetText(IDC_CLOCK, "");
    w.Form.StampText.clear();
    // The second may change while the tick is handled, so the time is taken before and after it,
    // and the stamp of either one is accepted.
    const std::time_t before = std::time(nullptr);
    Driver(w)->FireTimer(kClockTimer);
    const std::time_t after = std::time(nullptr);
    const std::string label = w.GetText(IDC_CLOCK);
    EXPECT_EQ(label, "　" + w.Form.StampText);
    EXPECT_TRUE(w.Form.StampText == ClockStampText(before) || w.Form.StampText == ClockStampText(after))
        << Hex(label);
}

TEST_F(CPelmorDlgTest, ReasonClicksFollowTheRules)
{
    CPelmorDlg& w = Open();
    // The steps run on one window and build on each other, so their order matters. A reason drops
    // those it does not go with: asking for a call back replaces calling again, while a received
    // call stays beside it. The first visit reason then drops both telephone reasons, and the last
    // step drops the visit again.
    const struct {
        int click;
        std::vector<int> ticked;
        std::vector<int> enabled;
    } steps[] = {
        {IDC_WILL_CALL_AGAIN, {IDC_WILL_CALL_AGAIN}, {IDC_CALL_AGAIN_WHEN}},
        {IDC_PLEASE_CALL_BACK, {IDC_PLEASE_CALL_BACK}, {IDC_CALL_BACK_TEL}},
        {IDC_PHONE_CALLED, {IDC_PHONE_CALLED, IDC_PLEASE_CALL_BACK}, {IDC_CALL_BACK_TEL}},
        {IDC_PLEASE_COME, {IDC_PLEASE_COME}, {IDC_COME_PLACE}},
        {IDC_VISITED, {IDC_VISITED, IDC_PLEASE_COME}, {IDC_COME_PLACE}},
        {IDC_PLEASE_COME, {IDC_VISITED}, {}},                    // unticking switches only that one off
        {IDC_WILL_CALL_AGAIN, {IDC_WILL_CALL_AGAIN}, {IDC_CALL_AGAIN_WHEN}},
    };
    // The first click ticks the box and opens its edit, the second unticks it, so the steps start
    // with nothing ticked but a text in place. The edit is closed from the second step to the
    // sixth and opens again in the seventh, where the text must still be there.
    Driver(w)->UserClick(IDC_WILL_CALL_AGAIN);
    w.SetText(IDC_CALL_AGAIN_WHEN, "2時頃");
    Driver(w)->UserClick(IDC_WILL_CALL_AGAIN);
    for (const auto& step : steps) {
        SCOPED_TRACE(step.click);
        Driver(w)->UserClick(step.click);
        EXPECT_EQ(CheckedReasons(w), step.ticked);
        EXPECT_EQ(EnabledDetails(w), step.enabled);
    }
    EXPECT_EQ(w.GetText(IDC_CALL_AGAIN_WHEN), "2時頃") << "a disabled detail keeps its text";
    // The test makes no UpdateData call, so the clicks alone must have brought Form up to date.
    // Visited is 0 because the last step dropped it.
    EXPECT_EQ(w.Form.WillCallAgain, 1);
    EXPECT_EQ(w.Form.Visited, 0);

    Driver(w)->UserClick(IDC_MAILER_WITH_CLIPBOARD);
    EXPECT_EQ(CheckedModes(w), (std::vector<int>{IDC_MAILER_WITH_CLIPBOARD}));
    EXPECT_EQ(w.Form.DeliveryMode, DeliveryMode::MailerWithClipboard);
}

// Each box, ticked by a person on a fresh form, switches on its own reason:
// it alone is ticked, its detail edit alone opens, and the memo sent carries
// that reason's lines alone, with its own detail text.
TEST_F(CPelmorDlgTest, EachReasonBoxTicksItsReasonIntoTheMemo)
{
    const struct {
        int box;
        std::vector<int> enabled;
        std::string memoLines;
    } cases[] = {
        {IDC_PHONE_CALLED, {}, "■電話がありました\r\n\r\n"},
        {IDC_WILL_CALL_AGAIN, {IDC_CALL_AGAIN_WHEN}, "■また電話します\r\n　いつ頃：2時頃\r\n\r\n"},
        {IDC_PLEASE_CALL_BACK, {IDC_CALL_BACK_TEL}, "■電話をください\r\n　TEL：03-1111-2222\r\n\r\n"},
        {IDC_VISITED, {}, "■来訪されました\r\n\r\n"},
        {IDC_WILL_VISIT_AGAIN, {IDC_VISIT_AGAIN_WHEN}, "■また訪問します\r\n　いつ頃：明日\r\n\r\n"},
        {IDC_PLEASE_COME, {IDC_COME_PLACE}, "■来てください\r\n　場所：本社\r\n\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        // The desktop is shared by the cases; without this the memo of the case before would be
        // counted in this one.
        desktop.events.clear();
        CPelmorDlg& w = Open();
        // A send without a caller name is refused, so each case needs one to get as far as the
        // memo.
        w.SetText(IDC_CALLER, "鈴木");
        // In this mode a send is a single clipboard event with the memo as plain text, which can
        // be compared byte for byte without any URL escaping.
        Driver(w)->UserClick(IDC_CLIPBOARD_ONLY);
        Driver(w)->UserClick(c.box);
        EXPECT_EQ(CheckedReasons(w), std::vector<int>{c.box});
        EXPECT_EQ(EnabledDetails(w), c.enabled);
        // Every detail field holds a text; only the ticked reason's reaches
        // the memo.
        w.SetText(IDC_CALL_AGAIN_WHEN, "2時頃");
        w.SetText(IDC_CALL_BACK_TEL, "03-1111-2222");
        w.SetText(IDC_VISIT_AGAIN_WHEN, "明日");
        w.SetText(IDC_COME_PLACE, "本社");
        Driver(w)->UserClick(IDC_SEND);
        // The clock's text brings its own leading full-width space, so none is written after the
        // colon.
        const std::string memo = "-------- 伝言（ここから）--------\r\n\r\n"
                                 "■鈴木　様より\r\n\r\n"
                                 "■日時：" + w.GetText(IDC_CLOCK) + "\r\n\r\n" + c.memoLines +
                                 "-------- 伝言（ここまで）--------\r\n";
        EXPECT_EQ(Calls(desktop), std::vector<std::string>{"clipboard: " + memo});
        EXPECT_TRUE(messages.empty());
        w.Destroy();
    }
}

TEST_F(CPelmorDlgTest, ClearEmptiesTheMemoAndKeepsModeClockAndLists)
{
    FillWorkedExample(IDC_MAILER_WITH_CLIPBOARD);
    CPelmorDlg& w = *window;
    // The worked example ticks the received call and the call back, so this text lies in a
    // disabled edit. Clearing has to empty such edits too, or the old text would come back with
    // the next tick of its box.
    w.SetText(IDC_CALL_AGAIN_WHEN, "夕方");
    const std::string clock = w.GetText(IDC_CLOCK);

    Driver(w)->UserClick(IDC_CLEAR);

    EXPECT_EQ(w.ComboGetCurSel(IDC_DEST), -1);
    EXPECT_EQ(w.Form.DestIndex, -1);
    for (const int id : {IDC_CALLER, IDC_MATTER, IDC_CALL_AGAIN_WHEN, IDC_CALL_BACK_TEL, IDC_VISIT_AGAIN_WHEN,
                         IDC_COME_PLACE}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(w.GetText(id), "");
    }
    EXPECT_TRUE(CheckedReasons(w).empty());
    EXPECT_TRUE(EnabledDetails(w).empty());
    EXPECT_EQ(CheckedModes(w), (std::vector<int>{IDC_MAILER_WITH_CLIPBOARD}));
    EXPECT_EQ(w.GetText(IDC_CLOCK), clock);
    // Only the selection goes; the entries stay in the box for the next memo.
    EXPECT_EQ(Items(w, IDC_DEST), (std::vector<std::string>{"Suzuki"}));
    EXPECT_TRUE(desktop.events.empty());
    EXPECT_FALSE(fs::exists(File(kWhiteListFileName))) << "the caller box never had the focus";
}

TEST_F(CPelmorDlgTest, EachModeHandsTheMemoOn)
{
    // Both mail modes open this same address and subject. The body mode appends the escaped memo
    // to it, and the clipboard mode opens no URL at all.
    const std::string mailto = "mailto:suzuki@example.jp?Subject=【ペルモア】鈴木様より";
    for (const int mode : kModeRadios) {
        SCOPED_TRACE(mode);
        desktop.events.clear();
        FillWorkedExample(mode);
        const std::string memo = ExpectedMemo();
        // The fixed size pins the expected text itself, so a slip in the helper that builds it
        // stops the test here and does not pass for a wrong send.
        ASSERT_EQ(memo.size(), 229u);
        Driver(*window)->UserClick(IDC_SEND);

        std::vector<std::string> expected;
        // The order of the events is part of the check: where both are used, the memo is on the
        // clipboard before the mail program is asked for, ready to be pasted when it appears.
        if (mode == IDC_MAILER_WITH_BODY)
            expected = {"open: " + mailto + "&body=" + test::MemoBodyEscaped(memo)};
        else if (mode == IDC_MAILER_WITH_CLIPBOARD)
            expected = {"clipboard: " + memo, "open: " + mailto};
        else
            expected = {"clipboard: " + memo};
        EXPECT_EQ(Calls(desktop), expected);
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(window->GetText(IDC_CALLER), "鈴木") << "a send leaves the form filled";
        EXPECT_EQ(CheckedReasons(*window), (std::vector<int>{IDC_PHONE_CALLED, IDC_PLEASE_CALL_BACK}));
        window->Destroy();
    }
}

// A refused send hands nothing on and records nothing.
TEST_F(CPelmorDlgTest, RefusalsShowTheirMessageAndHandNothingOn)
{
    // Each case breaks one rule and keeps the others, so the message shows which check refused.
    // The last name is 2 bytes for 山 and 99 for the x's: 100 characters but 101 bytes, so it is
    // the byte count that is limited, although the message speaks of characters.
    const struct {
        std::string caller;
        int reason; // 0: none ticked
        const char* message;
    } cases[] = {
        {"", IDC_PHONE_CALLED, "相手先が入力されていません"},
        {"鈴木", 0, "電話または来訪にチェックがありません"},
        {"山" + std::string(99, 'x'), IDC_PHONE_CALLED, "100 文字以内で入力してください。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        messages.clear();
        CPelmorDlg& w = Open();
        // SetText does not give the box the focus, so no registration takes place that could add a
        // message or a list file of its own.
        w.SetText(IDC_CALLER, c.caller);
        if (c.reason)
            Driver(w)->UserClick(c.reason);
        Driver(w)->UserClick(IDC_SEND);
        EXPECT_EQ(messages, (std::vector<std::string>{c.message}));
        EXPECT_TRUE(desktop.events.empty());
        EXPECT_FALSE(fs::exists(File(kSentLogFileName)));
        w.Destroy();
    }
}

// The failure report of each mode that starts the mail program, also when
// it comes late; after the window has closed it is dropped.
TEST_F(CPelmorDlgTest, AFailedMailProgramPutsTheMemoOnTheClipboardInEveryMailMode)
{
    const std::string failed = "メーラーを起動できませんでした。伝言はクリップボードにコピーしました";
    for (const int mode : {IDC_MAILER_WITH_BODY, IDC_MAILER_WITH_CLIPBOARD}) {
        SCOPED_TRACE(mode);
        messages.clear();
        desktop.events.clear();
        FillWorkedExample(mode);
        Driver(*window)->UserClick(IDC_SEND);
        // After the send the clipboard has received nothing in the body mode and the memo once in
        // the clipboard mode. The failure adds one more copy in either, so the expected list is
        // this one plus the memo.
        const std::vector<std::string> before = desktop.ClipboardTexts();
        EXPECT_TRUE(messages.empty());
        desktop.FailPendingOpens();
        std::vector<std::string> clipboard = before;
        clipboard.push_back(ExpectedMemo());
        EXPECT_EQ(desktop.ClipboardTexts(), clipboard);
        EXPECT_EQ(messages, (std::vector<std::string>{failed}));
        EXPECT_EQ(Calls(desktop).back(), "clipboard: " + ExpectedMemo()) << "after the mail program was asked for";

        // This second send leaves a failure report pending while the window closes.
        Driver(*window)->UserClick(IDC_SEND);
        window->Destroy();
        // Emptied after the send and the close, so that whatever is found below can only come from
        // the late report.
        messages.clear();
        desktop.events.clear();
        // The object itself is gone before the report arrives, so a failure handler must not reach
        // for the window without first knowing that it still exists.
        window.reset();
        desktop.FailPendingOpens();
        EXPECT_TRUE(messages.empty());
        EXPECT_TRUE(desktop.events.empty());
    }
}

// Records the caller list file as it is when the mail program is opened.
class FileAtOpen final : public UrlOpener {
public:
    explicit FileAtOpen(fs::path file) : file_(std::move(file)) {}
    // Reading the file inside the call fixes its content at the moment of opening; a look after
    // the send could not tell a save before it from one after it. The failure handler is dropped,
    // so this opener reports no failure.
    void Open(std::string_view url, FailureHandler) override
    {
        // The view is copied, as the text behind it need not outlive the call.
        urls.emplace_back(url);
        files.push_back(ReadBytes(file_));
    }
    // The entries of the two vectors belong together by index: files[i] is what the file held when
    // urls[i] was opened.
    std::vector<std::string> urls;
    std::vector<std::string> files;

private:
    fs::path file_;
};

TEST_F(CPelmorDlgTest, ANewCallerIsRegisteredWhenTheBoxLosesTheFocusBeforeTheSend)
{
    WriteBytes(File(kWhiteListFileName), "Sato\r\nyamada\r\n");
    FileAtOpen opener(File(kWhiteListFileName));
    CPelmorDlg& w = Open(opener);
    Driver(w)->UserClick(IDC_PHONE_CALLED);
    TypeCaller("Kato");
    // The click first takes the focus from the caller box, and that loss registers Kato and saves
    // the sorted list. The send runs after it, which is why the opener already finds the new name
    // in the file.
    Driver(w)->UserClick(IDC_SEND);

    const std::string sorted = "Kato\r\nSato\r\nyamada\r\n";
    EXPECT_EQ(opener.files, (std::vector<std::string>{sorted})) << "saved before the send";
    EXPECT_EQ(ReadBytes(File(kWhiteListFileName)), sorted);
    EXPECT_EQ(Items(w, IDC_CALLER), (std::vector<std::string>{"Kato", "Sato", "yamada"}));
    EXPECT_EQ(w.CallerList.Count, 3);
    EXPECT_EQ(w.GetText(IDC_CALLER), "Kato");
    ASSERT_EQ(opener.urls.size(), 1u);
    // rfind with position 0 can match only at the start, so this is a test for a prefix; the body
    // after it holds the time and is left open. No destination is picked, hence nothing between
    // "mailto:" and the question mark.
    EXPECT_EQ(opener.urls[0].rfind("mailto:?Subject=【ペルモア】Kato様より&body=", 0), 0u) << opener.urls[0];
    EXPECT_TRUE(messages.empty());
}

TEST_F(CPelmorDlgTest, LeavingTheCallerBoxWithAKnownNameOrAFullListAddsNothing)
{
    // The names run from name000 to name499 and fill the list to its limit, so a new name can no
    // longer be added.
    std::string full;
    for (int i = 0; i < 500; ++i) {
        // A name of 7 characters, CR LF and the terminator take 10 bytes, so the buffer has room
        // to spare.
        char name[16];
        std::snprintf(name, sizeof name, "name%03d\r\n", i);
        full += name;
    }
    // A match has to stand at the start and ignores letter case: NAME1 skips name000 to name099
    // and stops at name100.
    const struct {
        std::string list;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"Sato\r\nyamada\r\n", "YAMADA", "yamada"},  // registered in another letter case
        {"Sato\r\nyamada\r\n", "", ""},              // empty: nothing at all
        {full, "NAME1", "name100"},                   // full: the first name that begins so
        {full, "Newcomer", "Newcomer"},               // full, nothing begins so: the typed text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        WriteBytes(File(kWhiteListFileName), c.list);
        CPelmorDlg& w = Open();
        const int count = w.ComboCount(IDC_CALLER);
        TypeCaller(c.typed);
        Driver(w)->UserFocus(IDC_MATTER);

        EXPECT_EQ(w.ComboCount(IDC_CALLER), count);
        EXPECT_EQ(w.CallerList.Count, count);
        EXPECT_EQ(ReadBytes(File(kWhiteListFileName)), c.list);
        EXPECT_EQ(w.GetText(IDC_CALLER), c.shown);
        // UpdateData(true) reads the controls into Form, which must then hold the name as shown:
        // yamada for a typed YAMADA.
        w.UpdateData(true);
        EXPECT_EQ(w.Form.CallerName, c.shown);
        EXPECT_TRUE(messages.empty());
        w.Destroy();
    }
}

// A caller name over 100 bytes is refused with the length message, and the
// command ends there: leaving the box registers nothing, 伝　言 hands
// nothing on. Exactly 100 bytes pass; クリア still clears.
TEST_F(CPelmorDlgTest, AnOverlongCallerIsNeitherRegisteredNorSent)
{
    const std::string tooLong = "山" + std::string(99, 'x'); // 101 bytes
    const std::vector<std::string> lengthMessage{"100 文字以内で入力してください。"};
    CPelmorDlg& w = Open();
    // With a reason ticked, the length is the only ground left for refusing the send.
    Driver(w)->UserClick(IDC_PHONE_CALLED);
    TypeCaller(tooLong);
    Driver(w)->UserFocus(IDC_MATTER);
    EXPECT_EQ(messages, lengthMessage);
    EXPECT_FALSE(fs::exists(File(kWhiteListFileName)));
    EXPECT_EQ(w.CallerList.Count, 0);
    EXPECT_EQ(w.GetText(IDC_CALLER), tooLong) << "left for the user to shorten";

    // Emptied so that the send has to make a refusal of its own; the one given on leaving the box
    // does not count for it.
    messages.clear();
    Driver(w)->UserClick(IDC_SEND);
    EXPECT_EQ(messages, lengthMessage);
    EXPECT_TRUE(desktop.events.empty()) << "nothing composed or delivered";
    EXPECT_FALSE(fs::exists(File(kWhiteListFileName)));

    messages.clear();
    const std::string longest(100, 'y');
    TypeCaller(longest);
    Driver(w)->UserClick(IDC_SEND);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(ReadBytes(File(kWhiteListFileName)), longest + "\r\n");
    // Without a settings file the window starts in the mode that puts the memo into the mail body,
    // so a send that passes opens one URL.
    ASSERT_EQ(desktop.OpenedUrls().size(), 1u);

    TypeCaller(tooLong);
    Driver(w)->UserClick(IDC_CLEAR);
    EXPECT_EQ(w.GetText(IDC_CALLER), "");
    EXPECT_TRUE(CheckedReasons(w).empty());
}

// The three list buttons, each driving its editor: 追加 with one entry
// through the input dialog, then 確定 or キャンセル.
struct ListButtonCase {
    const char* label;
    int button;
    std::string_view file;
    int box;
    // The file's bytes before the edit. Where there are two entries they are out of order, while
    // itemsBefore has them as the box shows them.
    std::string before;
    std::function<void(CDialog&)> typeEntry; // fills the input dialog
    // The file's bytes after 確定, now in the order of the box; after キャンセル the file still holds
    // `before`.
    std::string after;
    std::vector<std::string> itemsBefore;
    std::vector<std::string> itemsAfter;
};

std::vector<ListButtonCase> ListButtonCases()
{
    // "ito" is expected before "Sato", which takes a comparison that ignores letter case: by
    // character code, S (hex 53) would come before i (hex 69).
    return {
        {"callers", IDC_CALLER_LIST_BUTTON, kWhiteListFileName, IDC_CALLER, "yamada\r\nSato\r\n",
         [](CDialog& d) { d.SetText(IDC_NAME_INPUT, "ito"); }, "ito\r\nSato\r\nyamada\r\n",
         {"Sato", "yamada"}, {"ito", "Sato", "yamada"}},
        {"black list", IDC_BLACK_LIST_BUTTON, kBlackListFileName, IDC_BLACK, "spam\r\n",
         [](CDialog& d) { d.SetText(IDC_NAME_INPUT, "Ad"); }, "Ad\r\nspam\r\n", {"spam"}, {"Ad", "spam"}},
        {"destinations", IDC_DEST_LIST_BUTTON, kDestListFileName, IDC_DEST, "Yamada\ty@x.jp\r\nSato\ts@x.jp\r\n",
         [](CDialog& d) {
             d.SetText(IDC_DEST_NAME, "Aoki");
             d.SetText(IDC_DEST_ADDRESS, "a@x.jp");
         },
         "Aoki\ta@x.jp\r\nSato\ts@x.jp\r\nYamada\ty@x.jp\r\n", {"Sato", "Yamada"}, {"Aoki", "Sato", "Yamada"}},
    };
}

// Drives the editor behind `c.button`: 追加 one entry, then `close`.
// Returns the templates of the dialogs that opened.
std::vector<int> AddThroughEditor(CDialog& w, const ListButtonCase& c, int close)
{
    std::vector<int> opened;
    // One hook serves both dialogs. The button opens the editor, whose 追加 opens the input dialog,
    // so the hook is entered a second time while its first call still waits in that click. The
    // list therefore gets the editor's template first and the input dialog's second.
    CDialog::SetModalHook([&](CDialog& d) {
        opened.push_back(d.TemplateId());
        if (d.TemplateId() == IDD_INPUT_LIST || d.TemplateId() == IDD_INPUT_DIST) {
            c.typeEntry(d);
            Driver(d)->UserClick(kIdOk);
            return;
        }
        // When this click returns, the input dialog has been filled and closed, so the new entry
        // is in the editor's copy before `close` decides what becomes of it.
        Driver(d)->UserClick(IDC_ADD);
        Driver(d)->UserClick(close);
    });
    Driver(w)->UserClick(c.button);
    // The hook refers to locals of this function and to the caller's case, so it must be taken off
    // before they go.
    CDialog::SetModalHook(nullptr);
    return opened;
}

TEST_F(CPelmorDlgTest, ListButtonsTakeAConfirmedCopyBackAndDropACancelledOne)
{
    for (const auto& c : ListButtonCases()) {
        for (const int close : {kIdOk, kIdCancel}) {
            SCOPED_TRACE(std::string(c.label) + (close == kIdOk ? " confirmed" : " cancelled"));
            WriteBytes(File(c.file), c.before);
            CPelmorDlg& w = Open();
            // A selection made beforehand tells a refilled box from an untouched one: the refill
            // brings it to -1, a cancelled edit leaves it at 0.
            w.ComboSetCurSel(c.box, 0);
            // Two dialogs, the editor and the input dialog; with any other number the checks below
            // would say nothing about the edit.
            ASSERT_EQ(AddThroughEditor(w, c, close).size(), 2u);

            if (close == kIdOk) {
                EXPECT_EQ(Items(w, c.box), c.itemsAfter);
                EXPECT_EQ(ReadBytes(File(c.file)), c.after) << Hex(ReadBytes(File(c.file)));
                EXPECT_EQ(w.ComboGetCurSel(c.box), -1) << "the refilled box has no selection";
            } else {
                EXPECT_EQ(Items(w, c.box), c.itemsBefore);
                EXPECT_EQ(ReadBytes(File(c.file)), c.before);
                EXPECT_EQ(w.ComboGetCurSel(c.box), 0);
            }
            EXPECT_EQ(w.CallerList.Count + w.BlackList.Count + w.DestList.Count,
                      static_cast<int>(Items(w, IDC_CALLER).size() + Items(w, IDC_BLACK).size() +
                                       Items(w, IDC_DEST).size()))
                << "the tables are what the boxes show";
            EXPECT_TRUE(messages.empty());
            w.Destroy();
            // With the file gone, the next case has entries in its own list only, as the other two
            // files do not exist.
            fs::remove(File(c.file));
        }
    }
}

// In a folder that cannot be written (read-only, or a full disk) no save
// is lost unnoticed: the message names the file, the old file stays whole,
// and the window keeps the list as edited, so a later save can keep it.
// Starting and closing there, which only write the settings, say nothing.
TEST_F(CPelmorDlgTest, AListThatCannotBeSavedIsReportedAndKeptAsEdited)
{
    for (const auto& c : ListButtonCases())
        WriteBytes(File(c.file), c.before);
    const std::string callersBefore = ReadBytes(File(kWhiteListFileName));
    // The list files have to be in place before this line; from here on the window opens, edits
    // and closes in a folder that takes no writes.
    const test::ReadOnlyDirectory readOnly(dir.Path());
    CPelmorDlg& w = Open();
    EXPECT_TRUE(messages.empty()) << "nothing said at start";

    TypeCaller("Kato");
    // Leaving the box registers the name and tries to save at once, so the message comes here and
    // not at the close.
    Driver(w)->UserFocus(IDC_MATTER);
    EXPECT_EQ(messages, (std::vector<std::string>{"PelmorWhite.lst を保存できませんでした"}));
    EXPECT_EQ(Items(w, IDC_CALLER), (std::vector<std::string>{"Kato", "Sato", "yamada"}));
    EXPECT_EQ(w.CallerList.Count, 3);
    EXPECT_EQ(ReadBytes(File(kWhiteListFileName)), callersBefore);

    for (const auto& c : ListButtonCases()) {
        SCOPED_TRACE(c.label);
        messages.clear();
        AddThroughEditor(w, c, kIdOk);
        EXPECT_EQ(messages, (std::vector<std::string>{std::string(c.file) + " を保存できませんでした"}));
        std::vector<std::string> items = c.itemsAfter;
        // The editor starts from the window's list and not from the file: Kato never reached the
        // disk, yet it is still there beside the new ito.
        if (c.box == IDC_CALLER)
            items = {"ito", "Kato", "Sato", "yamada"};
        EXPECT_EQ(Items(w, c.box), items) << "kept as edited";
        EXPECT_EQ(ReadBytes(File(c.file)), c.before);
    }

    messages.clear();
    w.Destroy();
    EXPECT_TRUE(messages.empty()) << "the settings fail silently";
    EXPECT_FALSE(fs::exists(Ini()));
}

TEST_F(CPelmorDlgTest, TheDestinationEditorHandsBackItsOrderingAndTheMemoLosesItsDestination)
{
    // The addresses run against the names: by name Aoki comes first, by address Sato, so the two
    // orderings cannot be mistaken for each other.
    WriteBytes(File(kDestListFileName), "Aoki\tz@x.jp\r\nSato\ta@x.jp\r\n");
    CPelmorDlg& w = Open();
    // A destination is picked before the edit, so that the send at the end can show that the
    // refill dropped it.
    w.ComboSetCurSel(IDC_DEST, 0);
    w.SetText(IDC_CALLER, "Kato");
    Driver(w)->UserClick(IDC_PHONE_CALLED);
    CDialog::SetModalHook([](CDialog& d) {
        Driver(d)->UserClick(IDC_SORT_BY_NAME); // unticked: by address
        // A copy handed back out of order is ordered again by the window.
        auto& editor = dynamic_cast<CDistDlg&>(d);
        // By address the copy reads Sato, Aoki; the swap makes it Aoki, Sato. The box and the file
        // below must have Sato first again.
        std::swap(editor.Table.Entries[0], editor.Table.Entries[1]);
        Driver(d)->UserClick(kIdOk);
    });
    Driver(w)->UserClick(IDC_DEST_LIST_BUTTON);
    CDialog::SetModalHook(nullptr);

    EXPECT_EQ(w.SortByName, 0);
    EXPECT_EQ(Items(w, IDC_DEST), (std::vector<std::string>{"Sato", "Aoki"}));
    EXPECT_EQ(ReadBytes(File(kDestListFileName)), "Sato\ta@x.jp\r\nAoki\tz@x.jp\r\n");

    // A missing destination is no ground for a refusal: the mail opens with an empty address, to
    // be filled in there.
    Driver(w)->UserClick(IDC_SEND);
    ASSERT_EQ(desktop.OpenedUrls().size(), 1u);
    EXPECT_EQ(desktop.OpenedUrls()[0].rfind("mailto:?Subject=", 0), 0u) << "no destination picked again";

    // The settings are looked at after the close, when the window writes them.
    w.Destroy();
    EXPECT_NE(ReadBytes(Ini()).find("DistSort=0\r\n"), std::string::npos) << ReadBytes(Ini());
}

TEST_F(CPelmorDlgTest, CloseSavesThePlaceTheModeAndTheOrdering)
{
    // The saved place is kept; the saved size is not.
    WriteBytes(Ini(), "[Setup]\r\nLeft=40\r\nTop=30\r\nRight=41\r\nBottom=31\r\n");
    CPelmorDlg& w = Open();
    const Rect rect = w.GetWindowRect();
    EXPECT_EQ(rect.left, 40);
    EXPECT_EQ(rect.top, 30);
    // The saved edges, 40 to 41, would make a window 1 wide. A width above 200 shows that the
    // window took the place alone and kept its own size.
    EXPECT_GT(rect.Width(), 200);
    Driver(w)->UserClick(IDC_CLIPBOARD_ONLY);
    w.Destroy();

    // Right and Bottom are taken from the real window and replace the saved 41 and 31. PelmorJob=2
    // comes from the click above, and DistSort=1 is the ordering by name used when nothing is set.
    const std::string expected = "[Setup]\r\nLeft=40\r\nTop=30\r\nRight=" + std::to_string(rect.right) +
                                 "\r\nBottom=" + std::to_string(rect.bottom) +
                                 "\r\nDonationsLink=1\r\nPelmorJob=2\r\nDistSort=1\r\n";
    EXPECT_EQ(ReadBytes(Ini()), expected);
    EXPECT_FALSE(fs::exists(File(kWhiteListFileName))) << "no list file is written at close";
}

TEST_F(CPelmorDlgTest, EscapeAndEnterNeitherCloseNorSend)
{
    CPelmorDlg& w = Open();
    // The memo is filled in far enough for a send to pass. On an empty form a send set off by
    // Enter would be refused, and the empty event list at the end would prove nothing.
    Driver(w)->UserClick(IDC_PHONE_CALLED);
    w.SetText(IDC_CALLER, "Sato");
    for (const int focus : {IDC_DEST, IDC_CALLER, IDC_MATTER}) {
        SCOPED_TRACE(focus);
        Driver(w)->UserFocus(focus);
        Driver(w)->UserKey(Key::Escape);
        Driver(w)->UserKey(Key::Enter);
        EXPECT_FALSE(w.HasEnded());
    }
    EXPECT_TRUE(desktop.events.empty());
}

TEST(MainSystemMenuEntries, TheDonationEntryOnlyWithDonationsLinkOne)
{
    using Entries = std::vector<std::pair<unsigned, std::string>>;
    // Command 0 with an empty text is the separator. Despite its name the list also holds the
    // entry for the sent memos, which does not depend on the setting.
    const Entries separatorAndAbout{{0, ""}, {0x30, "送信控え(&H)..."}, {0x10, "ペルモアのバージョン情報(&A)..."}};
    const struct {
        std::int32_t donationsLink;
        Entries entries;
    } cases[] = {
        {1, {{0, ""}, {0x30, "送信控え(&H)..."}, {0x20, "義援金リンク(&L)"}, {0x10, "ペルモアのバージョン情報(&A)..."}}},
        {0, separatorAndAbout},
        {2, separatorAndAbout},
        {-1, separatorAndAbout},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.donationsLink);
        Entries entries;
        for (const SystemMenuEntry& e : MainSystemMenuEntries(c.donationsLink))
            entries.emplace_back(e.command, std::string(e.text));
        EXPECT_EQ(entries, c.entries);
    }
}

TEST_F(CPelmorDlgTest, SystemCommandsOpenTheAboutBoxTheSentMemosOrTheDonationPage)
{
    CPelmorDlg& w = Open();
    std::vector<int> opened;
    CDialog::SetModalHook([&](CDialog& d) {
        opened.push_back(d.TemplateId());
        // Ending each dialog as soon as it opens lets OnSysCommand return, so the checks can
        // follow in the same loop.
        d.EndDialog(kIdOk);
    });
    // The low four bits of a system command do not count, as Windows keeps them for itself: 0x1F
    // without them is 0x10 and opens the about box, 0x21 becomes 0x20 and opens the donation page.
    const struct {
        unsigned command;
        std::vector<int> dialogs;
        std::vector<std::string> urls;
    } cases[] = {
        {0x10, {IDD_ABOUTBOX}, {}},
        {0x1F, {IDD_ABOUTBOX}, {}},
        {0x20, {}, {std::string(kDonationPageUrl)}},
        {0x21, {}, {std::string(kDonationPageUrl)}},
        {0x30, {IDD_SENT}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        opened.clear();
        desktop.events.clear();
        w.OnSysCommand(c.command);
        EXPECT_EQ(opened, c.dialogs);
        EXPECT_EQ(desktop.OpenedUrls(), c.urls);
        EXPECT_FALSE(w.HasEnded());
    }

    // The platform's own commands keep their meaning: Close ends the window.
    w.OnSysCommand(kScClose);
    EXPECT_TRUE(w.HasEnded());
    // Closing the window counts as a cancel, not as a confirmation.
    EXPECT_EQ(w.Result(), kIdCancel);
}

} // namespace
} // namespace pelmor
