/*
 * Keeps the form's flags, check marks and detail edits in step, driven by a table with one row for
 * each reason. A click looks up its row, switches that reason and then clears the ones the row
 * excludes, with SetReason writing the flag before the controls. The delivery mode works alike:
 * the number is brought into range and stored, then shown on the radio buttons. The form and the
 * controls are held by reference, so both must outlive this object.
 */
#include "memo/MemoFormRules.h"

#include "res/ResourceIds.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace pelmor {

namespace {

using Reason = MemoFormRules::Reason;

constexpr int kNoDetail = 0;

// One reason: its flag, its check box, its detail edit (if any) and the
// reasons that a click switching it on switches off, in that order.
struct ReasonRow {
    // A pointer to member, so that one setter can write whichever flag the row names.
    std::int32_t MemoForm::*flag;
    int checkBox;
    int detailEdit;
    std::array<Reason, 4> excludes;
    // A row with three exclusions leaves its fourth slot zero, which is Reason::PhoneCalled, so
    // loops must stop at this count.
    std::size_t excludeCount;
};

// Indexed by Reason.
constexpr std::array<ReasonRow, 6> kReasons = {{
    {&MemoForm::PhoneCalled, res::IDC_PHONE_CALLED, kNoDetail,
     {Reason::Visited, Reason::WillVisitAgain, Reason::PleaseCome}, 3},
    {&MemoForm::WillCallAgain, res::IDC_WILL_CALL_AGAIN, res::IDC_CALL_AGAIN_WHEN,
     {Reason::PleaseCallBack, Reason::Visited, Reason::WillVisitAgain, Reason::PleaseCome}, 4},
    {&MemoForm::PleaseCallBack, res::IDC_PLEASE_CALL_BACK, res::IDC_CALL_BACK_TEL,
     {Reason::WillCallAgain, Reason::Visited, Reason::WillVisitAgain, Reason::PleaseCome}, 4},
    {&MemoForm::Visited, res::IDC_VISITED, kNoDetail,
     {Reason::PhoneCalled, Reason::WillCallAgain, Reason::PleaseCallBack}, 3},
    {&MemoForm::WillVisitAgain, res::IDC_WILL_VISIT_AGAIN, res::IDC_VISIT_AGAIN_WHEN,
     {Reason::PleaseCome, Reason::PhoneCalled, Reason::WillCallAgain, Reason::PleaseCallBack}, 4},
    {&MemoForm::PleaseCome, res::IDC_PLEASE_COME, res::IDC_COME_PLACE,
     {Reason::WillVisitAgain, Reason::PhoneCalled, Reason::WillCallAgain, Reason::PleaseCallBack}, 4},
}};

// Indexed by the DeliveryMode value, so the order must follow 0, 1, 2.
constexpr std::array<int, 3> kModeRadios = {
    res::IDC_MAILER_WITH_BODY,
    res::IDC_MAILER_WITH_CLIPBOARD,
    res::IDC_CLIPBOARD_ONLY,
};

const ReasonRow& RowOf(Reason reason) { return kReasons[static_cast<std::size_t>(reason)]; }

} // namespace

int MemoFormRules::CheckBoxOf(Reason reason) { return RowOf(reason).checkBox; }

void MemoFormRules::SetReason(Reason reason, int on)
{
    const ReasonRow& row = RowOf(reason);
    const bool value = on != 0;
    form_.*row.flag = value ? 1 : 0;
    controls_.SetCheck(row.checkBox, value);
    if (row.detailEdit != kNoDetail)
        controls_.EnableControl(row.detailEdit, value);
}

void MemoFormRules::OnReasonClicked(Reason reason)
{
    const ReasonRow& row = RowOf(reason);
    if (form_.*row.flag == 1) {
        SetReason(reason, 0);
        return;
    }
    SetReason(reason, 1);
    // Exclusions go through SetReason, not the click handler, which would toggle them and set off
    // their own exclusions. With PhoneCalled on, clicking WillCallAgain leaves both on, as neither
    // row lists the other; clicking Visited then clears both.
    for (std::size_t i = 0; i < row.excludeCount; ++i)
        SetReason(row.excludes[i], 0);
}

void MemoFormRules::SetDeliveryMode(int mode)
{
    form_.DeliveryMode = ToDeliveryMode(mode);
    for (const int radio : kModeRadios)
        controls_.SetCheck(radio, false);
    // The stored mode is used, not the argument: 7 was stored as 0, so the index stays inside the
    // array.
    controls_.SetCheck(kModeRadios[static_cast<std::size_t>(form_.DeliveryMode)], true);
}

void MemoFormRules::OnMailerWithBody() { SetDeliveryMode(0); }
void MemoFormRules::OnMailerWithClipboard() { SetDeliveryMode(1); }
void MemoFormRules::OnClipboardOnly() { SetDeliveryMode(2); }

void MemoFormRules::ResetReasons()
{
    form_.PhoneCalled = 0;
    SetReason(Reason::WillCallAgain, 0);
    SetReason(Reason::PleaseCallBack, 0);
    form_.Visited = 0;
    SetReason(Reason::WillVisitAgain, 0);
    SetReason(Reason::PleaseCome, 0);
}

void MemoFormRules::Clear()
{
    form_.DestIndex = -1;
    for (std::string* text : {&form_.CallerName, &form_.MatterText, &form_.CallAgainWhen, &form_.CallBackTel,
                              &form_.VisitAgainWhen, &form_.ComePlace})
        text->clear();
    for (const Reason reason : kAllReasons)
        SetReason(reason, 0);
}

} // namespace pelmor
