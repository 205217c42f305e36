#include "ui/CDistDlg.h"

#include "framework/DataExchange.h"
#include "lists/DestOrder.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"

#include <utility>

namespace pelmor {

using namespace res;

CDistDlg::CDistDlg(CDialog* owner) : CListEditor(IDD_DIST, owner, IDC_DEST_LIST)
{
    OnClicked(IDC_SORT_BY_NAME, [this] { ReorderRows(); });
}

// 宛名順 is ticked for 1 only. Any other value (2 included, which only a
// hand-edited settings file holds) leaves it unticked, which is also how the
// ordering treats it: by mail address.
void CDistDlg::DoDataExchange(CDataExchange& dx)
{
    if (!dx.Saving() && (SortByName < 0 || SortByName > 2))
        SortByName = 0;
    DDX_Check(dx, IDC_SORT_BY_NAME, SortByName);
}

bool CDistDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    ListInsertColumn(IDC_DEST_LIST, "宛先", 80, ColumnAlign::Left);
    ListInsertColumn(IDC_DEST_LIST, "メールアドレス", 200, ColumnAlign::Left);
    UpdateData(false);
    ReorderRows();
    return true;
}

// The rows always follow the box as it stands.
void CDistDlg::ReorderRows()
{
    UpdateData(true);
    SortDestList(Table, SortByName);
    FillList();
}

std::vector<std::string_view> CDistDlg::EntryColumns(int index) const
{
    const DestEntry& entry = Table.Entries[static_cast<std::size_t>(index)];
    return {entry.Name, entry.Address};
}

// The destination typed goes to `index`; the rows are then ordered again.
// Equal destinations are allowed.
bool CDistDlg::InputEntry(int index)
{
    CInputDistDlg input(this);
    if (index < Table.Count) {
        input.NameText = Entry(index).Name;
        input.AddressText = Entry(index).Address;
    }
    if (input.DoModal() != kIdOk)
        return false;
    Entry(index) = {std::move(input.NameText), std::move(input.AddressText)};
    return true;
}

CInputDistDlg::CInputDistDlg(CDialog* owner) : CInputDialog(IDD_INPUT_DIST, owner, IDC_DEST_NAME) {}

void CInputDistDlg::DoDataExchange(CDataExchange& dx)
{
    DDX_Text(dx, IDC_DEST_NAME, NameText);
    DDX_DropControlCharacters(dx, NameText);
    DDX_Text(dx, IDC_DEST_ADDRESS, AddressText);
    DDX_DropControlCharacters(dx, AddressText);
}

// Both texts are needed; after a message the dialog stays open as typed.
void CInputDistDlg::OnOK()
{
    UpdateData(true);
    if (NameText.empty()) {
        MessageBoxWarning(LoadText(IDS_NO_DEST_NAME));
        return;
    }
    if (AddressText.empty()) {
        MessageBoxWarning(LoadText(IDS_NO_DEST_ADDRESS));
        return;
    }
    CDialog::OnOK();
}

} // namespace pelmor
