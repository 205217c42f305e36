#include "ui/CPelmorDlg.h"

#include "settings/WindowPlacement.h"
#include "framework/DataExchange.h"
#include "lists/CFileCtrl.h"
#include "lists/DestOrder.h"
#include "memo/ClockText.h"
#include "memo/Delivery.h"
#include "memo/MemoText.h"
#include "memo/SendCheck.h"
#include "res/Dialogs.h"
#include "res/MakerInfo.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"
#include "ui/CAboutDlg.h"
#include "ui/CDistDlg.h"
#include "ui/CListCustom.h"
#include "ui/CSentDlg.h"

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace pelmor {

namespace {

constexpr int kClockTimer = 1;
constexpr int kClockPeriodMs = 1000;
constexpr int kCallerNameMaxBytes = 100;

// System-command ids carry flags of the platform in their low four bits.
constexpr unsigned kSystemCommandMask = 0xFFF0;

} // namespace

std::vector<SystemMenuEntry> MainSystemMenuEntries(std::int32_t donationsLink)
{
    std::vector<SystemMenuEntry> entries{SystemMenuEntry{}}; // the separator, always
    if (const std::string_view text = res::LoadText(res::IDS_SENT); !text.empty())
        entries.push_back({res::IDM_SENT, text});
    if (donationsLink == 1)
        if (const std::string_view text = res::LoadText(res::IDS_DONATIONS); !text.empty())
            entries.push_back({res::IDM_DONATIONS, text});
    if (const std::string_view text = res::LoadText(res::IDS_ABOUTBOX); !text.empty())
        entries.push_back({res::IDM_ABOUTBOX, text});
    return entries;
}

CPelmorDlg::CPelmorDlg(const MainWindowServices& services)
    : CDialog(res::DialogTemplateOf(res::IDD_PELMOR_DIALOG), nullptr),
      lists_(services.dataDirectory),
      settings_(services.settingsFile),
      sent_(services.dataDirectory, 0),
      clipboard_(services.clipboard),
      opener_(services.opener)
{
    for (const MemoFormRules::Reason reason : MemoFormRules::kAllReasons)
        OnClicked(MemoFormRules::CheckBoxOf(reason), [this, reason] { rules_.OnReasonClicked(reason); });
    OnClicked(res::IDC_MAILER_WITH_BODY, [this] { rules_.OnMailerWithBody(); });
    OnClicked(res::IDC_MAILER_WITH_CLIPBOARD, [this] { rules_.OnMailerWithClipboard(); });
    OnClicked(res::IDC_CLIPBOARD_ONLY, [this] { rules_.OnClipboardOnly(); });
    OnClicked(res::IDC_UPDATE_TIMES, [this] { OnUpdateTimes(); });
    OnClicked(res::IDC_SEND, [this] { OnSend(); });
    OnClicked(res::IDC_CALLER_LIST_BUTTON, [this] { OnCallerListButton(); });
    OnKillFocus(res::IDC_CALLER, [this] { OnCallerKillFocus(); });
    OnClicked(res::IDC_BLACK_LIST_BUTTON, [this] { OnBlackListButton(); });
    OnClicked(res::IDC_CLEAR, [this] { OnClear(); });
    OnClicked(res::IDC_DEST_LIST_BUTTON, [this] { OnDestListButton(); });
}

void CPelmorDlg::DoDataExchange(CDataExchange& dx)
{
    DDX_Text(dx, res::IDC_CALL_AGAIN_WHEN, Form.CallAgainWhen);
    DDX_Text(dx, res::IDC_CALL_BACK_TEL, Form.CallBackTel);
    DDX_Text(dx, res::IDC_COME_PLACE, Form.ComePlace);
    DDX_Text(dx, res::IDC_MATTER, Form.MatterText);
    DDX_DateTimeCtrl(dx, res::IDC_PICKER_DATE, PickerDate);
    DDX_DateTimeCtrl(dx, res::IDC_PICKER_TIME, PickerTime);
    DDX_CBString(dx, res::IDC_CALLER, Form.CallerName);
    DDX_DropControlCharacters(dx, Form.CallerName);
    DDX_CBString(dx, res::IDC_BLACK, Form.BlackName);
    DDX_Text(dx, res::IDC_VISIT_AGAIN_WHEN, Form.VisitAgainWhen);
    DDX_Text(dx, res::IDC_CLOCK, Form.StampText);
    DDX_CBIndex(dx, res::IDC_DEST, Form.DestIndex);
    // The caller's length is checked last, after the destination box was
    // read: a name too long therefore puts the focus on the destination
    // box, the control exchanged last, as the Windows program does.
    DDV_MaxChars(dx, Form.CallerName, kCallerNameMaxBytes);
}

bool CPelmorDlg::OnInitDialog()
{
    // The form is written once, with the pickers at the time of opening.
    SetPickersToNow();
    CDialog::OnInitDialog();

    AddSystemMenuEntries(settings_.ReadDonationsLink());
    // The window's icon came with the window (its template's ProgramIcon):
    // set before the window has a place on the screen, it costs least.
    RestoreWindowPosition();
    const std::int32_t deliveryMode = settings_.ReadDeliveryMode();
    SortByName = settings_.ReadSortByName();
    sent_.SetKeep(settings_.ReadKeepSent());

    rules_.ResetReasons();
    rules_.SetDeliveryMode(deliveryMode);

    lists_.Load(NameList::Callers, CallerList);
    RefillCallerCombo();
    lists_.Load(NameList::Black, BlackList);
    RefillBlackCombo();
    lists_.Load(DestList);
    SortDestList(DestList, SortByName);
    RefillDestCombo();

    RefreshClock();
    SetTimer(kClockTimer, kClockPeriodMs);
    return true;
}

void CPelmorDlg::AddSystemMenuEntries(std::int32_t donationsLink)
{
    for (const SystemMenuEntry& entry : MainSystemMenuEntries(donationsLink)) {
        if (entry.command == 0)
            AppendSystemMenuSeparator();
        else
            AppendSystemMenuItem(entry.command, entry.text);
    }
}

// The saved place, kept on the screen; the size stays the template's. Only
// a move: the window appears once OnInitDialog has filled it.
void CPelmorDlg::RestoreWindowPosition()
{
    SavedRect = settings_.ReadSavedRect();
    const Rect screen = VirtualScreenRect();
    const Rect window = GetWindowRect();
    const PixelArea place = RestoredWindowPosition(SavedRect, {screen.left, screen.top, screen.Width(), screen.Height()},
                                                   {window.Width(), window.Height()});
    MoveWindow(place.x, place.y);
}

void CPelmorDlg::SaveSettings()
{
    Placement = GetNormalRect();
    settings_.SaveSettings(Placement, static_cast<std::int32_t>(Form.DeliveryMode), SortByName);
}

void CPelmorDlg::RefillSortedCombo(int comboId, NameTable& table)
{
    const std::vector<std::string_view> names(table.Names.begin(), table.Names.begin() + EntriesHeld(table));
    const bool keptOrder = ComboFill(comboId, names);
    // The box has put the names in its own order; the table takes it (a
    // list already in that order has nothing to take).
    table.Count = ComboCount(comboId);
    if (keptOrder)
        return;
    for (std::int32_t i = 0; i < table.Count; ++i)
        table.Names[static_cast<std::size_t>(i)] = ComboItemText(comboId, i);
}

void CPelmorDlg::RefillCallerCombo()
{
    RefillSortedCombo(res::IDC_CALLER, CallerList);
}

void CPelmorDlg::RefillBlackCombo()
{
    RefillSortedCombo(res::IDC_BLACK, BlackList);
}

// Item i of the box is entry i of the list, so a selection index is a
// DestList index.
void CPelmorDlg::RefillDestCombo()
{
    std::vector<std::string_view> names;
    for (int i = 0; i < EntriesHeld(DestList); ++i)
        names.push_back(DestList.Entries[static_cast<std::size_t>(i)].Name);
    ComboFill(res::IDC_DEST, names);
}

void CPelmorDlg::RefreshClock()
{
    Form.StampText = ClockStampText(std::time(nullptr));
    SetText(res::IDC_CLOCK, ClockLabelText(Form.StampText));
}

// Timer 1 is the clock's; every timer then has the dialog's own handling.
void CPelmorDlg::OnTimer(int timerId)
{
    if (timerId == kClockTimer)
        RefreshClock();
    CDialog::OnTimer(timerId);
}

void CPelmorDlg::SetPickersToNow()
{
    PickerDate = std::time(nullptr);
    PickerTime = PickerDate;
}

void CPelmorDlg::OnUpdateTimes()
{
    SetPickersToNow();
    WriteForm();
}

// A caller name that the box does not list yet is registered as soon as
// the box loses the focus: added to the caller list file as it is now, and
// the box then shows the list as saved.
void CPelmorDlg::OnCallerKillFocus()
{
    // A name that is too long has been refused with a message: nothing is
    // registered.
    if (!ReadForm() || Form.CallerName.empty())
        return;
    if (ComboFindStringExact(res::IDC_CALLER, Form.CallerName) < 0 && CallerList.Count < kListCapacity) {
        CallerList.Names[static_cast<std::size_t>(CallerList.Count)] = Form.CallerName;
        ++CallerList.Count;
        const bool saved = lists_.Save(NameList::Callers, CallerList);
        RefillCallerCombo();
        if (!saved)
            WarnSaveFailed(NameListFileName(NameList::Callers));
    }
    // The refill emptied the box's edit field; this shows the name again,
    // as registered.
    WriteForm();
}

// A refused caller name (too long) ends the command after its message.
void CPelmorDlg::OnSend()
{
    if (!ReadForm())
        return;
    if (const int refusal = SendRefusal(Form); refusal != 0) {
        MessageBoxWarning(res::LoadText(refusal));
        return;
    }
    const std::string memo = ComposeMemoText(Form);
    DeliverMemo(memo, Form, DestList, clipboard_, opener_, MailerFailureHandler(memo));
    RecordSent(SentRecordOf(Form, DestList, memo));
}

bool CPelmorDlg::RecordSent(const SentRecord& record)
{
    return sent_.Append(record);
}

// A kept memo handed on again, as 「伝　言」 hands a memo on: to the same
// destination, with the delivery mode chosen now, and recorded with the
// time of this sending as a memo's date line would have it now (the
// clock's text).
bool CPelmorDlg::ResendMemo(const SentRecord& record)
{
    MemoForm form;
    form.CallerName = record.caller;
    form.DeliveryMode = Form.DeliveryMode;
    const auto dest = std::make_unique<DestTable>();
    if (!record.destName.empty() || !record.destAddress.empty()) {
        dest->Entries[0] = {record.destName, record.destAddress};
        dest->Count = 1;
        form.DestIndex = 0;
    } else {
        form.DestIndex = -1;
    }
    DeliverMemo(record.memo, form, *dest, clipboard_, opener_, MailerFailureHandler(record.memo));
    SentRecord again = record;
    again.sentAt = GetText(res::IDC_CLOCK);
    again.mode = form.DeliveryMode;
    return RecordSent(again);
}

void CPelmorDlg::OnSentMemos()
{
    CSentDlg viewer(this, sent_, clipboard_, [this](const SentRecord& record) { return ResendMemo(record); });
    viewer.DoModal();
}

// The mail program could not be started: the memo goes onto the clipboard,
// and the message says where it is. The report may come after this window
// has closed, then it is dropped.
UrlOpener::FailureHandler CPelmorDlg::MailerFailureHandler(std::string memo)
{
    return [this, alive = std::weak_ptr<const bool>(alive_), memo = std::move(memo)] {
        if (alive.expired() || !IsOpen())
            return;
        CopyTextToClipboard(memo, clipboard_);
        MessageBoxWarning(res::LoadText(res::IDS_MAILER_FAILED));
    };
}

// The list stays as edited in memory, so a later save can still keep it.
void CPelmorDlg::WarnSaveFailed(std::string_view fileName)
{
    MessageBoxWarning(res::FormatText(res::IDS_SAVE_FAILED, fileName));
}

void CPelmorDlg::OnClear()
{
    ReadForm();
    rules_.Clear();
    WriteForm();
}

// The caller list or the black list, with its box.
struct CPelmorDlg::NameListHandOff {
    using Editor = CListCustom;

    CPelmorDlg& window;
    NameTable& table;
    NameList whichList;
    int comboId;

    void Refresh() const { window.RefreshNameList(table, whichList, comboId); }
    void GiveTo(CListCustom& editor) const
    {
        editor.ListMode = whichList;
        editor.Table = table;
    }
    void TakeFrom(const CListCustom& editor) const { table = editor.Table; }
    bool Save() const { return window.lists_.Save(whichList, table); }
    void Refill() const { window.RefillSortedCombo(comboId, table); }
    std::string_view FileName() const { return NameListFileName(whichList); }
};

// The destinations with their ordering, which comes back first and orders
// the list. DestIndex is left as it was: the refilled box has no selection,
// and the next reading of the form stores that.
struct CPelmorDlg::DestListHandOff {
    using Editor = CDistDlg;

    CPelmorDlg& window;

    void Refresh() const { window.RefreshDestList(); }
    void GiveTo(CDistDlg& editor) const
    {
        editor.Table = window.DestList;
        editor.SortByName = window.SortByName;
    }
    void TakeFrom(const CDistDlg& editor) const
    {
        window.SortByName = editor.SortByName;
        window.DestList = editor.Table;
        SortDestList(window.DestList, window.SortByName);
    }
    bool Save() const { return window.lists_.Save(window.DestList, window.SortByName); }
    void Refill() const { window.RefillDestCombo(); }
    std::string_view FileName() const { return kDestListFileName; }
};

// A list editor on a whole copy of the list, as the file holds it now. A
// confirmed copy comes back, its changes are saved into the file as it is
// then, and the box shows the list as saved.
template <typename HandOff>
void CPelmorDlg::RunListEditor(const HandOff& list)
{
    list.Refresh();
    typename HandOff::Editor editor(this);
    list.GiveTo(editor);
    if (editor.DoModal() != kIdOk)
        return;
    list.TakeFrom(editor);
    const bool saved = list.Save();
    list.Refill();
    if (!saved)
        WarnSaveFailed(list.FileName());
}

void CPelmorDlg::OnCallerListButton()
{
    RunListEditor(NameListHandOff{*this, CallerList, NameList::Callers, res::IDC_CALLER});
}

void CPelmorDlg::OnBlackListButton()
{
    RunListEditor(NameListHandOff{*this, BlackList, NameList::Black, res::IDC_BLACK});
}

void CPelmorDlg::OnDestListButton()
{
    RunListEditor(DestListHandOff{*this});
}

// Another copy or a person changed the file: the box follows it, and keeps
// the text typed into it.
void CPelmorDlg::RefreshNameList(NameTable& table, NameList whichList, int comboId)
{
    if (!lists_.Refresh(whichList, table))
        return;
    const std::string typed = GetText(comboId);
    RefillSortedCombo(comboId, table);
    SetText(comboId, typed);
}

// As for the names; the destination picked stays picked where the list
// still has it.
void CPelmorDlg::RefreshDestList()
{
    const int picked = ComboGetCurSel(res::IDC_DEST);
    const bool anyPicked = picked >= 0 && picked < EntriesHeld(DestList);
    const DestEntry pickedEntry = anyPicked ? DestList.Entries[static_cast<std::size_t>(picked)] : DestEntry{};
    if (!lists_.Refresh(DestList, SortByName))
        return;
    SortDestList(DestList, SortByName);
    RefillDestCombo();
    for (int i = 0; anyPicked && i < EntriesHeld(DestList); ++i) {
        const DestEntry& entry = DestList.Entries[static_cast<std::size_t>(i)];
        if (entry.Name == pickedEntry.Name && entry.Address == pickedEntry.Address) {
            ComboSetCurSel(res::IDC_DEST, i);
            break;
        }
    }
}

void CPelmorDlg::OnSysCommand(unsigned command)
{
    switch (command & kSystemCommandMask) {
    case res::IDM_ABOUTBOX: {
        CAboutDlg about(this, opener_);
        about.DoModal();
        return;
    }
    case res::IDM_DONATIONS:
        opener_.Open(res::kDonationPageUrl, {});
        return;
    case res::IDM_SENT:
        OnSentMemos();
        return;
    default:
        CDialog::OnSysCommand(command);
        return;
    }
}

// Escape never closes the main window; everything else is the dialog's.
bool CPelmorDlg::PreTranslateKey(Key key)
{
    if (key == Key::Escape)
        return true;
    return CDialog::PreTranslateKey(key);
}

void CPelmorDlg::OnDestroy()
{
    CDialog::OnDestroy();
    SaveSettings();
    KillTimer(kClockTimer);
}

} // namespace pelmor
