// What a screen reader calls each control of the program's windows, read
// from the templates alone: every control the keyboard reaches has a name,
// the fields have the names a person would say, and the rule by which
// Windows names an edit or a combo box finds each one's own label.
#include "framework/AccessibleName.h"
#include "res/Dialogs.h"
#include "res/ResourceIds.h"

#include "FieldLabels.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace pelmor {
namespace {

using namespace res;

bool Focusable(const ControlTemplate& control)
{
    return (control.styles & style::TabStop) && !(control.styles & (style::Hidden | style::Disabled));
}

bool IsEditOrCombo(ControlKind kind)
{
    return kind == ControlKind::Edit || kind == ControlKind::MultiLineEdit || kind == ControlKind::DropDownCombo ||
           kind == ControlKind::DropListCombo;
}

// Runs `check(dialog, index)` for each case of a table (window, control,
// ...), and then expects every control of every window for which `covered`
// holds among the table's cases.
template <typename Cases, typename Check, typename Covered>
void CheckEachCase(const Cases& cases, Check check, Covered covered)
{
    std::set<std::pair<int, int>> inTable;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "window " << c.window << ", control " << c.control);
        const DialogTemplate& dialog = DialogTemplateOf(c.window);
        std::size_t index = 0;
        while (index < dialog.controls.size() && dialog.controls[index].id != c.control)
            ++index;
        ASSERT_LT(index, dialog.controls.size());
        check(c, dialog, index);
        inTable.insert({c.window, c.control});
    }
    for (const DialogTemplate& dialog : AllDialogTemplates())
        for (const ControlTemplate& control : dialog.controls)
            if (covered(control)) {
                EXPECT_TRUE(inTable.count({dialog.id, control.id}))
                    << "not in the table: window " << dialog.id << ", control " << control.id;
            }
}

// How Windows names an edit or a combo box: by the nearest static text
// before it in the window's order (the template's), hidden or not; a
// control with both the group and the tab-stop styles ends the search.
std::optional<std::size_t> WindowsLabelOf(std::span<const ControlTemplate> controls, std::size_t index)
{
    constexpr std::uint32_t kGroupAndTabStop = win32::kGroup | win32::kTabStop;
    for (std::size_t i = index; i-- > 0;) {
        const ControlTemplate& control = controls[i];
        if (win32::ClassName(control.kind) == "Static" && control.kind != ControlKind::Icon)
            return i;
        if ((win32::Style(control) & kGroupAndTabStop) == kGroupAndTabStop)
            return std::nullopt;
    }
    return std::nullopt;
}

TEST(ControlNames, EveryControlTheKeyboardReachesHasAName)
{
    for (const DialogTemplate& dialog : AllDialogTemplates())
        for (std::size_t i = 0; i < dialog.controls.size(); ++i)
            if (Focusable(dialog.controls[i])) {
                SCOPED_TRACE(testing::Message() << "window " << dialog.id << ", control " << dialog.controls[i].id);
                EXPECT_FALSE(AccessibleNameOf(dialog.controls, i, dialog.caption).empty());
            }
}

// Each edit, combo box and list the keyboard reaches, and the buttons
// whose text does not say what they do. A list is named by its window's
// title: the name editor's title is set when it opens.
struct NameCase {
    int window;
    int control;
    std::string_view title; // the window's title; empty: the template's
    std::string_view name;
};

constexpr NameCase kNames[] = {
    {IDD_PELMOR_DIALOG, IDC_DEST, {}, "宛先"},
    {IDD_PELMOR_DIALOG, IDC_CALLER, {}, "相手先"},
    {IDD_PELMOR_DIALOG, IDC_CALL_AGAIN_WHEN, {}, "「また電話します」のいつ頃"},
    {IDD_PELMOR_DIALOG, IDC_CALL_BACK_TEL, {}, "「電話をください」のTEL."},
    {IDD_PELMOR_DIALOG, IDC_VISIT_AGAIN_WHEN, {}, "「また訪問します」のいつ頃"},
    {IDD_PELMOR_DIALOG, IDC_COME_PLACE, {}, "「来てください」の場所"},
    {IDD_PELMOR_DIALOG, IDC_MATTER, {}, "用件"},
    {IDD_PELMOR_DIALOG, IDC_BLACK_LIST_BUTTON, {}, "ブラックリスト"},
    {IDD_PELMOR_DIALOG, IDC_SEND, {}, "伝言"},
    {IDD_PELMOR_DIALOG, IDC_CLOCK, {}, "日時"},
    {IDD_LIST_CUSTOM, IDC_NAME_LIST, "相手先リスト", "相手先リスト"},
    {IDD_LIST_CUSTOM, IDC_NAME_LIST, "ブラックリスト", "ブラックリスト"},
    {IDD_DIST, IDC_DEST_LIST, {}, "宛先リスト"},
    {IDD_INPUT_LIST, IDC_NAME_INPUT, {}, "名称"},
    {IDD_INPUT_DIST, IDC_DEST_NAME, {}, "宛先名"},
    {IDD_INPUT_DIST, IDC_DEST_ADDRESS, {}, "E-mail"},
    {IDD_SENT, IDC_SENT_SEARCH, {}, "検索"},
    {IDD_SENT, IDC_SENT_LIST, {}, "送信控え"},
    {IDD_SENT, IDC_SENT_TEXT, {}, "本文"},
};

TEST(ControlNames, FieldsListsAndRenamedButtonsHaveTheirIntendedNames)
{
    CheckEachCase(
        kNames,
        [](const NameCase& c, const DialogTemplate& dialog, std::size_t index) {
            EXPECT_EQ(AccessibleNameOf(dialog.controls, index, c.title.empty() ? dialog.caption : c.title), c.name);
        },
        [](const ControlTemplate& control) {
            return Focusable(control) && (IsEditOrCombo(control.kind) || control.kind == ControlKind::ListView);
        });
}

TEST(ControlNames, OtherControlsKeepTheirOwnTexts)
{
    for (const DialogTemplate& dialog : AllDialogTemplates())
        for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
            const ControlTemplate& control = dialog.controls[i];
            const bool button = control.kind == ControlKind::PushButton || control.kind == ControlKind::CheckBox ||
                                control.kind == ControlKind::RadioButton;
            if (button && control.name.empty()) {
                SCOPED_TRACE(testing::Message() << "window " << dialog.id << ", control " << control.id);
                EXPECT_EQ(AccessibleNameOf(dialog.controls, i, dialog.caption), control.text);
            }
        }
}

TEST(ControlNames, WindowsFindsEachFieldsOwnLabelInTheTemplateOrder)
{
    CheckEachCase(
        test::kFieldLabels,
        [](const test::FieldLabel& c, const DialogTemplate& dialog, std::size_t index) {
            const std::optional<std::size_t> label = WindowsLabelOf(dialog.controls, index);
            EXPECT_EQ(label ? dialog.controls[*label].text : "(none)", c.label);
            // Both desktops name the field from the same label.
            EXPECT_EQ(LabelOf(dialog.controls, index), label);
        },
        [](const ControlTemplate& control) { return Focusable(control) && IsEditOrCombo(control.kind); });
}

// The main window's hidden pickers stand after 様へ and the clock: no
// label of the window may name a control that it never shows.
TEST(ControlNames, NoLabelNamesAHiddenControl)
{
    for (const DialogTemplate& dialog : AllDialogTemplates())
        for (std::size_t index = 0; index < dialog.controls.size(); ++index)
            if (dialog.controls[index].styles & style::Hidden) {
                EXPECT_EQ(LabelOf(dialog.controls, index), std::nullopt)
                    << "window " << dialog.id << ", control " << dialog.controls[index].id;
            }
}

} // namespace
} // namespace pelmor
