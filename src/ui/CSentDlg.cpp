#include "ui/CSentDlg.h"

#include "memo/Delivery.h"
#include "res/Dialogs.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"

#include <algorithm>
#include <utility>

namespace pelmor {

using namespace res;

CSentDlg::CSentDlg(CDialog* owner, std::vector<SentRecord> records, bool recording, Clipboard& clipboard,
                   Resend resend)
    : CDialog(DialogTemplateOf(IDD_SENT), owner),
      filter_(std::move(records)),
      recording_(recording),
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
    ListInsertColumn(IDC_SENT_LIST, "日時", 170, ColumnAlign::Left);
    ListInsertColumn(IDC_SENT_LIST, "宛先", 150, ColumnAlign::Left);
    ListInsertColumn(IDC_SENT_LIST, "相手先", 170, ColumnAlign::Left);
    if (!recording_)
        SetText(IDC_SENT_STATE, LoadText(IDS_SENT_OFF));
    ShowMatching();
    return true;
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

const SentRecord* CSentDlg::SelectedOrWarn()
{
    if (const std::optional<std::size_t> picked = SelectedRecord())
        return &filter_.Records()[*picked];
    MessageBoxWarning(LoadText(IDS_SELECT_SENT));
    return nullptr;
}

void CSentDlg::OnResend()
{
    if (const SentRecord* record = SelectedOrWarn(); record && resend_)
        resend_(*record);
}

void CSentDlg::OnCopy()
{
    if (const SentRecord* record = SelectedOrWarn())
        CopyTextToClipboard(record->memo, clipboard_);
}

} // namespace pelmor
