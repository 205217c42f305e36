#include "ui/CDistDlg.h"

#include "framework/DataExchange.h"
#include "lists/DestOrder.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"

#include <utility>

namespace pelmor {

using namespace res;

CDistDlg::CDistDlg(CDialog* owner) : CDialog(IDD_DIST, owner)
{
    OnClicked(IDC_ADD, [this] { OnAdd(); });
    OnClicked(IDC_DELETE, [this] { OnDelete(); });
    OnClicked(IDC_MODIFY, [this] { OnModify(); });
    OnDoubleClicked(IDC_DEST_LIST, [this] { OnListDblClk(); });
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

// Enter and Escape do nothing here: the editor closes only through its
// buttons or the close command.
bool CDistDlg::PreTranslateKey(Key key)
{
    return key == Key::Enter || key == Key::Escape;
}

// The rows always follow the box as it stands.
void CDistDlg::ReorderRows()
{
    UpdateData(true);
    SortDestList(Table, SortByName);
    FillList();
}

// One row per destination up to the first empty name; Count follows.
void CDistDlg::FillList()
{
    ListDeleteAllItems(IDC_DEST_LIST);
    int rows = 0;
    for (; rows < kListCapacity && !Entry(rows).Name.empty(); ++rows) {
        ListInsertItem(IDC_DEST_LIST, rows, Entry(rows).Name);
        ListSetItemText(IDC_DEST_LIST, rows, 1, Entry(rows).Address);
    }
    Table.Count = rows;
}

// Adding and changing: the destination typed goes to `index`, then the rows
// are ordered again. Equal destinations are allowed.
void CDistDlg::EditEntry(int index, std::string_view name, std::string_view address)
{
    if (index > kListCapacity - 1) {
        MessageBoxWarning(LoadText(IDS_LIST_FULL));
        return;
    }
    CInputDistDlg input(this);
    input.NameText = name;
    input.AddressText = address;
    if (input.DoModal() != kIdOk)
        return;
    Entry(index) = {std::move(input.NameText), std::move(input.AddressText)};
    if (index == Table.Count)
        ++Table.Count;
    ReorderRows();
}

void CDistDlg::OnAdd()
{
    EditEntry(Table.Count, "", "");
}

void CDistDlg::OnModify()
{
    const int row = ListSelectedItem(IDC_DEST_LIST);
    if (row < 0) {
        MessageBoxWarning(LoadText(IDS_SELECT_NAME));
        return;
    }
    EditEntry(row, Entry(row).Name, Entry(row).Address);
}

// Closes the gap: the later entries move up one place and the last empties.
void CDistDlg::OnDelete()
{
    const int row = ListSelectedItem(IDC_DEST_LIST);
    if (row < 0) {
        MessageBoxWarning(LoadText(IDS_SELECT_NAME));
        return;
    }
    for (int i = row; i < kListCapacity - 1; ++i)
        Entry(i) = std::move(Entry(i + 1));
    Entry(kListCapacity - 1) = {};
    --Table.Count;
    ReorderRows();
}

// A double click on a row changes it; below the rows it adds a destination.
void CDistDlg::OnListDblClk()
{
    if (ListSelectedItem(IDC_DEST_LIST) >= 0)
        OnModify();
    else
        OnAdd();
}

CInputDistDlg::CInputDistDlg(CDialog* owner) : CDialog(IDD_INPUT_DIST, owner) {}

void CInputDistDlg::DoDataExchange(CDataExchange& dx)
{
    DDX_Text(dx, IDC_DEST_NAME, NameText);
    DDX_Text(dx, IDC_DEST_ADDRESS, AddressText);
}

// The focus starts on OK; the timer moves it into the name edit once the
// window is up.
bool CInputDistDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetTimer(kFocusTimer, kFocusDelayMs);
    return true;
}

void CInputDistDlg::OnTimer(int timerId)
{
    if (timerId == kFocusTimer) {
        KillTimer(kFocusTimer);
        SetFocus(IDC_DEST_NAME);
    }
    CDialog::OnTimer(timerId);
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
