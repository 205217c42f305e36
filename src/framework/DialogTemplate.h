#pragma once
// A dialog template as data: the window and its controls, positions and
// sizes in dialog units, texts in code page 932. Both desktops build their
// windows from the same templates.

#include <cstdint>
#include <span>
#include <string_view>

namespace pelmor {

enum class ControlKind {
    PushButton,
    CheckBox,       // auto check box
    RadioButton,    // auto radio button
    GroupBox,
    Label,          // static text
    Icon,           // static icon; the text names nothing, the icon is the program's
    Edit,           // single line
    MultiLineEdit,  // Return inserts a line break
    DropDownCombo,  // editable combo box
    DropListCombo,  // combo box that only picks from its list
    ListView,       // report view: columns and rows
    DatePicker,
    TimePicker,
};

// The number of the program's icon among its resources: the picture of an
// Icon control and the icon of a window with dialogstyle::ProgramIcon.
constexpr int kProgramIconId = 128;

// Control styles, as bits.
namespace style {
constexpr std::uint32_t Hidden = 1u << 0;
constexpr std::uint32_t Disabled = 1u << 1;
constexpr std::uint32_t TabStop = 1u << 2;
constexpr std::uint32_t Group = 1u << 3;           // starts a group (radio buttons)
constexpr std::uint32_t DefaultButton = 1u << 4;
constexpr std::uint32_t Flat = 1u << 5;
constexpr std::uint32_t Sorted = 1u << 6;          // combo box keeps its items sorted
constexpr std::uint32_t Border = 1u << 7;
constexpr std::uint32_t SunkenEdge = 1u << 8;
constexpr std::uint32_t CenterVertically = 1u << 9;
constexpr std::uint32_t NoWordWrap = 1u << 10;
constexpr std::uint32_t NoPrefix = 1u << 11;       // "&" is shown, not a mnemonic
constexpr std::uint32_t AutoHScroll = 1u << 12;
constexpr std::uint32_t AutoVScroll = 1u << 13;
constexpr std::uint32_t HScrollBar = 1u << 14;
constexpr std::uint32_t VScrollBar = 1u << 15;
constexpr std::uint32_t RightAlign = 1u << 16;
constexpr std::uint32_t SingleSelection = 1u << 17; // list view
constexpr std::uint32_t NoSortHeader = 1u << 18;    // list view headers are not buttons
constexpr std::uint32_t ReadOnly = 1u << 19;        // an edit shows its text and lets it be copied
constexpr std::uint32_t NamedAsWindow = 1u << 20;   // a screen reader names it by its window's title
} // namespace style

// Dialog window styles, as bits.
namespace dialogstyle {
constexpr std::uint32_t MinimizeBox = 1u << 0;
constexpr std::uint32_t AppWindow = 1u << 1;      // has a taskbar button
constexpr std::uint32_t CenterOnOwner = 1u << 2;  // else placed at 0,0 of the owner's client area
constexpr std::uint32_t ProgramIcon = 1u << 3;    // the program's icon, from the window's creation on
} // namespace dialogstyle

constexpr int kNoControlId = -1;

// The two buttons every dialog knows, and the results of a modal run that
// they give.
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;

// A control's name for screen readers is, in this order: `name` when it
// has one; its window's title (style::NamedAsWindow); the text of its
// label, the static text right before it in the template (visible, or
// hidden where the window shows none), for the controls without a text of
// their own (edits, combo boxes, list views); else its own text. Windows
// itself names an edit or a combo box by the static text before it.
struct ControlTemplate {
    int id;
    ControlKind kind;
    std::string_view text;
    int x, y, cx, cy;
    std::uint32_t styles = 0;
    std::string_view name = {};
};

struct DialogTemplate {
    int id;
    std::string_view caption;
    int cx, cy;
    std::string_view fontName;
    int pointSize;
    std::uint32_t styles;
    std::span<const ControlTemplate> controls;
    // The Windows window styles of the dialog itself, exactly as the
    // executable's resource holds them (see win32:: below).
    std::uint32_t win32Style = 0;
    std::uint32_t win32ExStyle = 0;
};

// The Windows form of a template: the exact style values of its controls,
// made from their kind and style bits, and their window classes. The
// resource script and the Windows back end both take them from here. The
// names are ours: <windows.h> takes the WS_, BS_... names as macros.
namespace win32 {

constexpr std::uint32_t kPopup = 0x80000000;
constexpr std::uint32_t kChild = 0x40000000;
constexpr std::uint32_t kVisible = 0x10000000;
constexpr std::uint32_t kDisabled = 0x08000000;
constexpr std::uint32_t kCaption = 0x00C00000;
constexpr std::uint32_t kBorder = 0x00800000;
constexpr std::uint32_t kVScroll = 0x00200000;
constexpr std::uint32_t kHScroll = 0x00100000;
constexpr std::uint32_t kSysMenu = 0x00080000;
constexpr std::uint32_t kGroup = 0x00020000;
constexpr std::uint32_t kMinimizeBox = 0x00020000;
constexpr std::uint32_t kTabStop = 0x00010000;
constexpr std::uint32_t kDsModalFrame = 0x00000080;
constexpr std::uint32_t kDsSetFont = 0x00000040;
constexpr std::uint32_t kDsCenter = 0x00000800;
constexpr std::uint32_t kExAppWindow = 0x00040000;

// Control styles of the kinds' own: buttons, statics, edits, combo boxes,
// list views, date-time pickers.
constexpr std::uint32_t kBsDefPushButton = 0x1;
constexpr std::uint32_t kBsAutoCheckBox = 0x3;
constexpr std::uint32_t kBsGroupBox = 0x7;
constexpr std::uint32_t kBsAutoRadioButton = 0x9;
constexpr std::uint32_t kBsFlat = 0x8000;
constexpr std::uint32_t kSsIcon = 0x3;
constexpr std::uint32_t kSsLeftNoWordWrap = 0xC;
constexpr std::uint32_t kSsNoPrefix = 0x80;
constexpr std::uint32_t kSsCenterImage = 0x200;
constexpr std::uint32_t kSsSunken = 0x1000;
constexpr std::uint32_t kEsMultiLine = 0x4;
constexpr std::uint32_t kEsAutoVScroll = 0x40;
constexpr std::uint32_t kEsAutoHScroll = 0x80;
constexpr std::uint32_t kEsReadOnly = 0x800;
constexpr std::uint32_t kEsWantReturn = 0x1000;
constexpr std::uint32_t kCbsDropDown = 0x2;
constexpr std::uint32_t kCbsDropDownList = 0x3;
constexpr std::uint32_t kCbsAutoHScroll = 0x40;
constexpr std::uint32_t kCbsSort = 0x100;
constexpr std::uint32_t kLvsReport = 0x1;
constexpr std::uint32_t kLvsSingleSel = 0x4;
constexpr std::uint32_t kLvsNoSortHeader = 0x8000;
constexpr std::uint32_t kDtsTimeFormat = 0x9;
constexpr std::uint32_t kDtsRightAlign = 0x20;

// A dialog of the program: a pop-up with caption, window menu and modal
// frame, its font given by the template.
constexpr std::uint32_t kModalDialog = kPopup | kCaption | kSysMenu | kDsModalFrame | kDsSetFont;

// The window class of a control of `kind`.
constexpr std::string_view ClassName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::GroupBox:
        return "Button";
    case ControlKind::Label:
    case ControlKind::Icon:
        return "Static";
    case ControlKind::Edit:
    case ControlKind::MultiLineEdit:
        return "Edit";
    case ControlKind::DropDownCombo:
    case ControlKind::DropListCombo:
        return "ComboBox";
    case ControlKind::ListView:
        return "SysListView32";
    case ControlKind::DatePicker:
    case ControlKind::TimePicker:
        return "SysDateTimePick32";
    }
    return "Static";
}

// The exact window style of `control`, as the resource holds it. It keeps
// what the Windows controls would do by themselves (CBS_SORT, the default
// push button); a back end that does that itself leaves those bits out.
constexpr std::uint32_t Style(const ControlTemplate& control)
{
    const std::uint32_t s = control.styles;
    const auto when = [s](std::uint32_t bit, std::uint32_t value) { return (s & bit) ? value : 0u; };
    std::uint32_t out = kChild | ((s & style::Hidden) ? 0u : kVisible);
    out |= when(style::Disabled, kDisabled) | when(style::Group, kGroup) | when(style::TabStop, kTabStop);
    out |= when(style::Border, kBorder) | when(style::VScrollBar, kVScroll) | when(style::HScrollBar, kHScroll);
    switch (control.kind) {
    case ControlKind::PushButton:
        return out | when(style::DefaultButton, kBsDefPushButton) | when(style::Flat, kBsFlat);
    case ControlKind::CheckBox:
        return out | kBsAutoCheckBox;
    case ControlKind::RadioButton:
        return out | kBsAutoRadioButton;
    case ControlKind::GroupBox:
        return out | kBsGroupBox;
    case ControlKind::Label:
        return out | when(style::NoWordWrap, kSsLeftNoWordWrap) | when(style::NoPrefix, kSsNoPrefix) |
               when(style::CenterVertically, kSsCenterImage) | when(style::SunkenEdge, kSsSunken);
    case ControlKind::Icon:
        return out | kSsIcon;
    case ControlKind::MultiLineEdit:
        out |= kEsMultiLine | kEsWantReturn;
        [[fallthrough]];
    case ControlKind::Edit:
        return out | when(style::AutoHScroll, kEsAutoHScroll) | when(style::AutoVScroll, kEsAutoVScroll) |
               when(style::ReadOnly, kEsReadOnly);
    case ControlKind::DropDownCombo:
    case ControlKind::DropListCombo:
        return out | (control.kind == ControlKind::DropListCombo ? kCbsDropDownList : kCbsDropDown) |
               when(style::Sorted, kCbsSort) | when(style::AutoHScroll, kCbsAutoHScroll);
    case ControlKind::ListView:
        return out | kLvsReport | when(style::SingleSelection, kLvsSingleSel) |
               when(style::NoSortHeader, kLvsNoSortHeader);
    case ControlKind::DatePicker:
        return out | when(style::RightAlign, kDtsRightAlign);
    case ControlKind::TimePicker:
        return out | kDtsTimeFormat | when(style::RightAlign, kDtsRightAlign);
    }
    return out;
}

// No control of the program has an extended style of its own.
constexpr std::uint32_t ExStyle(const ControlTemplate&)
{
    return 0;
}

} // namespace win32

} // namespace pelmor
