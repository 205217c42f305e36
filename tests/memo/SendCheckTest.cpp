/*
 * Checks SendRefusal, which looks at a form before sending and returns 0 if it may go, or else the
 * resource id of the message that says what is missing.
 */
#include "memo/SendCheck.h"

#include "res/ResourceIds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace pelmor {
namespace {

TEST(SendRefusal, CallerFirstThenReason)
{
    // With both missing, the caller is reported first. Only an empty name counts as missing: three
    // spaces pass, as the name is not trimmed.
    const struct {
        const char* what;
        std::string caller;
        bool phoneCalled;
        int refusal;
    } cases[] = {
        {"neither caller nor reason", "", false, res::IDS_NO_CALLER},
        {"no caller", "", true, res::IDS_NO_CALLER},
        {"no reason", "鈴木", false, res::IDS_NO_REASON},
        {"caller of spaces", "   ", true, 0},
        {"caller and reason", "鈴木", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MemoForm form;
        form.CallerName = c.caller;
        form.PhoneCalled = c.phoneCalled ? 1 : 0;
        EXPECT_EQ(SendRefusal(form), c.refusal);
    }
}

TEST(SendRefusal, AnyOneReasonIsEnough)
{
    // Pointers to the six flags let one loop test each flag on a fresh form, so no flag set
    // earlier can hide one that SendRefusal overlooks.
    std::int32_t MemoForm::*const reasons[] = {&MemoForm::PhoneCalled,    &MemoForm::WillCallAgain,
                                               &MemoForm::PleaseCallBack, &MemoForm::Visited,
                                               &MemoForm::WillVisitAgain, &MemoForm::PleaseCome};
    for (const auto reason : reasons) {
        MemoForm form;
        form.CallerName = "a";
        form.*reason = 1;
        EXPECT_EQ(SendRefusal(form), 0);
    }
}

} // namespace
} // namespace pelmor
