/*
 * Works out what a screen reader says for a control in a template. AccessibleNameOf tries its
 * sources in a fixed order and asks LabelOf for a static text standing directly before the
 * control, so the order of the controls in a template matters.
 */
#include "framework/AccessibleName.h"

namespace pelmor {
namespace {

bool HasOwnText(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Edit:
    case ControlKind::MultiLineEdit:
    case ControlKind::DropDownCombo:
    case ControlKind::DropListCombo:
    case ControlKind::ListView:
    case ControlKind::DatePicker:
    case ControlKind::TimePicker:
        return false;
    default:
        return true;
    }
}

} // namespace

std::optional<std::size_t> LabelOf(std::span<const ControlTemplate> controls, std::size_t index)
{
    // The range tests come first because the later ones read controls[index]; index 0 has no
    // control before it to serve as a label.
    if (index == 0 || index >= controls.size() || HasOwnText(controls[index].kind) ||
        (controls[index].styles & style::Hidden))
        return std::nullopt;
    if (controls[index - 1].kind != ControlKind::Label)
        return std::nullopt;
    return index - 1;
}

std::string_view AccessibleNameOf(std::span<const ControlTemplate> controls, std::size_t index,
                                  std::string_view windowTitle)
{
    const ControlTemplate& control = controls[index];
    if (!control.name.empty())
        return control.name;
    if (control.styles & style::NamedAsWindow)
        return windowTitle;
    if (const std::optional<std::size_t> label = LabelOf(controls, index))
        return controls[*label].text;
    return HasOwnText(control.kind) ? control.text : std::string_view();
}

} // namespace pelmor
