/*
 * Builds a window from a template, runs it modally and turns the back end's events into calls of
 * bound handlers or overridable steps. DoModal passes through Create, the optional hook, the back
 * end's modal run and Destroy; the control methods need the back end, so they are for use between
 * Create and Destroy. Combo box items are kept here too, and the index found here decides where an
 * added item goes in the back end. Open dialogs share one list, which EndSession works through
 * from the innermost outwards.
 */
#include "framework/CDialog.h"

#include "framework/DataExchange.h"
#include "framework/GuiApplication.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace pelmor {
namespace {

std::function<void(std::string_view)>& MessageRecorder()
{
    static std::function<void(std::string_view)> recorder;
    return recorder;
}

std::function<void(CDialog&)>& ModalHook()
{
    static std::function<void(CDialog&)> hook;
    return hook;
}

// The dialogs whose windows exist, in the order they were opened: the
// last one is the innermost of the nested modal runs.
std::vector<CDialog*>& OpenDialogs()
{
    static std::vector<CDialog*> dialogs;
    return dialogs;
}

void Forget(CDialog* dialog)
{
    std::vector<CDialog*>& open = OpenDialogs();
    open.erase(std::remove(open.begin(), open.end(), dialog), open.end());
}

} // namespace

CDialog::CDialog(const DialogTemplate& dialogTemplate, CDialog* owner) : template_(dialogTemplate), owner_(owner) {}

CDialog::~CDialog()
{
    // Keeps EndSession from meeting a deleted dialog. An override of OnDestroy cannot run from
    // here, because the derived part is already gone; Destroy has to come first for that.
    Forget(this);
}

void CDialog::SetMessageRecorder(std::function<void(std::string_view)> recorder)
{
    MessageRecorder() = std::move(recorder);
}

void CDialog::SetModalHook(std::function<void(CDialog&)> hook)
{
    ModalHook() = std::move(hook);
}

void CDialog::EndSession()
{
    for (;;) {
        // The search starts afresh each round, since the cancel command and OnDestroy can run code
        // that opens or closes dialogs and so changes the list. Each round marks one dialog as
        // handled, which is what brings the loop to its end.
        const std::vector<CDialog*>& open = OpenDialogs();
        const auto innermost =
            std::find_if(open.rbegin(), open.rend(), [](const CDialog* dialog) { return !dialog->destroyHandled_; });
        if (innermost == open.rend())
            return;
        CDialog& dialog = **innermost;
        if (!dialog.ended_)
            dialog.Command(kIdCancel);
        // A cancel command that the dialog refused would keep its modal run,
        // and every one below it, going.
        if (!dialog.ended_)
            dialog.EndDialog(kIdCancel);
        // Set only after EndDialog, which ignores calls once this is true. Destroy finds it set
        // later and does not run OnDestroy a second time.
        dialog.destroyHandled_ = true;
        dialog.OnDestroy();
    }
}

int CDialog::DoModal()
{
    Create();
    if (ModalHook())
        ModalHook()(*this);
    // OnInitDialog or the hook may already have ended the dialog; the modal run is then skipped
    // and the value given to EndDialog stands.
    if (!ended_)
        result_ = backend_->RunModal();
    Destroy();
    return result_;
}

void CDialog::Create()
{
    ended_ = false;
    moved_ = false;
    destroyHandled_ = false;
    result_ = 0;
    comboItems_.clear();
    listSelections_.clear();
    for (const ControlTemplate& control : template_.controls)
        if (control.kind == ControlKind::DropDownCombo || control.kind == ControlKind::DropListCombo)
            comboItems_.emplace(control.id, ComboBoxItems((control.styles & style::Sorted) != 0));
    backend_ = CreateDialogBackend(template_, *this, owner_ && owner_->backend_ ? owner_->backend_.get() : nullptr);
    // Listed before OnInitDialog runs: a dialog opened from there comes later in the list and so
    // counts as further in, and a session that ends meanwhile reaches this one too.
    OpenDialogs().push_back(this);
    SetSessionEndHandler(&CDialog::EndSession);
    // As the Windows dialog manager does: the window appears only once it
    // is initialised, so it never shows empty lists or its first place;
    // a dialog that ended while it was initialised never appears.
    if (OnInitDialog()) {
        // Asked after OnInitDialog, which may have hidden or disabled controls. An override that
        // sets the focus itself has to return false, or this moves it to the first tab stop.
        const int first = FirstTabStop();
        if (first != kNoControlId)
            backend_->SetFocus(first);
    }
    if (!ended_) {
        if (!moved_)
            PlaceUnmoved();
        backend_->Show();
    }
}

// Where the Windows dialog manager opens a window that was not moved: at
// the top left of its owner's client area, or centred on it with
// dialogstyle::CenterOnOwner; without an owner, on the work area in the
// same way. Centred by the outer frame.
void CDialog::PlaceUnmoved()
{
    const Rect area = owner_ && owner_->backend_ ? owner_->backend_->ClientRect() : WorkAreaRect();
    std::int32_t x = area.left;
    std::int32_t y = area.top;
    // With an area from 100, 50 to 900, 650 and a frame of 300 by 200, x is 100 + 500 / 2 = 350
    // and y is 50 + 400 / 2 = 250. A frame 100 wider than the area gives -50 and starts left of
    // it.
    if (template_.styles & dialogstyle::CenterOnOwner) {
        const Rect frame = backend_->WindowRect();
        x += (area.Width() - frame.Width()) / 2;
        y += (area.Height() - frame.Height()) / 2;
    }
    backend_->Move(x, y);
}

void CDialog::Destroy()
{
    if (!backend_)
        return;
    // OnDestroy runs while the back end still exists, so an override can read the controls and the
    // window's place one last time. The flag is set first, so an EndDialog called from there is
    // ignored.
    if (!destroyHandled_) {
        destroyHandled_ = true;
        OnDestroy();
    }
    Forget(this);
    backend_.reset();
    comboItems_.clear();
}

void CDialog::EndDialog(int result)
{
    // Once the session's end has cancelled a dialog and run its destroy
    // handling, a handler still running below cannot turn it into an OK.
    if (destroyHandled_)
        return;
    // The result is stored here as well as after the modal run, so that a dialog ended before that
    // run, or driven without it, still has its value.
    ended_ = true;
    result_ = result;
    if (backend_)
        backend_->EndModal(result);
}

bool CDialog::UpdateData(bool saveAndValidate)
{
    // A step that throws DataExchangeFailed ends the exchange there: the steps after it do not
    // run, and nothing here restores members that were already written.
    CDataExchange dx(*this, saveAndValidate);
    try {
        DoDataExchange(dx);
    } catch (const DataExchangeFailed&) {
        return false;
    }
    return true;
}

void CDialog::DoDataExchange(CDataExchange&) {}

bool CDialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

bool CDialog::PreTranslateKey(Key)
{
    return false;
}

void CDialog::OnOK()
{
    if (UpdateData(true))
        EndDialog(kIdOk);
}

void CDialog::OnCancel()
{
    EndDialog(kIdCancel);
}

void CDialog::OnTimer(int) {}

void CDialog::OnSysCommand(unsigned command)
{
    backend_->DefaultSystemCommand(command);
}

void CDialog::OnDestroy() {}

void CDialog::OnClicked(int id, Handler handler)
{
    Bind(id, ControlEvent::Clicked, std::move(handler));
}

void CDialog::OnDoubleClicked(int id, Handler handler)
{
    Bind(id, ControlEvent::DoubleClicked, std::move(handler));
}

void CDialog::OnKillFocus(int id, Handler handler)
{
    Bind(id, ControlEvent::KillFocus, std::move(handler));
}

void CDialog::OnChanged(int id, Handler handler)
{
    Bind(id, ControlEvent::Changed, std::move(handler));
}

void CDialog::OnSelectionChanged(int id, Handler handler)
{
    Bind(id, ControlEvent::SelectionMoved, std::move(handler));
}

void CDialog::Bind(int id, ControlEvent event, Handler handler)
{
    // Binding the same event again replaces the earlier handler. A handler must not rebind its own
    // event while it runs, since the assignment would destroy the function being executed.
    handlers_[{id, event}] = std::move(handler);
}

// A button's command: its bound handler, else the framework's OK and cancel.
void CDialog::Command(int id)
{
    // Escape, the close box and the session's end also arrive here as kIdCancel. A handler bound
    // to that id replaces OnCancel for them all, and has to call EndDialog itself if Escape or the
    // close box is to close the window.
    if (const auto it = handlers_.find({id, ControlEvent::Clicked}); it != handlers_.end()) {
        it->second();
        return;
    }
    if (id == kIdOk)
        OnOK();
    else if (id == kIdCancel)
        OnCancel();
}

void CDialog::ControlEventHappened(int controlId, ControlEvent event)
{
    if (event == ControlEvent::Clicked) {
        Command(controlId);
        return;
    }
    if (event == ControlEvent::SelectionMoved) {
        // Told only when the row is another than the one last told.
        const int row = backend_->ListSelectedRow(controlId);
        // Starts at -1, no row, so a first report of no selection is not passed on. Reports of
        // rows 2, 2, 3 and -1 run the handler three times, for 2, 3 and -1.
        int& told = listSelections_.try_emplace(controlId, -1).first->second;
        if (told == row)
            return;
        // Stored before the handler runs, so a report raised from inside the handler is compared
        // with the row being told now.
        told = row;
    }
    if (const auto it = handlers_.find({controlId, event}); it != handlers_.end())
        it->second();
}

// The dialog manager's keys, as on Windows: Escape is the cancel command;
// Enter presses a focused push button, inserts a line break in a multi-line
// edit, and elsewhere presses the default button if it is enabled.
bool CDialog::KeyPressed(Key key)
{
    if (PreTranslateKey(key))
        return true;
    if (key == Key::Escape) {
        Command(kIdCancel);
        return true;
    }
    const int focused = backend_->FocusedControl();
    if (const ControlTemplate* control = FindControl(focused)) {
        if (control->kind == ControlKind::MultiLineEdit)
            return false;
        if (control->kind == ControlKind::PushButton) {
            Command(focused);
            return true;
        }
    }
    const int defaultButton = DefaultButton();
    if (defaultButton != kNoControlId && backend_->Enabled(defaultButton))
        Command(defaultButton);
    // The key counts as handled even when there is no default button or it is disabled.
    return true;
}

void CDialog::TimerFired(int timerId)
{
    OnTimer(timerId);
}

void CDialog::SystemCommandChosen(unsigned command)
{
    OnSysCommand(command);
}

void CDialog::CloseRequested()
{
    Command(kIdCancel);
}

const ControlTemplate* CDialog::FindControl(int id) const
{
    if (id == kNoControlId)
        return nullptr;
    for (const ControlTemplate& control : template_.controls)
        if (control.id == id)
            return &control;
    return nullptr;
}

int CDialog::FirstTabStop() const
{
    for (const ControlTemplate& control : template_.controls)
        if ((control.styles & style::TabStop) && backend_->Visible(control.id) && backend_->Enabled(control.id))
            return control.id;
    return kNoControlId;
}

// Of several default buttons in a template the last one counts.
int CDialog::DefaultButton() const
{
    int found = kNoControlId;
    for (const ControlTemplate& control : template_.controls)
        if (control.styles & style::DefaultButton)
            found = control.id;
    return found;
}

std::string CDialog::GetText(int id) const
{
    // Like the plain forwarding methods below, this uses backend_ unchecked. The pointer is null
    // before Create and after Destroy, so the dialog must be open.
    return backend_->Text(id);
}

void CDialog::SetText(int id, std::string_view text)
{
    backend_->SetText(id, text);
}

bool CDialog::GetCheck(int id) const
{
    return backend_->Checked(id);
}

void CDialog::SetCheck(int id, bool checked)
{
    backend_->SetChecked(id, checked);
}

void CDialog::EnableControl(int id, bool enabled)
{
    backend_->Enable(id, enabled);
}

bool CDialog::IsControlEnabled(int id) const
{
    return backend_->Enabled(id);
}

bool CDialog::IsControlVisible(int id) const
{
    return backend_->Visible(id);
}

void CDialog::SetFocus(int id)
{
    backend_->SetFocus(id);
}

int CDialog::FocusedControl() const
{
    return backend_->FocusedControl();
}

void CDialog::SetWindowTitle(std::string_view title)
{
    backend_->SetTitle(title);
}

std::string CDialog::GetWindowTitle() const
{
    return backend_->Title();
}

ComboBoxItems* CDialog::ComboItems(int id)
{
    const auto it = comboItems_.find(id);
    return it == comboItems_.end() ? nullptr : &it->second;
}

const ComboBoxItems* CDialog::ComboItems(int id) const
{
    const auto it = comboItems_.find(id);
    return it == comboItems_.end() ? nullptr : &it->second;
}

void CDialog::ComboResetContent(int id)
{
    ComboFill(id, {});
}

bool CDialog::ComboFill(int id, std::span<const std::string_view> texts)
{
    ComboBoxItems* items = ComboItems(id);
    if (!items)
        return false;
    items->Clear();
    bool inOrder = true;
    // Add stands before the && so that it still runs once inOrder is false. In a sorted box, b and
    // then a both get index 0; the second would need 1, so the result is false, though both items
    // are in the box.
    for (std::size_t i = 0; i < texts.size(); ++i)
        inOrder = items->Add(texts[i]) == static_cast<int>(i) && inOrder;
    backend_->ComboSetItems(id, items->Texts());
    return inOrder;
}

// The framework decides the place of the item; the back end only inserts
// it there.
int CDialog::ComboAddString(int id, std::string_view text)
{
    ComboBoxItems* items = ComboItems(id);
    if (!items)
        return -1;
    const int index = items->Add(text);
    backend_->ComboInsert(id, index, text);
    return index;
}

int CDialog::ComboCount(int id) const
{
    const ComboBoxItems* items = ComboItems(id);
    return items ? items->Count() : 0;
}

std::string CDialog::ComboItemText(int id, int index) const
{
    const ComboBoxItems* items = ComboItems(id);
    return items ? items->Text(index) : std::string();
}

int CDialog::ComboFindStringExact(int id, std::string_view text) const
{
    const ComboBoxItems* items = ComboItems(id);
    return items ? items->FindExact(text) : -1;
}

int CDialog::ComboSelectString(int id, std::string_view prefix)
{
    const ComboBoxItems* items = ComboItems(id);
    const int index = items ? items->FindPrefix(prefix) : -1;
    if (index >= 0)
        backend_->ComboSetCurrent(id, index);
    return index;
}

int CDialog::ComboGetCurSel(int id) const
{
    return backend_->ComboCurrent(id);
}

void CDialog::ComboSetCurSel(int id, int index)
{
    // With three items, index 2 is passed on and 3 becomes -1. An id that is no combo box counts
    // zero items, so any index from 0 up becomes -1.
    backend_->ComboSetCurrent(id, index < ComboCount(id) ? index : -1);
}

void CDialog::ListInsertColumn(int id, std::string_view header, int widthPixels, ColumnAlign align)
{
    backend_->ListAddColumn(id, header, widthPixels, align);
}

void CDialog::ListDeleteAllItems(int id)
{
    backend_->ListClear(id);
}

void CDialog::ListInsertItem(int id, int row, std::string_view text)
{
    backend_->ListInsertRow(id, row, text);
}

void CDialog::ListSetItemText(int id, int row, int column, std::string_view text)
{
    backend_->ListSetCell(id, row, column, text);
}

int CDialog::ListItemCount(int id) const
{
    return backend_->ListRowCount(id);
}

std::string CDialog::ListItemText(int id, int row, int column) const
{
    return backend_->ListCell(id, row, column);
}

int CDialog::ListSelectedItem(int id) const
{
    return backend_->ListSelectedRow(id);
}

void CDialog::ListSelectItem(int id, int row)
{
    backend_->ListSelectRow(id, row);
}

std::int64_t CDialog::GetTime(int id) const
{
    return backend_->Time(id);
}

void CDialog::SetTime(int id, std::int64_t seconds)
{
    backend_->SetTime(id, seconds);
}

void CDialog::SetTimer(int timerId, int milliseconds)
{
    backend_->SetTimer(timerId, milliseconds);
}

void CDialog::KillTimer(int timerId)
{
    backend_->KillTimer(timerId);
}

void CDialog::MessageBoxWarning(std::string_view text)
{
    if (MessageRecorder())
        MessageRecorder()(text);
    else
        backend_->ShowWarning(text);
}

Rect CDialog::GetWindowRect() const
{
    return backend_->WindowRect();
}

Rect CDialog::GetNormalRect() const
{
    return backend_->NormalRect();
}

void CDialog::MoveWindow(std::int32_t x, std::int32_t y)
{
    backend_->Move(x, y);
    // Tells Create to leave out PlaceUnmoved, which would otherwise move the window away from a
    // place set in OnInitDialog.
    moved_ = true;
}

void CDialog::AppendSystemMenuSeparator()
{
    backend_->AppendSystemMenuSeparator();
}

void CDialog::AppendSystemMenuItem(unsigned command, std::string_view text)
{
    backend_->AppendSystemMenuItem(command, text);
}

void CDialog::MakeLink(int id)
{
    backend_->MakeLink(id);
}

} // namespace pelmor
