#pragma once
// What a desktop's window toolkit provides for one dialog: primitives only.
// Behaviour that must be the same on every desktop (sorted combo boxes,
// Enter and Escape, data exchange) lives in CDialog, above this line.

#include "framework/DialogTemplate.h"
#include "framework/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace pelmor {

enum class ControlEvent { Clicked, DoubleClicked, KillFocus };

enum class Key { Enter, Escape };

enum class ColumnAlign { Left, Center };

struct ListColumn {
    std::string header;
    int widthPixels = 0;
    ColumnAlign align = ColumnAlign::Left;
    friend bool operator==(const ListColumn&, const ListColumn&) = default;
};

// How a back end reports what happens in its window. Implemented by CDialog.
class DialogEvents {
public:
    virtual ~DialogEvents() = default;
    virtual void ControlEventHappened(int controlId, ControlEvent event) = 0;
    // A key pressed in the window or any of its controls, before the
    // control sees it; true consumes it.
    virtual bool KeyPressed(Key key) = 0;
    virtual void TimerFired(int timerId) = 0;
    virtual void SystemCommandChosen(unsigned command) = 0;
    // The close button of the caption, or the desktop's close shortcut.
    virtual void CloseRequested() = 0;
};

// The platform's own system commands that the menu offers.
constexpr unsigned kScMinimize = 0xF020;
constexpr unsigned kScClose = 0xF060;
constexpr unsigned kScRestore = 0xF120;

class DialogBackend {
public:
    virtual ~DialogBackend() = default;

    // The window.
    virtual void SetTitle(std::string_view title) = 0;
    virtual std::string Title() const = 0;
    virtual Rect WindowRect() const = 0;          // the outer frame
    virtual Rect NormalRect() const = 0;          // the restored frame, also while minimised
    virtual void MoveAndShow(std::int32_t x, std::int32_t y, std::int32_t cx, std::int32_t cy) = 0;
    virtual void SetWindowIcon() = 0;             // the program's icon
    virtual void AppendSystemMenuSeparator() = 0;
    virtual void AppendSystemMenuItem(unsigned command, std::string_view text) = 0;
    virtual void DefaultSystemCommand(unsigned command) = 0;

    virtual void Show() = 0;
    // The modal run: the owner takes no input meanwhile. RunModal returns
    // the value passed to EndModal.
    virtual int RunModal() = 0;
    virtual void EndModal(int result) = 0;

    virtual void SetTimer(int timerId, int milliseconds) = 0;
    virtual void KillTimer(int timerId) = 0;

    // The program's warning box: the program's name as caption, the
    // warning icon, one OK button.
    virtual void ShowWarning(std::string_view text) = 0;

    // Controls, by id. Texts are code page 932.
    virtual std::string Text(int id) const = 0;
    virtual void SetText(int id, std::string_view text) = 0;
    virtual bool Checked(int id) const = 0;
    virtual void SetChecked(int id, bool checked) = 0;
    virtual bool Enabled(int id) const = 0;
    virtual void Enable(int id, bool enabled) = 0;
    virtual bool Visible(int id) const = 0;
    virtual void SetFocus(int id) = 0;
    virtual int FocusedControl() const = 0;       // kNoControlId when none of ours

    // Combo box items; CDialog decides their order.
    virtual void ComboClear(int id) = 0;          // items, selection and edit text
    virtual void ComboInsert(int id, int index, std::string_view text) = 0;
    virtual void ComboSetCurrent(int id, int index) = 0;   // -1: none
    virtual int ComboCurrent(int id) const = 0;

    // Report list views.
    virtual void ListAddColumn(int id, std::string_view header, int widthPixels, ColumnAlign align) = 0;
    virtual int ListColumnCount(int id) const = 0;
    virtual ListColumn ListColumnAt(int id, int column) const = 0;
    virtual void ListClear(int id) = 0;
    virtual void ListInsertRow(int id, int row, std::string_view text) = 0;
    virtual void ListSetCell(int id, int row, int column, std::string_view text) = 0;
    virtual int ListRowCount(int id) const = 0;
    virtual std::string ListCell(int id, int row, int column) const = 0;
    virtual int ListSelectedRow(int id) const = 0;         // -1: none
    virtual void ListSelectRow(int id, int row) = 0;       // -1: none

    // Date and time pickers: seconds since 1970.
    virtual std::int64_t Time(int id) const = 0;
    virtual void SetTime(int id, std::int64_t seconds) = 0;

    // A label shown blue and underlined that reports a click.
    virtual void MakeLink(int id) = 0;

    // What a person does, for tests: a click (the control takes the focus
    // first where it would, then acts), a double click on a list row (-1:
    // below the rows), the focus moved, a key pressed.
    virtual void UserClick(int id) = 0;
    virtual void UserDoubleClickRow(int id, int row) = 0;
    virtual void UserFocus(int id) = 0;
    virtual void UserKey(Key key) = 0;
};

// Builds the window of `dialog` with its controls, hidden. `owner` is the
// back end of the owning dialog, or null.
std::unique_ptr<DialogBackend> CreateDialogBackend(const DialogTemplate& dialog, DialogEvents& events,
                                                   DialogBackend* owner);

// The bounding rectangle of all screens.
Rect VirtualScreenRect();

} // namespace pelmor
