/*
 * Tests the caller name, then the six reason flags, where any non-zero value counts as ticked, and
 * reports only the first failure.
 */
#include "memo/SendCheck.h"

#include "res/ResourceIds.h"

namespace pelmor {

int SendRefusal(const MemoForm& form)
{
    if (form.CallerName.empty())
        return res::IDS_NO_CALLER;
    const bool anyReason = form.PhoneCalled != 0 || form.WillCallAgain != 0 || form.PleaseCallBack != 0 ||
                           form.Visited != 0 || form.WillVisitAgain != 0 || form.PleaseCome != 0;
    return anyReason ? 0 : res::IDS_NO_REASON;
}

} // namespace pelmor
