#pragma once
// The rules of the memo form: the six reasons with their check boxes and
// detail edits, the delivery-mode radio buttons, and what the clear command
// does to the fields. Works on the window's form and shows each change
// through the window's controls; reading and writing the form's texts is
// the window's own data exchange.

#include "memo/MemoControls.h"
#include "memo/MemoForm.h"

#include <array>

namespace pelmor {

class MemoFormRules {
public:
    // The six reasons, in box order.
    enum class Reason { PhoneCalled, WillCallAgain, PleaseCallBack, Visited, WillVisitAgain, PleaseCome };
    static constexpr std::array<Reason, 6> kAllReasons = {Reason::PhoneCalled, Reason::WillCallAgain,
                                                          Reason::PleaseCallBack, Reason::Visited,
                                                          Reason::WillVisitAgain, Reason::PleaseCome};

    // The check box that shows the reason and is clicked to toggle it.
    static int CheckBoxOf(Reason reason);

    MemoFormRules(MemoForm& form, MemoControls& controls) : form_(form), controls_(controls) {}

    // Sets the reason's flag to 1 for a non-zero argument, else 0, shows it
    // in its check box and enables the reason's detail edit, if it has one,
    // exactly while the flag is 1. The detail text is left alone.
    void SetReason(Reason reason, int on);

    // Stores the mode (0 for a value outside 0 to 2) and ticks its radio
    // button alone.
    void SetDeliveryMode(int mode);

    // Click handler of the reason boxes. The flag still holds the state from
    // before the click: a reason that was on goes off alone; one that was
    // off goes on and switches off the reasons it excludes.
    void OnReasonClicked(Reason reason);

    // Click handlers of the delivery-mode radio buttons.
    void OnMailerWithBody();
    void OnMailerWithClipboard();
    void OnClipboardOnly();

    // Window start: every reason off. The two reasons without a detail edit
    // lose only their flag (their boxes start unticked); the four others go
    // through the setter, which disables their detail edits.
    void ResetReasons();

    // The clear command's changes: no destination, the caller, matter and
    // detail texts emptied, every reason off. Delivery mode, black-list
    // name and clock text stay.
    void Clear();

private:
    MemoForm& form_;
    MemoControls& controls_;
};

} // namespace pelmor
