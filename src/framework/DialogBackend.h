#pragma once
// What a desktop's window toolkit provides for one dialog: primitives only.
//
// The portable CDialog, above this line, already does what the Windows
// dialog manager and the Windows controls do on their own, so a back end
// does none of it a second time:
//
// - Combo box order and search. CDialog keeps each box's items (the
//   Windows order of a sorted box, letter case folded) and finds an item by
//   its text or a prefix. A back end inserts an item at the index it is
//   given, or takes all of a box's items in that order; it creates its
//   boxes unsorted whatever the template says (the platform's own sort
//   compares differently; on Windows: no CBS_SORT), and never searches,
//   sorts, completes or adds what is typed by itself.
// - Enter and Escape. A back end reports them (KeyPressed) before the
//   focused control and before the platform's dialog manager sees them (on
//   Windows: in the message loop, before IsDialogMessage), and passes a key
//   on to the focused control, as an ordinary key, only when CDialog does
//   not consume it. It never presses a default button or sends a cancel
//   command of its own; its push buttons are never the platform's default
//   buttons.
// - Closing. The caption's close button, the desktop's close shortcut and
//   the window menu's Close each report one CloseRequested, never also a
//   click of kIdCancel (on Windows: WM_CLOSE is reported and not passed
//   on, so DefDlgProc sends no IDCANCEL); the back end neither closes nor
//   hides the window then. CDialog makes it the cancel command, which the
//   dialog may refuse.
// - The first focus. When OnInitDialog asks for it, CDialog puts the focus
//   on the first tab stop that is visible and enabled; a back end does not
//   place the initial focus itself (on Windows: WM_INITDIALOG returns
//   FALSE).
// - Showing. A back end builds the window hidden and never shows it by
//   itself, not on creation and not on Move. CDialog calls Show once,
//   after OnInitDialog returned, so every dialog appears complete.
// - Data exchange, the default button (the last one in the template), the
//   OK and cancel commands, and the warning-box recorder of tests.
//
// Texts are code page 932 on both sides of this line; a back end converts
// at its widgets.

#include "framework/DialogTemplate.h"
#include "framework/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pelmor {

// Clicked: a push button, check box or radio button pressed by the user
// (mouse or space bar; never for the program's SetChecked), or a link label
// clicked. DoubleClicked: a list view double-clicked, on a row or below
// them. KillFocus: a combo box lost the keyboard focus; no other kind of
// control reports it, and a box whose edit field or open list takes the
// focus has not lost it. A loss is reported before the click that took the
// focus. Changed: a one-line edit's text changed, typed or set by the
// program (as Windows' EN_CHANGE), at once. SelectionMoved: a list view's
// selection may have changed (a click, a key, the program's rows or
// selection), reported from the event loop once the change is done, at
// most once for the changes made together; CDialog tells whether the
// selected row really changed.
enum class ControlEvent { Clicked, DoubleClicked, KillFocus, Changed, SelectionMoved };

// Return and the keypad's Enter are both Enter.
enum class Key { Enter, Escape };

enum class ColumnAlign { Left, Center };

struct ListColumn {
    std::string header;
    int widthPixels = 0;
    ColumnAlign align = ColumnAlign::Left;
    friend bool operator==(const ListColumn&, const ListColumn&) = default;
};

// How a back end reports what happens in its window, from its event loop
// (also during a modal run of this dialog, of a dialog it owns, and of a
// warning box). Implemented by CDialog. After its back end is destroyed a
// dialog gets no reports.
class DialogEvents {
public:
    virtual ~DialogEvents() = default;
    virtual void ControlEventHappened(int controlId, ControlEvent event) = 0;
    // A key pressed in the window or any of its controls, before the
    // control or the platform's dialog manager sees it; true consumes it.
    virtual bool KeyPressed(Key key) = 0;
    virtual void TimerFired(int timerId) = 0;
    // An entry of the window menu: the window's own ones (kScMinimize,
    // kScClose) and those appended.
    virtual void SystemCommandChosen(unsigned command) = 0;
    // The caption's close button, the desktop's close shortcut, or
    // DefaultSystemCommand(kScClose): reported once per request.
    virtual void CloseRequested() = 0;
};

// The platform's own system commands that the menu offers.
constexpr unsigned kScMinimize = 0xF020;
constexpr unsigned kScClose = 0xF060;
constexpr unsigned kScRestore = 0xF120;

class DialogBackend {
public:
    // Destroys the window and its controls, silently.
    virtual ~DialogBackend() = default;

    // The window. Rectangles are the outer frame in screen pixels.
    virtual void SetTitle(std::string_view title) = 0;
    virtual std::string Title() const = 0;
    virtual Rect WindowRect() const = 0;
    virtual Rect NormalRect() const = 0;          // the restored frame, also while minimised
    virtual Rect ClientRect() const = 0;          // the client area, in screen pixels
    // Puts the frame's top left at x, y; the size stays the template's.
    // Neither shows, raises nor activates the window.
    virtual void Move(std::int32_t x, std::int32_t y) = 0;
    // The window menu: the window's own entries (minimise, close) first,
    // then these, in the order appended.
    virtual void AppendSystemMenuSeparator() = 0;
    virtual void AppendSystemMenuItem(unsigned command, std::string_view text) = 0;
    // The platform's handling of a window-menu command: minimise, restore,
    // and for kScClose one CloseRequested. Others do nothing.
    virtual void DefaultSystemCommand(unsigned command) = 0;

    // Shows and activates the window, raised, where it was moved (CDialog
    // places it first). Called once, after the dialog is initialised.
    virtual void Show() = 0;
    // The modal run: the owner takes no input meanwhile. RunModal returns
    // the value passed to EndModal; EndModal outside a run only hides the
    // window. A warning box open over the window ends first, as its OK.
    virtual int RunModal() = 0;
    virtual void EndModal(int result) = 0;

    // Starts or restarts timer `timerId` with its period; KillTimer stops
    // it (an unknown id is no fault).
    virtual void SetTimer(int timerId, int milliseconds) = 0;
    virtual void KillTimer(int timerId) = 0;

    // The program's warning box, modal to this window: the program's name
    // as caption, the warning icon, one OK button, the text as plain text.
    virtual void ShowWarning(std::string_view text) = 0;

    // Controls, by id; an id the window does not have reads as empty,
    // unticked, disabled and hidden, and writing to it does nothing.
    //
    // Text: an edit's text (a multi-line edit's line breaks are CR LF both
    // ways), a combo box's edit field or selected item, a label's or a
    // button's caption. SetText on a drop-list combo box does nothing.
    virtual std::string Text(int id) const = 0;
    virtual void SetText(int id, std::string_view text) = 0;
    // Check boxes and radio buttons. SetChecked changes that button only,
    // whatever the others of its group show, and reports no click.
    virtual bool Checked(int id) const = 0;
    virtual void SetChecked(int id, bool checked) = 0;
    virtual bool Enabled(int id) const = 0;
    virtual void Enable(int id, bool enabled) = 0;
    // The control's own visibility (hidden in the template or not), also
    // before the window is shown: not whether it is on the screen (on
    // Windows: the WS_VISIBLE style, not IsWindowVisible).
    virtual bool Visible(int id) const = 0;
    // Moves the keyboard focus; while the window is not active, the control
    // that gets it when the window becomes active.
    virtual void SetFocus(int id) = 0;
    // The control with the keyboard focus, or, while the window is not
    // active, the one that gets it on activation; kNoControlId when none of
    // ours.
    virtual int FocusedControl() const = 0;

    // Combo box items; CDialog decides their order (see above).
    // The box holds `items`, in their order, with nothing selected and an
    // empty edit text.
    virtual void ComboSetItems(int id, const std::vector<std::string>& items) = 0;
    // Inserts at `index` exactly; selects nothing and keeps the edit text.
    virtual void ComboInsert(int id, int index, std::string_view text) = 0;
    virtual void ComboSetCurrent(int id, int index) = 0;   // -1: none
    virtual int ComboCurrent(int id) const = 0;

    // Report list views: whole rows selected, one at a time, not editable.
    virtual void ListAddColumn(int id, std::string_view header, int widthPixels, ColumnAlign align) = 0;
    virtual void ListClear(int id) = 0;
    // A new row at `row` with `text` in its first column.
    virtual void ListInsertRow(int id, int row, std::string_view text) = 0;
    // A cell out of range is left alone.
    virtual void ListSetCell(int id, int row, int column, std::string_view text) = 0;
    virtual int ListRowCount(int id) const = 0;
    virtual std::string ListCell(int id, int row, int column) const = 0;
    virtual int ListSelectedRow(int id) const = 0;         // -1: none
    virtual void ListSelectRow(int id, int row) = 0;       // -1: none

    // Date and time pickers: seconds since 1970, shown in local time.
    virtual std::int64_t Time(int id) const = 0;
    virtual void SetTime(int id, std::int64_t seconds) = 0;

    // A label shown blue and underlined that reports a click.
    virtual void MakeLink(int id) = 0;
};

// Builds the window of `dialog` with its controls, hidden. `owner` is the
// back end of the owning dialog, or null.
std::unique_ptr<DialogBackend> CreateDialogBackend(const DialogTemplate& dialog, DialogEvents& events,
                                                   DialogBackend* owner);

// The bounding rectangle of all screens.
Rect VirtualScreenRect();
// The main screen's work area: the screen less the desktop's panels.
Rect WorkAreaRect();

} // namespace pelmor
