#pragma once
// The dialog back end on real Windows controls: one object per open
// dialog, a window made by the dialog manager from an in-memory template.
// Its members are defined along the same seams as the Qt back end's:
//   Win32DialogWindow.cpp    the window: its template, placement, the
//                            window menu, the modal run, timers, the
//                            warning box
//   Win32DialogControls.cpp  the controls: their texts, states, items,
//                            rows and times
//   Win32DialogManager.cpp   the dialog procedure and the message loop's
//                            key path (Enter and Escape before
//                            IsDialogMessage)
//   Win32AccessibleNames.cpp names for screen readers that Windows does
//                            not find itself, given while one runs
//   Win32Dpi.cpp             the display scale: what is given in pixels,
//                            at the window's scale and again when it
//                            changes
// and, apart, in a library only the tests link:
//   Win32TestDriver.cpp      what a person does (DialogTestDriver.h)

#include "framework/DialogBackend.h"
#include "platform/win32/WideText.h"

#include <windows.h>

#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pelmor {

class AccessibleAnnotations;

// The controls' wide text converts by platform/win32/WideText.h: each
// character that code page 932 cannot hold becomes one "?".

// A window's or a control's text (Win32DialogControls.cpp).
std::wstring WindowText(HWND window);

// One message of the UI thread's queue through the dialogs' key path, then
// IsDialogMessage, then the usual translation and dispatch.
void DispatchUiMessage(MSG& msg);

// The session's end as the framework handles it (SetSessionEndHandler).
void RunSessionEnd();

class Win32DialogBackend final : public DialogBackend {
public:
    Win32DialogBackend(const DialogTemplate& dialog, DialogEvents& events, Win32DialogBackend* owner);
    ~Win32DialogBackend() override;

    // The window (Win32DialogWindow.cpp).
    void SetTitle(std::string_view title) override;
    std::string Title() const override;
    Rect WindowRect() const override;
    Rect NormalRect() const override;
    Rect ClientRect() const override;
    void Move(std::int32_t x, std::int32_t y) override;
    void AppendSystemMenuSeparator() override;
    void AppendSystemMenuItem(unsigned command, std::string_view text) override;
    void DefaultSystemCommand(unsigned command) override;
    void Show() override;
    int RunModal() override;
    void EndModal(int result) override;
    void SetTimer(int timerId, int milliseconds) override;
    void KillTimer(int timerId) override;
    void ShowWarning(std::string_view text) override;

    // The controls (Win32DialogControls.cpp).
    std::string Text(int id) const override;
    void SetText(int id, std::string_view text) override;
    bool Checked(int id) const override;
    void SetChecked(int id, bool checked) override;
    bool Enabled(int id) const override;
    void Enable(int id, bool enabled) override;
    bool Visible(int id) const override;
    void SetFocus(int id) override;
    int FocusedControl() const override;
    void ComboSetItems(int id, const std::vector<std::string>& items) override;
    void ComboInsert(int id, int index, std::string_view text) override;
    void ComboSetCurrent(int id, int index) override;
    int ComboCurrent(int id) const override;
    void ListAddColumn(int id, std::string_view header, int widthPixels, ColumnAlign align) override;
    void ListClear(int id) override;
    void ListInsertRow(int id, int row, std::string_view text) override;
    void ListSetCell(int id, int row, int column, std::string_view text) override;
    int ListRowCount(int id) const override;
    std::string ListCell(int id, int row, int column) const override;
    int ListSelectedRow(int id) const override;
    void ListSelectRow(int id, int row) override;
    std::int64_t Time(int id) const override;
    void SetTime(int id, std::int64_t seconds) override;
    void MakeLink(int id) override;

    HWND Window() const { return hwnd_; }

    // The dialog that `window` is or belongs to, or null.
    static Win32DialogBackend* Of(HWND window);
    // The key path of the message loop: Enter and Escape go to the dialog
    // first; true when it consumed the key.
    bool PreTranslate(const MSG& msg);

private:
    // Acts as a person through the controls' messages, for tests
    // (Win32TestDriver.cpp).
    friend class Win32TestDriver;

    // The back end's own messages, posted to the window (WM_APP + 1 is the
    // posted tasks' message of Win32GuiApplication.cpp). At a list view's
    // first change: its redraw comes back on when the event loop next runs.
    // At a change of a list view's selection (wParam: its id): the one
    // report of SelectionMoved.
    static constexpr UINT kResumeListRedraw = WM_APP + 2;
    static constexpr UINT kSelectionMoved = WM_APP + 3;
    // Once the dialog manager has rescaled the window for a new display
    // scale (wParam: its dots per inch): what is ours follows.
    static constexpr UINT kDpiChanged = WM_APP + 4;

    static std::map<HWND, Win32DialogBackend*>& OpenDialogs();  // the UI thread's, by window
    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // Gives a window of dialogstyle::ProgramIcon its icons as it is created.
    static LRESULT CALLBACK CreationHook(int code, WPARAM wParam, LPARAM lParam);
    // The dialog manager (Win32DialogManager.cpp).
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool PaintMinimized();

    // The controls: each one's kind, and its window once it exists.
    struct ControlEntry {
        int id;
        ControlKind kind;
        HWND window;
    };
    void KeepControlHandles();  // once the window's controls exist
    const ControlEntry* Find(int id) const;
    HWND Control(int id) const;
    ControlKind KindOf(int id) const;
    bool IsKind(int id, std::initializer_list<ControlKind> kinds) const;
    int IdOf(HWND window) const;  // the control that `window` is or is part of
    int ListColumnCount(int id) const;
    void SetUpControls(const DialogTemplate& dialog);
    // A list view being filled does not redraw after each row.
    void HoldListRedraw(int id);
    void ResumeListRedraw() const;
    // Names the controls for screen readers, directly, once one runs
    // (Win32AccessibleNames.cpp).
    void AnnotateForScreenReader();
    // The display scale (Win32Dpi.cpp): the program's icon in the window's
    // title and in the template's icon controls at the window's scale, and
    // what is given in pixels made anew at a new scale.
    void LoadWindowIcons();
    void LoadControlIcons();
    void RescaleForDpi(UINT dpi);

    DialogEvents& events_;
    HWND hwnd_ = nullptr;
    HWND owner_ = nullptr;
    std::vector<ControlEntry> controls_;  // in the order of their ids
    mutable std::set<int> listsHeld_;    // list views whose redraw is off
    std::map<int, int> listColumns_;     // each list view's columns
    std::set<int> links_;
    std::map<int, int> timerPeriods_;  // the running timers, by id
    std::set<int> selectionPending_;  // lists whose selection report is posted
    std::span<const ControlTemplate> templateControls_;  // the template's, which outlives the window
    std::unique_ptr<AccessibleAnnotations> annotations_;  // while a screen reader runs
    HFONT linkFont_ = nullptr;
    HICON icon_ = nullptr;
    HICON smallIcon_ = nullptr;
    HICON controlIcon_ = nullptr;   // the icon controls' picture
    UINT dpi_ = 96;                 // the window's dots per inch
    HWND lastFocus_ = nullptr;      // the focus to give back on activation
    WPARAM sysCommandWParam_ = 0;   // the WM_SYSCOMMAND being reported
    LPARAM sysCommandLParam_ = 0;
    bool running_ = false;
    bool warningOpen_ = false;      // the warning box is shown over the window
    int result_ = 0;
};

} // namespace pelmor
