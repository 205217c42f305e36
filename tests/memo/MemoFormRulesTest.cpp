#include "memo/MemoFormRules.h"

#include "res/ResourceIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

namespace pelmor {
namespace {

using namespace res;

// The window's side: remembers each control's state and every check-mark
// change in order.
class RecordingControls final : public MemoControls {
public:
    void SetCheck(int controlId, bool checked) override
    {
        checked_[controlId] = checked;
        checkLog.push_back({controlId, checked});
    }
    void EnableControl(int controlId, bool enabled) override { enabled_[controlId] = enabled; }

    bool Checked(int id) const { return checked_.contains(id) && checked_.at(id); }
    bool Enabled(int id) const { return enabled_.contains(id) && enabled_.at(id); }
    bool Touched(int id) const { return checked_.contains(id) || enabled_.contains(id); }

    struct Check {
        int id;
        bool checked;
        bool operator==(const Check&) const = default;
    };
    std::vector<Check> checkLog;

private:
    std::map<int, bool> checked_;
    std::map<int, bool> enabled_;
};

using Handler = void (MemoFormRules::*)();
using Setter = void (MemoFormRules::*)(int);
using Flags = std::array<int, 6>; // in box order 1003 to 1008

constexpr std::array<int, 6> kBoxes = {IDC_PHONE_CALLED,     IDC_WILL_CALL_AGAIN, IDC_PLEASE_CALL_BACK,
                                       IDC_VISITED,          IDC_WILL_VISIT_AGAIN, IDC_PLEASE_COME};
constexpr std::array<int, 6> kDetails = {0, IDC_CALL_AGAIN_WHEN, IDC_CALL_BACK_TEL, 0, IDC_VISIT_AGAIN_WHEN,
                                         IDC_COME_PLACE};
constexpr std::array<Handler, 6> kClicks = {&MemoFormRules::OnPhoneCalled,    &MemoFormRules::OnWillCallAgain,
                                            &MemoFormRules::OnPleaseCallBack, &MemoFormRules::OnVisited,
                                            &MemoFormRules::OnWillVisitAgain, &MemoFormRules::OnPleaseCome};
constexpr std::array<Setter, 6> kSetters = {
    &MemoFormRules::SetPhoneCalled, &MemoFormRules::SetWillCallAgain,  &MemoFormRules::SetPleaseCallBack,
    &MemoFormRules::SetVisited,     &MemoFormRules::SetWillVisitAgain, &MemoFormRules::SetPleaseCome};

class MemoFormRulesTest : public ::testing::Test {
protected:
    Flags FormFlags() const
    {
        return {form.PhoneCalled, form.WillCallAgain, form.PleaseCallBack,
                form.Visited,     form.WillVisitAgain, form.PleaseCome};
    }

    // Sets the reasons through their setters, as the window would show them.
    void SetFlags(const Flags& flags)
    {
        for (std::size_t i = 0; i < flags.size(); ++i)
            (rules.*kSetters[i])(flags[i]);
        controls.checkLog.clear();
    }

    // Every box shows its flag; every detail edit is enabled exactly while
    // its reason is on.
    void ExpectControlsShowFlags() const
    {
        const Flags flags = FormFlags();
        for (std::size_t i = 0; i < flags.size(); ++i) {
            EXPECT_EQ(controls.Checked(kBoxes[i]), flags[i] == 1) << "box " << kBoxes[i];
            if (kDetails[i] != 0) {
                EXPECT_EQ(controls.Enabled(kDetails[i]), flags[i] == 1) << "edit " << kDetails[i];
            }
        }
    }

    MemoForm form;
    RecordingControls controls;
    MemoFormRules rules{form, controls};
};

TEST_F(MemoFormRulesTest, SettersStoreZeroOrOneAndLeaveTheDetailText)
{
    form.CallAgainWhen = "2時頃";
    form.ComePlace = "本社";
    for (std::size_t i = 0; i < kSetters.size(); ++i) {
        SCOPED_TRACE(kBoxes[i]);
        (rules.*kSetters[i])(7);
        EXPECT_EQ(FormFlags()[i], 1);
        ExpectControlsShowFlags();
        (rules.*kSetters[i])(0);
        EXPECT_EQ(FormFlags()[i], 0);
        ExpectControlsShowFlags();
    }
    EXPECT_EQ(form.CallAgainWhen, "2時頃");
    EXPECT_EQ(form.ComePlace, "本社");
}

// The rules that tie the reasons together: the phone group (boxes 0 to 2)
// and the visit group (3 to 5) are never on at once, and in each group the
// two reasons with a detail field exclude each other. A click that switches
// a reason on switches off its partner first, then the other group in box
// order.
std::vector<std::size_t> SwitchedOffBy(std::size_t reason)
{
    std::vector<std::size_t> off;
    const std::size_t group = reason / 3 * 3;
    if (reason % 3 != 0)
        off.push_back(group + (reason % 3 == 1 ? 2 : 1));
    const std::size_t other = 3 - group;
    for (std::size_t i = other; i < other + 3; ++i)
        off.push_back(i);
    return off;
}

bool KeepsTheRules(const Flags& flags)
{
    const bool phone = flags[0] || flags[1] || flags[2];
    const bool visit = flags[3] || flags[4] || flags[5];
    return !(phone && visit) && !(flags[1] && flags[2]) && !(flags[4] && flags[5]);
}

TEST_F(MemoFormRulesTest, ClickOnSwitchesOffTheExcludedReasonsInOrder)
{
    // Starting with every other reason on shows exactly which ones a click
    // switches off, in which order, and which it leaves alone.
    for (std::size_t reason = 0; reason < kClicks.size(); ++reason) {
        SCOPED_TRACE(kBoxes[reason]);
        Flags start{1, 1, 1, 1, 1, 1};
        start[reason] = 0;
        SetFlags(start);

        (rules.*kClicks[reason])();

        std::vector<RecordingControls::Check> expectedLog = {{kBoxes[reason], true}};
        Flags expected{1, 1, 1, 1, 1, 1};
        for (const std::size_t off : SwitchedOffBy(reason)) {
            expectedLog.push_back({kBoxes[off], false});
            expected[off] = 0;
        }
        EXPECT_EQ(FormFlags(), expected);
        EXPECT_EQ(controls.checkLog, expectedLog);
        ExpectControlsShowFlags();
    }
}

// From every state the rules allow, each click leaves a state they allow,
// toggles its own box and touches no reason the rules leave alone.
TEST_F(MemoFormRulesTest, EveryClickFromEveryAllowedStateKeepsTheRules)
{
    for (unsigned bits = 0; bits < 64; ++bits) {
        Flags start{};
        for (std::size_t i = 0; i < start.size(); ++i)
            start[i] = (bits >> i) & 1u;
        if (!KeepsTheRules(start))
            continue;
        for (std::size_t reason = 0; reason < kClicks.size(); ++reason) {
            SCOPED_TRACE(testing::Message() << "state " << bits << ", box " << kBoxes[reason]);
            SetFlags(start);
            (rules.*kClicks[reason])();
            const Flags after = FormFlags();
            EXPECT_TRUE(KeepsTheRules(after));
            EXPECT_EQ(after[reason], 1 - start[reason]);
            const std::vector<std::size_t> off = SwitchedOffBy(reason);
            for (std::size_t i = 0; i < after.size(); ++i) {
                if (i == reason)
                    continue;
                const bool mayChange = start[reason] == 0 && std::find(off.begin(), off.end(), i) != off.end();
                EXPECT_EQ(after[i], mayChange ? 0 : start[i]) << "box " << kBoxes[i];
            }
            ExpectControlsShowFlags();
        }
    }
}

TEST_F(MemoFormRulesTest, ClickOffSwitchesOnlyThatReasonOff)
{
    for (std::size_t reason = 0; reason < kClicks.size(); ++reason) {
        SCOPED_TRACE(kBoxes[reason]);
        SetFlags({1, 1, 1, 1, 1, 1});
        (rules.*kClicks[reason])();
        Flags expected{1, 1, 1, 1, 1, 1};
        expected[reason] = 0;
        EXPECT_EQ(FormFlags(), expected);
        ExpectControlsShowFlags();
    }
}

TEST_F(MemoFormRulesTest, ClicksFromStatesTheFormCanBeIn)
{
    const struct {
        const char* what;
        Flags start;
        std::size_t click;
        Flags after;
    } cases[] = {
        {"visit over phone and call-back", {1, 0, 1, 0, 0, 0}, 3, {0, 0, 0, 1, 0, 0}},
        {"phone over visit and please-come", {0, 0, 0, 1, 0, 1}, 0, {1, 0, 0, 0, 0, 0}},
        {"will-call-again keeps phone-called", {1, 0, 0, 0, 0, 0}, 1, {1, 1, 0, 0, 0, 0}},
        {"unticking phone-called keeps will-call-again", {1, 1, 0, 0, 0, 0}, 0, {0, 1, 0, 0, 0, 0}},
        {"visited keeps will-visit-again", {0, 0, 0, 0, 1, 0}, 3, {0, 0, 0, 1, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetFlags(c.start);
        (rules.*kClicks[c.click])();
        EXPECT_EQ(FormFlags(), c.after);
        ExpectControlsShowFlags();
    }
}

TEST_F(MemoFormRulesTest, DetailTextStaysWhileItsFieldIsDisabled)
{
    rules.OnWillCallAgain();
    form.CallAgainWhen = "2時頃";
    rules.OnPleaseCallBack();
    EXPECT_EQ(FormFlags(), (Flags{0, 0, 1, 0, 0, 0}));
    EXPECT_FALSE(controls.Enabled(IDC_CALL_AGAIN_WHEN));
    EXPECT_EQ(form.CallAgainWhen, "2時頃");

    rules.OnWillCallAgain();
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
