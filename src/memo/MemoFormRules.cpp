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
    std::int32_t MemoForm::*flag;
    int checkBox;
    int detailEdit;
    std::array<Reason, 4> excludes;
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

constexpr std::array<int, 3> kModeRadios = {
    res::IDC_MAILER_WITH_BODY,
    res::IDC_MAILER_WITH_CLIPBOARD,
    res::IDC_CLIPBOARD_ONLY,
};

const ReasonRow& RowOf(Reason reason) { return kReasons[static_cast<std::size_t>(reason)]; }

} // namespace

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
    for (std::size_t i = 0; i < row.excludeCount; ++i)
        SetReason(row.excludes[i], 0);
}

void MemoFormRules::SetPhoneCalled(int on) { SetReason(Reason::PhoneCalled, on); }
void MemoFormRules::SetWillCallAgain(int on) { SetReason(Reason::WillCallAgain, on); }
void MemoFormRules::SetPleaseCallBack(int on) { SetReason(Reason::PleaseCallBack, on); }
void MemoFormRules::SetVisited(int on) { SetReason(Reason::Visited, on); }
void MemoFormRules::SetWillVisitAgain(int on) { SetReason(Reason::WillVisitAgain, on); }
void MemoFormRules::SetPleaseCome(int on) { SetReason(Reason::PleaseCome, on); }

void MemoFormRules::OnPhoneCalled() { OnReasonClicked(Reason::PhoneCalled); }
void MemoFormRules::OnWillCallAgain() { OnReasonClicked(Reason::WillCallAgain); }
void MemoFormRules::OnPleaseCallBack() { OnReasonClicked(Reason::PleaseCallBack); }
void MemoFormRules::OnVisited() { OnReasonClicked(Reason::Visited); }
void MemoFormRules::OnWillVisitAgain() { OnReasonClicked(Reason::WillVisitAgain); }
void MemoFormRules::OnPleaseCome() { OnReasonClicked(Reason::PleaseCome); }

void MemoFormRules::SetDeliveryMode(int mode)
{
    form_.DeliveryMode = ToDeliveryMode(mode);
    for (const int radio : kModeRadios)
        controls_.SetCheck(radio, false);
    controls_.SetCheck(kModeRadios[static_cast<std::size_t>(form_.DeliveryMode)], true);
}

void MemoFormRules::OnMailerWithBody() { SetDeliveryMode(0); }
void MemoFormRules::OnMailerWithClipboard() { SetDeliveryMode(1); }
void MemoFormRules::OnClipboardOnly() { SetDeliveryMode(2); }

void MemoFormRules::ResetReasons()
{
    form_.PhoneCalled = 0;
    SetWillCallAgain(0);
    SetPleaseCallBack(0);
    form_.Visited = 0;
    SetWillVisitAgain(0);
    SetPleaseCome(0);
}

void MemoFormRules::Clear()
{
    form_.DestIndex = -1;
    for (std::string* text : {&form_.CallerName, &form_.MatterText, &form_.CallAgainWhen, &form_.CallBackTel,
                              &form_.VisitAgainWhen, &form_.ComePlace})
        text->clear();
    for (std::size_t i = 0; i < kReasons.size(); ++i)
        SetReason(static_cast<Reason>(i), 0);
}

} // namespace pelmor
