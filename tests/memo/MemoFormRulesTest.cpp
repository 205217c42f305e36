#include "memo/MemoFormRules.h"

#include "memo/MemoText.h"
#include "res/ResourceIds.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace pelmor {
namespace {

using namespace res;

// The window's side: remembers each control's state.
class RecordingControls final : public MemoControls {
public:
    void SetCheck(int controlId, bool checked) override { checked_[controlId] = checked; }
    void EnableControl(int controlId, bool enabled) override { enabled_[controlId] = enabled; }

    bool Checked(int id) const { return checked_.contains(id) && checked_.at(id); }
    bool Enabled(int id) const { return enabled_.contains(id) && enabled_.at(id); }
    bool Touched(int id) const { return checked_.contains(id) || enabled_.contains(id); }

private:
    std::map<int, bool> checked_;
    std::map<int, bool> enabled_;
};

using Reason = MemoFormRules::Reason;
using Flags = std::array<int, 6>; // in box order 1003 to 1008

// What ticking each box does to a form whose four detail texts are filled
// in: the reason it switches on, shown by the box, the detail edit that
// opens (0 for none), and the lines the reason adds to the memo.
const struct WorkedReason {
    int box;
    int detailEdit;
    const char* memoLines;
} kWorkedReasons[] = {
    {IDC_PHONE_CALLED, 0, "■電話がありました\r\n\r\n"},
    {IDC_WILL_CALL_AGAIN, IDC_CALL_AGAIN_WHEN, "■また電話します\r\n　いつ頃：2時頃\r\n\r\n"},
    {IDC_PLEASE_CALL_BACK, IDC_CALL_BACK_TEL, "■電話をください\r\n　TEL：03-1111-2222\r\n\r\n"},
    {IDC_VISITED, 0, "■来訪されました\r\n\r\n"},
    {IDC_WILL_VISIT_AGAIN, IDC_VISIT_AGAIN_WHEN, "■また訪問します\r\n　いつ頃：明日\r\n\r\n"},
    {IDC_PLEASE_COME, IDC_COME_PLACE, "■来てください\r\n　場所：本社\r\n\r\n"},
};

// The memo's reason lines: what stands between the date line's empty line
// and the closing line (the forms here have no matter text).
std::string ReasonLines(const MemoForm& form)
{
    const std::string memo = ComposeMemoText(form);
    const std::string dateLine = "■日時：" + form.StampText + "\r\n\r\n";
    const std::string closing = "-------- 伝言（ここまで）--------\r\n";
    const std::size_t from = memo.find(dateLine);
    if (from == std::string::npos || memo.size() < closing.size() ||
        memo.compare(memo.size() - closing.size(), closing.size(), closing) != 0)
        return "(not a memo) " + memo;
    const std::size_t begin = from + dateLine.size();
    return memo.substr(begin, memo.size() - closing.size() - begin);
}

class MemoFormRulesTest : public ::testing::Test {
protected:
    Flags FormFlags() const
    {
        return {form.PhoneCalled, form.WillCallAgain, form.PleaseCallBack,
                form.Visited,     form.WillVisitAgain, form.PleaseCome};
    }

    // Sets the reasons through the setter, as the window would show them.
    void SetFlags(const Flags& flags)
    {
        for (std::size_t i = 0; i < flags.size(); ++i)
            rules.SetReason(MemoFormRules::kAllReasons[i], flags[i]);
    }

    // A person's click on the box of the reason in box order `index`.
    void Click(std::size_t index) { rules.OnReasonClicked(MemoFormRules::kAllReasons[index]); }

    // Every box shows its flag; every detail edit is enabled exactly while
    // its reason is on.
    void ExpectControlsShowFlags() const
    {
        const Flags flags = FormFlags();
        for (std::size_t i = 0; i < flags.size(); ++i) {
            const WorkedReason& worked = kWorkedReasons[i];
            EXPECT_EQ(controls.Checked(worked.box), flags[i] == 1) << "box " << worked.box;
            if (worked.detailEdit != 0) {
                EXPECT_EQ(controls.Enabled(worked.detailEdit), flags[i] == 1) << "edit " << worked.detailEdit;
            }
        }
    }

    MemoForm form;
    RecordingControls controls;
    MemoFormRules rules{form, controls};
};

// Ticking a box on an empty form switches its own reason on: its box alone
// is ticked, its detail edit alone opens, and the memo carries its lines
// alone. Ticking it again takes all of that back.
TEST_F(MemoFormRulesTest, TickingEachReasonOpensItsDetailAndWritesItsMemoLines)
{
    form.CallerName = "鈴木";
    form.StampText = "　2024/05/01　09:30:15";
    form.CallAgainWhen = "2時頃";
    form.CallBackTel = "03-1111-2222";
    form.VisitAgainWhen = "明日";
    form.ComePlace = "本社";
    const std::vector<int> detailEdits = {IDC_CALL_AGAIN_WHEN, IDC_CALL_BACK_TEL, IDC_VISIT_AGAIN_WHEN,
                                          IDC_COME_PLACE};
    for (std::size_t i = 0; i < std::size(kWorkedReasons); ++i) {
        const WorkedReason& worked = kWorkedReasons[i];
        SCOPED_TRACE(worked.box);
        SetFlags({});

        Click(i);
        std::vector<int> ticked;
        for (const WorkedReason& other : kWorkedReasons)
            if (controls.Checked(other.box))
                ticked.push_back(other.box);
        EXPECT_EQ(ticked, std::vector<int>{worked.box});
        for (const int edit : detailEdits)
            EXPECT_EQ(controls.Enabled(edit), edit == worked.detailEdit) << "edit " << edit;
        EXPECT_EQ(ReasonLines(form), worked.memoLines);

        Click(i);
        EXPECT_EQ(FormFlags(), Flags{});
        ExpectControlsShowFlags();
        EXPECT_EQ(ReasonLines(form), "");
    }
    EXPECT_EQ(form.CallAgainWhen, "2時頃") << "the detail texts stay";
    EXPECT_EQ(form.ComePlace, "本社");
}

TEST_F(MemoFormRulesTest, TheSetterStoresZeroOrOneAndLeavesTheDetailText)
{
    form.CallAgainWhen = "2時頃";
    form.ComePlace = "本社";
    for (std::size_t i = 0; i < MemoFormRules::kAllReasons.size(); ++i) {
        SCOPED_TRACE(kWorkedReasons[i].box);
        rules.SetReason(MemoFormRules::kAllReasons[i], 7);
        EXPECT_EQ(FormFlags()[i], 1);
        ExpectControlsShowFlags();
        rules.SetReason(MemoFormRules::kAllReasons[i], 0);
        EXPECT_EQ(FormFlags()[i], 0);
        ExpectControlsShowFlags();
    }
    EXPECT_EQ(form.CallAgainWhen, "2時頃");
    EXPECT_EQ(form.ComePlace, "本社");
}

// What a click does from a given state. Starting with every other reason
// on shows exactly which reasons a click that switches one on switches off,
// and which it leaves alone; the other rows start from states the form can
// be in.
TEST_F(MemoFormRulesTest, ClicksSwitchOffTheReasonsTheClickedOneExcludes)
{
    const struct {
        const char* what;
        Flags start;
        std::size_t click; // in box order
        Flags after;
    } cases[] = {
        {"phone-called over the visit group", {0, 1, 1, 1, 1, 1}, 0, {1, 1, 1, 0, 0, 0}},
        {"will-call-again over call-back and the visit group", {1, 0, 1, 1, 1, 1}, 1, {1, 1, 0, 0, 0, 0}},
        {"call-back over will-call-again and the visit group", {1, 1, 0, 1, 1, 1}, 2, {1, 0, 1, 0, 0, 0}},
        {"visited over the phone group", {1, 1, 1, 0, 1, 1}, 3, {0, 0, 0, 1, 1, 1}},
        {"will-visit-again over please-come and the phone group", {1, 1, 1, 1, 0, 1}, 4, {0, 0, 0, 1, 1, 0}},
        {"please-come over will-visit-again and the phone group", {1, 1, 1, 1, 1, 0}, 5, {0, 0, 0, 1, 0, 1}},
        {"visit over phone and call-back", {1, 0, 1, 0, 0, 0}, 3, {0, 0, 0, 1, 0, 0}},
        {"phone over visit and please-come", {0, 0, 0, 1, 0, 1}, 0, {1, 0, 0, 0, 0, 0}},
        {"will-call-again keeps phone-called", {1, 0, 0, 0, 0, 0}, 1, {1, 1, 0, 0, 0, 0}},
        {"unticking phone-called keeps will-call-again", {1, 1, 0, 0, 0, 0}, 0, {0, 1, 0, 0, 0, 0}},
        {"visited keeps will-visit-again", {0, 0, 0, 0, 1, 0}, 3, {0, 0, 0, 1, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetFlags(c.start);
        Click(c.click);
        EXPECT_EQ(FormFlags(), c.after);
        ExpectControlsShowFlags();
    }
}

// The phone group (1003 to 1005) and the visit group (1006 to 1008) are
// never on at once, and in each group the two reasons with a detail field
// exclude each other.
bool KeepsTheRules(const Flags& flags)
{
    const bool phone = flags[0] || flags[1] || flags[2];
    const bool visit = flags[3] || flags[4] || flags[5];
    return !(phone && visit) && !(flags[1] && flags[2]) && !(flags[4] && flags[5]);
}

// From every state the rules allow, each click leaves a state they allow
// and toggles its own box; a click that switches its reason off changes
// nothing else, and one that switches it on switches nothing else on.
TEST_F(MemoFormRulesTest, EveryClickFromEveryAllowedStateKeepsTheRules)
{
    for (unsigned bits = 0; bits < 64; ++bits) {
        Flags start{};
        for (std::size_t i = 0; i < start.size(); ++i)
            start[i] = (bits >> i) & 1u;
        if (!KeepsTheRules(start))
            continue;
        for (std::size_t reason = 0; reason < start.size(); ++reason) {
            SCOPED_TRACE(testing::Message() << "state " << bits << ", box " << kWorkedReasons[reason].box);
            SetFlags(start);
            Click(reason);
            const Flags after = FormFlags();
            EXPECT_TRUE(KeepsTheRules(after));
            EXPECT_EQ(after[reason], 1 - start[reason]);
            for (std::size_t i = 0; i < after.size(); ++i) {
                if (i == reason)
                    continue;
                if (start[reason] == 1)
                    EXPECT_EQ(after[i], start[i]) << "box " << kWorkedReasons[i].box;
                else
                    EXPECT_LE(after[i], start[i]) << "box " << kWorkedReasons[i].box;
            }
            ExpectControlsShowFlags();
        }
    }
}

TEST_F(MemoFormRulesTest, ClickOffSwitchesOnlyThatReasonOff)
{
    for (std::size_t reason = 0; reason < MemoFormRules::kAllReasons.size(); ++reason) {
        SCOPED_TRACE(kWorkedReasons[reason].box);
        SetFlags({1, 1, 1, 1, 1, 1});
        Click(reason);
        Flags expected{1, 1, 1, 1, 1, 1};
        expected[reason] = 0;
        EXPECT_EQ(FormFlags(), expected);
        ExpectControlsShowFlags();
    }
}

TEST_F(MemoFormRulesTest, DetailTextStaysWhileItsFieldIsDisabled)
{
    rules.OnReasonClicked(Reason::WillCallAgain);
    form.CallAgainWhen = "2時頃";
    rules.OnReasonClicked(Reason::PleaseCallBack);
    EXPECT_EQ(FormFlags(), (Flags{0, 0, 1, 0, 0, 0}));
    EXPECT_FALSE(controls.Enabled(IDC_CALL_AGAIN_WHEN));
    EXPECT_EQ(form.CallAgainWhen, "2時頃");

    rules.OnReasonClicked(Reason::WillCallAgain);
    EXPECT_EQ(FormFlags(), (Flags{0, 1, 0, 0, 0, 0}));
    EXPECT_TRUE(controls.Enabled(IDC_CALL_AGAIN_WHEN));
    EXPECT_FALSE(controls.Enabled(IDC_CALL_BACK_TEL));
    EXPECT_EQ(form.CallAgainWhen, "2時頃");
}

TEST_F(MemoFormRulesTest, ResetAtStartDisablesTheDetailEdits)
{
    form.PhoneCalled = form.WillCallAgain = form.PleaseCallBack = 1;
    form.Visited = form.WillVisitAgain = form.PleaseCome = 1;
    rules.ResetReasons();
    EXPECT_EQ(FormFlags(), (Flags{0, 0, 0, 0, 0, 0}));
    ExpectControlsShowFlags();
    for (const int id : {IDC_CALL_AGAIN_WHEN, IDC_CALL_BACK_TEL, IDC_VISIT_AGAIN_WHEN, IDC_COME_PLACE})
        EXPECT_TRUE(controls.Touched(id)) << id;
    // The two boxes without a detail edit keep their template state.
    EXPECT_FALSE(controls.Touched(IDC_PHONE_CALLED));
    EXPECT_FALSE(controls.Touched(IDC_VISITED));
}

TEST_F(MemoFormRulesTest, DeliveryModeTicksItsRadioButtonAlone)
{
    const struct {
        int mode;
        DeliveryMode stored;
        int radio;
    } cases[] = {
        {0, DeliveryMode::MailerWithBody, IDC_MAILER_WITH_BODY},
        {1, DeliveryMode::MailerWithClipboard, IDC_MAILER_WITH_CLIPBOARD},
        {2, DeliveryMode::ClipboardOnly, IDC_CLIPBOARD_ONLY},
        {3, DeliveryMode::MailerWithBody, IDC_MAILER_WITH_BODY},
        {-1, DeliveryMode::MailerWithBody, IDC_MAILER_WITH_BODY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        rules.SetDeliveryMode(c.mode == 2 ? 1 : 2); // another button ticked before
        rules.SetDeliveryMode(c.mode);
        EXPECT_EQ(form.DeliveryMode, c.stored);
        for (const int radio : {IDC_MAILER_WITH_BODY, IDC_MAILER_WITH_CLIPBOARD, IDC_CLIPBOARD_ONLY})
            EXPECT_EQ(controls.Checked(radio), radio == c.radio) << radio;
    }
}

TEST_F(MemoFormRulesTest, RadioButtonClicksSetTheirMode)
{
    rules.OnClipboardOnly();
    EXPECT_EQ(form.DeliveryMode, DeliveryMode::ClipboardOnly);
    rules.OnMailerWithClipboard();
    EXPECT_EQ(form.DeliveryMode, DeliveryMode::MailerWithClipboard);
    rules.OnMailerWithBody();
    EXPECT_EQ(form.DeliveryMode, DeliveryMode::MailerWithBody);
    EXPECT_TRUE(controls.Checked(IDC_MAILER_WITH_BODY));
}

TEST_F(MemoFormRulesTest, ClearEmptiesTheMemoAndKeepsModeBlackNameAndStamp)
{
    rules.SetDeliveryMode(2);
    SetFlags({1, 1, 0, 0, 0, 0});
    form.PleaseCome = 1; // even a flag set without its setter goes off
    form.CallerName = "鈴木";
    form.DestIndex = 3;
    form.CallAgainWhen = "2時頃";
    form.CallBackTel = "03";
    form.VisitAgainWhen = "明日";
    form.ComePlace = "本社";
    form.MatterText = "件\r\n";
    form.BlackName = "黒";
    form.StampText = "　2024/05/01　09:30:15";

    rules.Clear();

    EXPECT_EQ(form.DestIndex, -1);
    for (const std::string* text : {&form.CallerName, &form.CallAgainWhen, &form.CallBackTel,
                                    &form.VisitAgainWhen, &form.ComePlace, &form.MatterText})
        EXPECT_EQ(*text, "");
    EXPECT_EQ(FormFlags(), (Flags{0, 0, 0, 0, 0, 0}));
    ExpectControlsShowFlags();
    EXPECT_EQ(form.DeliveryMode, DeliveryMode::ClipboardOnly);
    EXPECT_TRUE(controls.Checked(IDC_CLIPBOARD_ONLY));
    EXPECT_EQ(form.BlackName, "黒");
    EXPECT_EQ(form.StampText, "　2024/05/01　09:30:15");
}

} // namespace
} // namespace pelmor
