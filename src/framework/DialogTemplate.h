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
} // namespace style

// Dialog window styles, as bits.
namespace dialogstyle {
constexpr std::uint32_t MinimizeBox = 1u << 0;
constexpr std::uint32_t AppWindow = 1u << 1;      // has a taskbar button
constexpr std::uint32_t CenterOnOwner = 1u << 2;  // else placed at 0,0 of the owner's client area
} // namespace dialogstyle

constexpr int kNoControlId = -1;

// The two buttons every dialog knows, and the results of a modal run that
// they give.
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;

struct ControlTemplate {
    int id;
    ControlKind kind;
    std::string_view text;
    int x, y, cx, cy;
    std::uint32_t styles = 0;
};

struct DialogTemplate {
    int id;
    std::string_view caption;
    int cx, cy;
    std::string_view fontName;
    int pointSize;
    std::uint32_t styles;
    std::span<const ControlTemplate> controls;
};

} // namespace pelmor
