#pragma once
// The label of each field (edit or combo box) that the keyboard reaches,
// window by window: the static text right before it in the window's order,
// by which Windows names it. The detail edits' full names are their own;
// their labels are the words beside them.

#include "res/ResourceIds.h"

#include <string_view>

namespace pelmor::test {

struct FieldLabel {
    int window;
    int control;
    std::string_view label;
};

inline constexpr FieldLabel kFieldLabels[] = {
    {res::IDD_PELMOR_DIALOG, res::IDC_DEST, "宛先"},
    {res::IDD_PELMOR_DIALOG, res::IDC_CALLER, "相手先"},
    {res::IDD_PELMOR_DIALOG, res::IDC_CALL_AGAIN_WHEN, "いつ頃"},
    {res::IDD_PELMOR_DIALOG, res::IDC_CALL_BACK_TEL, "TEL."},
    {res::IDD_PELMOR_DIALOG, res::IDC_VISIT_AGAIN_WHEN, "いつ頃"},
    {res::IDD_PELMOR_DIALOG, res::IDC_COME_PLACE, "場所"},
    {res::IDD_PELMOR_DIALOG, res::IDC_MATTER, "用件"},
    {res::IDD_INPUT_LIST, res::IDC_NAME_INPUT, "名称"},
    {res::IDD_INPUT_DIST, res::IDC_DEST_NAME, "宛先名"},
    {res::IDD_INPUT_DIST, res::IDC_DEST_ADDRESS, "E-mail"},
    {res::IDD_SENT, res::IDC_SENT_SEARCH, "検索"},
    {res::IDD_SENT, res::IDC_SENT_TEXT, "本文"},
};

} // namespace pelmor::test
