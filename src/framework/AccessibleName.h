#pragma once
// What a screen reader calls each control of a template (see
// ControlTemplate): both back ends name their controls from here.

#include "framework/DialogTemplate.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace pelmor {

// The index of the label of control `index`: the static text right before
// it in `controls`, for a control without a text of its own (an edit, a
// combo box, a list view, a date or time picker). None for other controls,
// for a hidden one (the window never shows it, so nothing should point a
// screen reader at it), or when the control before is no static text.
std::optional<std::size_t> LabelOf(std::span<const ControlTemplate> controls, std::size_t index);

// The name of control `index` for screen readers, its window's title being
// `windowTitle`: its own name, the title (style::NamedAsWindow), its
// label's text, or its own text. Empty for a control none of these names.
std::string_view AccessibleNameOf(std::span<const ControlTemplate> controls, std::size_t index,
                                  std::string_view windowTitle);

} // namespace pelmor
