/*
 * Describes the program's dialogs as constant tables and hands them out whole or by number. Each
 * control table feeds one entry of kDialogs, which adds the caption, size, font and window styles.
 * The lookups read that one array, and the resource script is written from the same array, so an
 * edit to a table changes both. FindDialogTemplate answers an unknown number with null, and
 * DialogTemplateOf builds on it for callers that cannot go on without the dialog. Nothing here
 * changes at run time, so no order of calls is needed.
 */
#include "res/Dialogs.h"

#include "res/ControlNames.h"
#include "res/MakerInfo.h"
#include "res/ResourceIds.h"

#include <array>
#include <cstdlib>

namespace pelmor::res {
namespace {

using K = ControlKind;
using namespace style;

// The face name is matched as it is spelled, full-width letters included. The resource script
// converts it from code page 932 like the captions, so it has to stay text that this code page can
// hold.
constexpr std::string_view kDialogFont = "ＭＳ Ｐゴシック";
// Positions and sizes in the tables are dialog units, which Windows derives from the font: a
// quarter of its average character width across, an eighth of its height down. A change of the
// size or the face therefore rescales every dialog, not only its text.
constexpr int kDialogPointSize = 9;

// The About box.
constexpr ControlTemplate kAbout[] = {
    {kIdOk, K::PushButton, "OK", 70, 74, 50, 14, DefaultButton | Group | TabStop},
    {kNoControlId, K::Icon, "", 11, 17, 20, 20},
    {kNoControlId, K::Label, "ペルモア", 40, 10, 28, 8, NoPrefix | Group},
    {IDC_VERSION, K::Label, "version", 69, 10, 68, 8, Group},
    {kNoControlId, K::Label, kNoticeLine1, 40, 26, 136, 8, Group},
    {kNoControlId, K::Label, kNoticeLine2, 40, 42, 136, 8, Group},
    {IDC_LINK, K::Label, "URL", 40, 58, 136, 8, Group},
};

// The main memo window. Each edit and combo box has its label right before
// it, where Windows looks for it; the hidden ones name a field that the
// window shows no label of its own for.
constexpr std::uint32_t kDetailEdit = Border | AutoHScroll | TabStop;
// The order of the entries is also the tab order in Windows, so moving one changes how the
// keyboard walks the window. Group stands on the first of the three radio buttons alone, which
// keeps them in one group; a second Group among them would split the choice. The height of a combo
// box counts its opened list: IDC_DEST is 268 units high but shows a closed field of one line. The
// hidden labels lie on the very rectangle of their field. The group boxes end at 8 + 191 = 199,
// which leaves 8 units at the right of the 207 wide window.
constexpr ControlTemplate kMain[] = {
    {kNoControlId, K::Label, "宛先", 40, 28, 136, 12, Hidden},
    {IDC_DEST, K::DropListCombo, "", 40, 28, 136, 268, VScrollBar | TabStop},
    {kNoControlId, K::Label, "相手先", 40, 49, 136, 12, Hidden},
    {IDC_CALLER, K::DropDownCombo, "", 40, 49, 136, 261, Sorted | AutoHScroll | VScrollBar | TabStop},
    {IDC_PHONE_CALLED, K::CheckBox, "電話がありました", 12, 82, 66, 10, TabStop},
    {IDC_WILL_CALL_AGAIN, K::CheckBox, "また電話します", 12, 98, 61, 10, TabStop},
    {kNoControlId, K::Label, "いつ頃", 80, 99, 20, 8},
    {IDC_CALL_AGAIN_WHEN, K::Edit, "", 104, 96, 82, 14, kDetailEdit, kNameCallAgainWhen},
    {IDC_PLEASE_CALL_BACK, K::CheckBox, "電話をください", 12, 114, 57, 10, TabStop},
    {kNoControlId, K::Label, "TEL.", 80, 115, 14, 8},
    {IDC_CALL_BACK_TEL, K::Edit, "", 104, 112, 82, 14, kDetailEdit, kNameCallBackTel},
    {IDC_VISITED, K::CheckBox, "来訪されました", 12, 149, 59, 10, TabStop},
    {IDC_WILL_VISIT_AGAIN, K::CheckBox, "また訪問します", 12, 165, 61, 10, TabStop},
    {kNoControlId, K::Label, "いつ頃", 80, 166, 20, 8},
    {IDC_VISIT_AGAIN_WHEN, K::Edit, "", 104, 163, 82, 14, kDetailEdit, kNameVisitAgainWhen},
    {IDC_PLEASE_COME, K::CheckBox, "来てください", 12, 181, 51, 10, TabStop},
    {kNoControlId, K::Label, "場所", 80, 182, 15, 8},
    {IDC_COME_PLACE, K::Edit, "", 104, 179, 82, 14, kDetailEdit, kNameComePlace},
    {kNoControlId, K::Label, "用件", 14, 220, 177, 92, Hidden},
    {IDC_MATTER, K::MultiLineEdit, "", 14, 220, 177, 92,
     Border | VScrollBar | HScrollBar | AutoHScroll | AutoVScroll | TabStop},
    {IDC_MAILER_WITH_BODY, K::RadioButton, "メーラー起動（本文に伝言をコピー）", 12, 341, 119, 10, Group | TabStop},
    {IDC_MAILER_WITH_CLIPBOARD, K::RadioButton, "メーラー起動（クリップボードに伝言をコピー）", 12, 355, 145, 10,
     TabStop},
    {IDC_CLIPBOARD_ONLY, K::RadioButton, "クリップボードに伝言をコピー", 12, 369, 100, 10, TabStop},
    {IDC_SEND, K::PushButton, "伝　言", 144, 368, 50, 16, DefaultButton | TabStop, kNameSend},
    {IDC_CLEAR, K::PushButton, "クリア", 144, 388, 50, 14, TabStop},
    {IDC_BLACK_LIST_BUTTON, K::PushButton, "Ｂ", 8, 7, 28, 15, Flat | TabStop, kNameBlackList},
    {IDC_DEST_LIST_BUTTON, K::PushButton, "宛先", 8, 27, 28, 15, Flat | TabStop},
    {IDC_CALLER_LIST_BUTTON, K::PushButton, "相手先", 8, 48, 28, 15, Flat | TabStop},
    {kIdOk, K::PushButton, "OK", 138, 200, 50, 14, DefaultButton | Hidden | Disabled},
    {kIdCancel, K::PushButton, "ｷｬﾝｾﾙ", 73, 200, 50, 14, Hidden},
    {kNoControlId, K::Label, "様より", 180, 51, 19, 8},
    {kNoControlId, K::GroupBox, "電話", 8, 68, 191, 64},
    {kNoControlId, K::GroupBox, "来訪", 8, 136, 191, 64},
    {kNoControlId, K::GroupBox, "用件", 8, 206, 191, 116},
    {kNoControlId, K::GroupBox, "伝言", 8, 326, 191, 84},
    {IDC_CLOCK, K::Label, "Static", 40, 8, 73, 12, SunkenEdge | CenterVertically | NoWordWrap, kNameClock},
    {kNoControlId, K::Label, "様へ", 180, 30, 15, 8},
    {IDC_PICKER_TIME, K::TimePicker, "DateTimePicker2", 150, 132, 40, 15, RightAlign | Hidden | Disabled | TabStop},
    {IDC_PICKER_DATE, K::DatePicker, "DateTimePicker1", 96, 132, 50, 15, RightAlign | Hidden | Disabled | TabStop},
    {IDC_UPDATE_TIMES, K::PushButton, "更新", 64, 132, 28, 15, Flat | Hidden | Disabled | TabStop},
    {IDC_BLACK, K::DropDownCombo, "", 104, 78, 42, 48, Sorted | VScrollBar | Hidden},
};

// The list editors: the list, and the one-line input of a name.
constexpr ControlTemplate kListCustom[] = {
    {kIdOk, K::PushButton, "確定", 112, 245, 50, 14, DefaultButton | TabStop},
    {kIdCancel, K::PushButton, "キャンセル", 59, 245, 50, 14, TabStop},
    {IDC_NAME_LIST, K::ListView, "", 8, 10, 152, 204,
     SingleSelection | NoSortHeader | Border | TabStop | NamedAsWindow},
    {IDC_ADD, K::PushButton, "追加", 8, 224, 50, 14, TabStop},
    {IDC_MODIFY, K::PushButton, "修正", 60, 224, 50, 14, TabStop},
    {IDC_DELETE, K::PushButton, "削除", 112, 224, 50, 14, TabStop},
};

// The hidden label takes the same rectangle as the edit box and stands right before it, so that
// the box has a name although the dialog shows none. An entry put between the two would take that
// name away. OK is the default button, so Enter in the one-line box presses it.
constexpr ControlTemplate kInputList[] = {
    {kIdOk, K::PushButton, "OK", 111, 30, 50, 14, DefaultButton | TabStop},
    {kIdCancel, K::PushButton, "キャンセル", 53, 30, 50, 14, TabStop},
    {kNoControlId, K::Label, "名称", 8, 8, 150, 14, Hidden},
    {IDC_NAME_INPUT, K::Edit, "", 8, 8, 150, 14, Border | AutoHScroll | TabStop},
};

// The destination editor: the list with its ordering box, and the input
// of one destination.
constexpr ControlTemplate kDist[] = {
    {kIdOk, K::PushButton, "確定", 112, 245, 50, 14, DefaultButton | TabStop},
    {kIdCancel, K::PushButton, "キャンセル", 59, 245, 50, 14, TabStop},
    {IDC_DEST_LIST, K::ListView, "", 8, 10, 152, 204,
     SingleSelection | NoSortHeader | Border | TabStop | NamedAsWindow},
    {IDC_ADD, K::PushButton, "追加", 8, 224, 50, 14, TabStop},
    {IDC_MODIFY, K::PushButton, "修正", 60, 224, 50, 14, TabStop},
    {IDC_DELETE, K::PushButton, "削除", 112, 224, 50, 14, TabStop},
    {IDC_SORT_BY_NAME, K::CheckBox, "宛名順", 10, 247, 46, 10, TabStop},
};

// Here the labels are visible, and each still has to stand directly before its edit box to name
// it. The first label ends at 9 + 22 = 31, clear of the box at 36; both boxes end at 36 + 125 =
// 161, in line with the OK button at 111 + 50.
constexpr ControlTemplate kInputDist[] = {
    {kIdOk, K::PushButton, "OK", 111, 47, 50, 14, DefaultButton | TabStop},
    {kIdCancel, K::PushButton, "キャンセル", 53, 47, 50, 14, TabStop},
    {kNoControlId, K::Label, "宛先名", 9, 11, 22, 8},
    {IDC_DEST_NAME, K::Edit, "", 36, 8, 125, 14, Border | AutoHScroll | TabStop},
    {kNoControlId, K::Label, "E-mail", 9, 29, 20, 8},
    {IDC_DEST_ADDRESS, K::Edit, "", 36, 26, 125, 14, Border | AutoHScroll | TabStop},
};

// The record of sent memos: the search, the records, the selected memo's
// text and what can be done with it. The label beside the search, last so
// that it labels no control, says when nothing is recorded.
constexpr ControlTemplate kSent[] = {
    {kNoControlId, K::Label, "検索", 8, 11, 18, 8},
    {IDC_SENT_SEARCH, K::Edit, "", 28, 8, 140, 14, Border | AutoHScroll | TabStop},
    {IDC_SENT_LIST, K::ListView, "", 8, 28, 304, 110,
     SingleSelection | NoSortHeader | Border | TabStop | NamedAsWindow},
    {kNoControlId, K::Label, "本文", 8, 144, 304, 82, Hidden},
    {IDC_SENT_TEXT, K::MultiLineEdit, "", 8, 144, 304, 82,
     ReadOnly | Border | VScrollBar | HScrollBar | AutoHScroll | AutoVScroll | TabStop},
    {IDC_RESEND, K::PushButton, "再送", 156, 232, 50, 14, TabStop},
    {IDC_COPY, K::PushButton, "コピー", 209, 232, 50, 14, TabStop},
    {kIdCancel, K::PushButton, "閉じる", 262, 232, 50, 14, TabStop},
    {IDC_SENT_STATE, K::Label, "", 176, 11, 136, 8, NoPrefix},
};

using namespace dialogstyle;
using win32::kModalDialog;

// The main window is visible and centred from its creation on, and has a
// taskbar button.
constexpr std::uint32_t kMainWindowStyle = kModalDialog | win32::kVisible | win32::kMinimizeBox | win32::kDsCenter;

// The entries stand in ascending order of their numbers, which AllDialogTemplates promises, so a
// new dialog goes in at its place. The main window states its traits twice: as the program's own
// flags before the control table (MinimizeBox, AppWindow) and as Win32 styles after it
// (kMinimizeBox, kExAppWindow). The resource script writes only the Win32 ones, so a change to one
// side needs its match on the other.
constexpr std::array kDialogs = {
    DialogTemplate{IDD_ABOUTBOX, "バージョン情報", 191, 103, kDialogFont, kDialogPointSize, CenterOnOwner, kAbout,
                   kModalDialog},
    DialogTemplate{IDD_PELMOR_DIALOG, "ペルモア", 207, 421, kDialogFont, kDialogPointSize,
                   MinimizeBox | AppWindow | CenterOnOwner | ProgramIcon, kMain, kMainWindowStyle, win32::kExAppWindow},
    DialogTemplate{IDD_LIST_CUSTOM, "リスト", 170, 269, kDialogFont, kDialogPointSize, 0, kListCustom, kModalDialog},
    DialogTemplate{IDD_INPUT_LIST, "名称入力", 170, 52, kDialogFont, kDialogPointSize, 0, kInputList, kModalDialog},
    DialogTemplate{IDD_DIST, "宛先リスト", 170, 269, kDialogFont, kDialogPointSize, 0, kDist, kModalDialog},
    DialogTemplate{IDD_INPUT_DIST, "宛先入力", 170, 71, kDialogFont, kDialogPointSize, 0, kInputDist, kModalDialog},
    DialogTemplate{IDD_SENT, "送信控え", 320, 254, kDialogFont, kDialogPointSize, 0, kSent, kModalDialog},
};

} // namespace

// The span looks straight into the constant array and stays valid for the whole run. Its order is
// the order in which the resource script writes the dialogs.
std::span<const DialogTemplate> AllDialogTemplates()
{
    return kDialogs;
}

// A linear search, ample for so short a table. The pointer aims into the constant array, so the
// caller neither frees it nor has to watch its lifetime. For example, 132 gives the entry of the
// destination list, while 131, a gap in the numbers, gives null.
const DialogTemplate* FindDialogTemplate(int id)
{
    // The loop variable has to be a reference: the address returned is then that of the array's
    // own element, where a copy would be gone after the return.
    for (const DialogTemplate& dialog : kDialogs)
        if (dialog.id == id)
            return &dialog;
    return nullptr;
}

// Spares its callers a null check, so it suits the IDD_ constants; a number that may be absent
// belongs with FindDialogTemplate.
const DialogTemplate& DialogTemplateOf(int id)
{
    const DialogTemplate* dialog = FindDialogTemplate(id);
    // A reference cannot stand for "none", so the check has to come before the dereference. Unlike
    // an assert, it also holds in builds with NDEBUG.
    if (!dialog)
        std::abort();
    return *dialog;
}

} // namespace pelmor::res
