#pragma once
// The dialog class the program's windows derive from: a window built from
// a template its caller gives, controls addressed by id, handlers bound to
// control events, data exchange, timers and the modal run.

#include "framework/ComboBoxItems.h"
#include "framework/DialogBackend.h"
#include "framework/DialogTemplate.h"

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace pelmor {

class CDataExchange;

class CDialog : private DialogEvents {
public:
    using Handler = std::function<void()>;

    // `dialogTemplate` outlives the dialog (the program's templates are
    // static data). `owner` is the dialog that opens this one; null for the
    // main window.
    CDialog(const DialogTemplate& dialogTemplate, CDialog* owner);
    ~CDialog() override;
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    // Creates the window, initialises it, runs it until EndDialog and
    // destroys it. Returns the value given to EndDialog.
    int DoModal();
    void EndDialog(int result);

    // The steps of DoModal around the modal run, for tests that drive a
    // window without running it: Create builds the window hidden, runs
    // OnInitDialog, puts the focus and then shows it, complete, once
    // (unless OnInitDialog ended it);
    // Destroy runs the destroy handling and closes it.
    void Create();
    void Destroy();
    bool IsOpen() const { return backend_ != nullptr; }
    bool HasEnded() const { return ended_; }
    int Result() const { return result_; }
    int TemplateId() const { return template_.id; }

    // Both directions of the data exchange: controls into members (true)
    // or members into controls. False when a check failed.
    bool UpdateData(bool saveAndValidate);

    // Controls. Valid while the dialog is open.
    std::string GetText(int id) const;
    void SetText(int id, std::string_view text);
    bool GetCheck(int id) const;
    void SetCheck(int id, bool checked);
    void EnableControl(int id, bool enabled);
    bool IsControlEnabled(int id) const;
    bool IsControlVisible(int id) const;
    void SetFocus(int id);
    int FocusedControl() const;
    void SetWindowTitle(std::string_view title);
    std::string GetWindowTitle() const;

    // Combo boxes, with the behaviour of the Windows combo box: a sorted box
    // keeps its items in an order that ignores letter case.
    void ComboResetContent(int id);
    int ComboAddString(int id, std::string_view text);     // the item's index
    // Empties the box and adds `texts` as ComboAddString adds each, in one
    // step; true when the box holds them in the order given.
    bool ComboFill(int id, std::span<const std::string_view> texts);
    int ComboCount(int id) const;
    std::string ComboItemText(int id, int index) const;
    int ComboFindStringExact(int id, std::string_view text) const;  // ignoring case; -1: none
    int ComboSelectString(int id, std::string_view prefix);          // first item beginning so; -1: none
    int ComboGetCurSel(int id) const;
    void ComboSetCurSel(int id, int index);

    // Report list views.
    void ListInsertColumn(int id, std::string_view header, int widthPixels, ColumnAlign align);
    void ListDeleteAllItems(int id);
    void ListInsertItem(int id, int row, std::string_view text);
    void ListSetItemText(int id, int row, int column, std::string_view text);
    int ListItemCount(int id) const;
    std::string ListItemText(int id, int row, int column) const;
    int ListSelectedItem(int id) const;
    void ListSelectItem(int id, int row);

    std::int64_t GetTime(int id) const;
    void SetTime(int id, std::int64_t seconds);

    void SetTimer(int timerId, int milliseconds);
    void KillTimer(int timerId);

    // The program's warning box with `text`.
    void MessageBoxWarning(std::string_view text);

    // The window itself.
    Rect GetWindowRect() const;
    Rect GetNormalRect() const;
    // Places the window's outer frame at x, y; the size stays the
    // template's. Called in OnInitDialog, it sets where the window opens.
    void MoveWindow(std::int32_t x, std::int32_t y);
    void AppendSystemMenuSeparator();
    void AppendSystemMenuItem(unsigned command, std::string_view text);
    void MakeLink(int id);

    // The back end of the open window; for tests that act as a person.
    DialogBackend& Backend() const { return *backend_; }

    // Test seams. A message recorder takes the warning boxes' texts instead
    // of showing them; a modal hook runs once a dialog is initialised and
    // before its modal run, and may end it (EndDialog) or drive it.
    static void SetMessageRecorder(std::function<void(std::string_view)> recorder);
    static void SetModalHook(std::function<void(CDialog&)> hook);

    // The desktop's session ends (a log-off, a shutdown, a signal to stop):
    // every open dialog, the innermost first, gets its cancel command, as
    // its キャンセル or its close box gives it, so that a dialog left open
    // keeps nothing, and the main window closes as its close command closes
    // it. Each one's destroy handling (the main window's saving of its
    // settings) runs before this returns, since the process may be ended
    // right after; the modal runs return as their event loops unwind.
    // Called by the back end from the event loop.
    static void EndSession();

protected:
    // Message map: bind a handler to an event of a control.
    void OnClicked(int id, Handler handler);
    void OnDoubleClicked(int id, Handler handler);
    void OnKillFocus(int id, Handler handler);
    // A one-line edit's text changed (typed, pasted or set).
    void OnChanged(int id, Handler handler);
    // A list view's selected row changed, to another row or to none.
    void OnSelectionChanged(int id, Handler handler);

    // Overridable steps, with the framework's behaviour as default.
    virtual void DoDataExchange(CDataExchange& dx);
    // Default: the writing direction of the data exchange. True puts the
    // focus on the first control that takes it.
    virtual bool OnInitDialog();
    // True consumes the key before the dialog manager sees it.
    virtual bool PreTranslateKey(Key key);
    virtual void OnOK();      // default: UpdateData(true), then EndDialog(kIdOk)
    virtual void OnCancel();  // default: EndDialog(kIdCancel)
    virtual void OnTimer(int timerId);
    virtual void OnSysCommand(unsigned command);  // default: the platform's handling
    virtual void OnDestroy();

private:
    friend class CDataExchange;

    // DialogEvents
    void ControlEventHappened(int controlId, ControlEvent event) override;
    bool KeyPressed(Key key) override;
    void TimerFired(int timerId) override;
    void SystemCommandChosen(unsigned command) override;
    void CloseRequested() override;

    void Command(int id);
    void Bind(int id, ControlEvent event, Handler handler);
    const ControlTemplate* FindControl(int id) const;
    ComboBoxItems* ComboItems(int id);  // null for an id that is no combo box
    const ComboBoxItems* ComboItems(int id) const;
    void PlaceUnmoved();
    int FirstTabStop() const;
    int DefaultButton() const;

    const DialogTemplate& template_;
    CDialog* owner_;
    std::unique_ptr<DialogBackend> backend_;
    std::map<std::pair<int, ControlEvent>, Handler> handlers_;
    std::map<int, ComboBoxItems> comboItems_;
    std::map<int, int> listSelections_;  // the selected row last told to OnSelectionChanged
    bool moved_ = false;           // MoveWindow placed the window of this opening
    bool ended_ = false;
    bool destroyHandled_ = false;  // OnDestroy has run for this opening
    int result_ = 0;
};

} // namespace pelmor
