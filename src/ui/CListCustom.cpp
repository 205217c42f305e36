#include "ui/CListCustom.h"

#include "framework/DataExchange.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"
#include "text/Cp932.h"

#include <utility>

namespace pelmor {

using namespace res;

CListCustom::CListCustom(CDialog* owner) : CDialog(IDD_LIST_CUSTOM, owner)
{
    OnDoubleClicked(IDC_NAME_LIST, [this] { OnListDblClk(); });
    OnClicked(IDC_ADD, [this] { OnAdd(); });
    OnClicked(IDC_MODIFY, [this] { OnModify(); });
    OnClicked(IDC_DELETE, [this] { OnDelete(); });
}

bool CListCustom::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowTitle(ListMode == 1 ? "相手先リスト" : "ブラックリスト");
    ListInsertColumn(IDC_NAME_LIST, "名称", 240, ColumnAlign::Center);
    FillList();
    return true;
}

// Enter and Escape do nothing here: the editor closes only through its
// buttons or the close command.
bool CListCustom::PreTranslateKey(Key key)
{
    return key == Key::Enter || key == Key::Escape;
}

void CListCustom::FillList()
{
    ListDeleteAllItems(IDC_NAME_LIST);
    for (int i = 0; i < Table.Count; ++i)
        ListInsertItem(IDC_NAME_LIST, i, Slot(i));
}

bool CListCustom::HasName(std::string_view text) const
{
    for (int i = 0; i < Table.Count; ++i)
        if (EqualsIgnoringCase(Table.Names[static_cast<std::size_t>(i)], text))
            return true;
    return false;
}

// Adding and changing: the name typed goes to `slot` unless the list already
// holds it, ignoring case. The slot's own name takes part in that test.
void CListCustom::EditEntry(int slot, std::string_view initialText)
{
    if (slot > kListCapacity - 1) {
        MessageBoxWarning(LoadText(IDS_LIST_FULL));
        return;
    }
    CInputListDlg input(this);
    input.InputText = initialText;
    if (input.DoModal() != kIdOk)
        return;
    if (HasName(input.InputText))
        return;
    Slot(slot) = input.InputText;
    if (slot == Table.Count)
        ++Table.Count;
    FillList();
}

void CListCustom::OnAdd()
{
    EditEntry(Table.Count, "");
}

void CListCustom::OnModify()
{
    const int row = ListSelectedItem(IDC_NAME_LIST);
    if (row < 0) {
        MessageBoxWarning(LoadText(IDS_SELECT_NAME));
        return;
    }
    EditEntry(row, Slot(row));
}

// Closes the gap: the later names move up one slot and the last slot empties.
void CListCustom::OnDelete()
{
    const int row = ListSelectedItem(IDC_NAME_LIST);
    if (row < 0) {
        MessageBoxWarning(LoadText(IDS_SELECT_NAME));
        return;
    }
    for (int i = row; i < kListCapacity - 1; ++i)
        Slot(i) = std::move(Slot(i + 1));
    Slot(kListCapacity - 1).clear();
    --Table.Count;
    FillList();
}

// A double click on a row changes it; below the rows it adds a name.
void CListCustom::OnListDblClk()
{
    if (ListSelectedItem(IDC_NAME_LIST) >= 0)
        OnModify();
    else
        OnAdd();
}

CInputListDlg::CInputListDlg(CDialog* owner) : CDialog(IDD_INPUT_LIST, owner) {}

void CInputListDlg::DoDataExchange(CDataExchange& dx)
{
    DDX_Text(dx, IDC_NAME_INPUT, InputText);
}

// The focus starts on OK; the timer moves it into the edit once the window
// is up.
bool CInputListDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetTimer(kFocusTimer, kFocusDelayMs);
    return true;
}

void CInputListDlg::OnTimer(int timerId)
{
    if (timerId == kFocusTimer) {
        KillTimer(kFocusTimer);
        SetFocus(IDC_NAME_INPUT);
    }
    CDialog::OnTimer(timerId);
}

} // namespace pelmor
