#include "memo/MemoFormRules.h"

#include "res/ResourceIds.h"

#include <gtest/gtest.h>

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

TEST_F(MemoFormRulesTest, ClickOnSwitchesOffTheExcludedReasonsInOrder)
{
    // Starting with every other reason on shows exactly which ones a click
    // switches off and which it leaves alone.
    const struct {
        std::size_t reason;
        std::vector<int> switchedOff;
    } cases[] = {
        {0, {IDC_VISITED, IDC_WILL_VISIT_AGAIN, IDC_PLEASE_COME}},
        {1, {IDC_PLEASE_CALL_BACK, IDC_VISITED, IDC_WILL_VISIT_AGAIN, IDC_PLEASE_COME}},
        {2, {IDC_WILL_CALL_AGAIN, IDC_VISITED, IDC_WILL_VISIT_AGAIN, IDC_PLEASE_COME}},
        {3, {IDC_PHONE_CALLED, IDC_WILL_CALL_AGAIN, IDC_PLEASE_CALL_BACK}},
        {4, {IDC_PLEASE_COME, IDC_PHONE_CALLED, IDC_WILL_CALL_AGAIN, IDC_PLEASE_CALL_BACK}},
        {5, {IDC_WILL_VISIT_AGAIN, IDC_PHONE_CALLED, IDC_WILL_CALL_AGAIN, IDC_PLEASE_CALL_BACK}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(kBoxes[c.reason]);
        Flags start{1, 1, 1, 1, 1, 1};
        start[c.reason] = 0;
        SetFlags(start);

        (rules.*kClicks[c.reason])();

        std::vector<RecordingControls::Check> expectedLog = {{kBoxes[c.reason], true}};
        Flags expected{1, 1, 1, 1, 1, 1};
        for (const int box : c.switchedOff) {
            expectedLog.push_back({box, false});
            for (std::size_t i = 0; i < kBoxes.size(); ++i)
                if (kBoxes[i] == box)
                    expected[i] = 0;
        }
        EXPECT_EQ(FormFlags(), expected);
        EXPECT_EQ(controls.checkLog, expectedLog);
        ExpectControlsShowFlags();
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
