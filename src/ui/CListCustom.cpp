#include "ui/CListCustom.h"

#include "framework/DataExchange.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"
#include "text/Cp932.h"

namespace pelmor {

using namespace res;

CListCustom::CListCustom(CDialog* owner) : CListEditor(IDD_LIST_CUSTOM, owner, IDC_NAME_LIST) {}

bool CListCustom::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowTitle(ListMode == NameList::Callers ? "相手先リスト" : "ブラックリスト");
    ListInsertColumn(IDC_NAME_LIST, "名称", 240, ColumnAlign::Center);
    FillList();
    return true;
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
    if (!SlotAvailableOrWarn(slot))
        return;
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
    if (const int row = SelectedRowOrWarn(); row >= 0)
        EditEntry(row, Slot(row));
}

void CListCustom::OnDelete()
{
    const int row = SelectedRowOrWarn();
    if (row < 0)
        return;
    RemoveSlot(Table.Names, row);
    --Table.Count;
    FillList();
}

CInputListDlg::CInputListDlg(CDialog* owner) : CInputDialog(IDD_INPUT_LIST, owner, IDC_NAME_INPUT) {}

void CInputListDlg::DoDataExchange(CDataExchange& dx)
{
    DDX_Text(dx, IDC_NAME_INPUT, InputText);
    DDX_DropControlCharacters(dx, InputText);
}

} // namespace pelmor
