/*
 * Lets the user browse, search, copy and resend the memos kept in a log. ReadRecords loads them
 * into filter_, the search text selects the matching ones, and shown_ holds, for each list row,
 * the index of its record in filter_. Selecting, copying and resending go from the row through
 * shown_ to the record, so ShowMatching must rebuild shown_ whenever ReadRecords has replaced
 * filter_.
 */
#include "ui/CSentDlg.h"

#include "memo/Delivery.h"
#include "res/Dialogs.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"

#include <algorithm>
#include <utility>

namespace pelmor {

using namespace res;

CSentDlg::CSentDlg(CDialog* owner, const SentLog& log, Clipboard& clipboard, Resend resend)
    : CDialog(DialogTemplateOf(IDD_SENT), owner),
      log_(log),
      filter_({}),
      clipboard_(clipboard),
      resend_(std::move(resend))
{
    OnChanged(IDC_SENT_SEARCH, [this] { OnSearchChanged(); });
    OnSelectionChanged(IDC_SENT_LIST, [this] { OnRowChanged(); });
    OnClicked(IDC_RESEND, [this] { OnResend(); });
    OnClicked(IDC_COPY, [this] { OnCopy(); });
}

bool CSentDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The columns must exist before ShowMatching puts texts into columns 1 and 2.
    ListInsertColumn(IDC_SENT_LIST, "日時", 170, ColumnAlign::Left);
    ListInsertColumn(IDC_SENT_LIST, "宛先", 150, ColumnAlign::Left);
    ListInsertColumn(IDC_SENT_LIST, "相手先", 170, ColumnAlign::Left);
    if (!log_.Recording())
        SetText(IDC_SENT_STATE, LoadText(IDS_SENT_OFF));
    ReadRecords();
    ShowMatching();
    return true;
}

void CSentDlg::ReadRecords()
{
    filter_ = SentFilter(log_.ReadNewestFirst(static_cast<std::size_t>(log_.Keep())));
}

void CSentDlg::ShowMatching()
{
    ListDeleteAllItems(IDC_SENT_LIST);
    shown_ = filter_.Matching(GetText(IDC_SENT_SEARCH));
    for (std::size_t row = 0; row < shown_.size(); ++row) {
        const SentRow texts = SentRowOf(filter_.Records()[shown_[row]]);
        const int index = static_cast<int>(row);
        ListInsertItem(IDC_SENT_LIST, index, texts.sentAt);
        ListSetItemText(IDC_SENT_LIST, index, 1, texts.dest);
        ListSetItemText(IDC_SENT_LIST, index, 2, texts.caller);
    }
}

// The memo picked stays picked while the search still finds it.
void CSentDlg::OnSearchChanged()
{
    // Taken before ShowMatching replaces the rows, and kept as a record index because row numbers
    // shift. With shown_ {0, 2, 5} and row 1 picked, the record is 2; if the search then leaves
    // {2, 5}, it is found at position 0 and row 0 is selected.
    const std::optional<std::size_t> picked = SelectedRecord();
    ShowMatching();
    if (!picked)
        return;
    if (const auto at = std::find(shown_.begin(), shown_.end(), *picked); at != shown_.end())
        ListSelectItem(IDC_SENT_LIST, static_cast<int>(at - shown_.begin()));
}

// The memo's text as it was handed on, its CR LF line breaks included.
void CSentDlg::OnRowChanged()
{
    const std::optional<std::size_t> picked = SelectedRecord();
    SetText(IDC_SENT_TEXT, picked ? std::string_view(filter_.Records()[*picked].memo) : std::string_view());
}

std::optional<std::size_t> CSentDlg::SelectedRecord() const
{
    const int row = ListSelectedItem(IDC_SENT_LIST);
    if (row < 0 || static_cast<std::size_t>(row) >= shown_.size())
        return std::nullopt;
    return shown_[static_cast<std::size_t>(row)];
}

// The pointer leads into filter_'s records and holds only until ReadRecords replaces them.
const SentRecord* CSentDlg::SelectedOrWarn()
{
    if (const std::optional<std::size_t> picked = SelectedRecord())
        return &filter_.Records()[*picked];
    MessageBoxWarning(LoadText(IDS_SELECT_SENT));
    return nullptr;
}

// A recorded re-send shows at the top, selected: it matches the search
// as the memo it repeats does.
void CSentDlg::OnResend()
{
    const SentRecord* record = SelectedOrWarn();
    // An empty resend_ is tested first, as calling it would throw std::bad_function_call. The
    // record lies in filter_, so the rereading waits until the call has returned.
    if (!record || !resend_ || !resend_(*record))
        return;
    ReadRecords();
    ShowMatching();
    if (!shown_.empty())
        ListSelectItem(IDC_SENT_LIST, 0);
}

void CSentDlg::OnCopy()
{
    if (const SentRecord* record = SelectedOrWarn())
        CopyTextToClipboard(record->memo, clipboard_);
}

} // namespace pelmor
