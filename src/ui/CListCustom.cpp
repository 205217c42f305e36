/*
 * Supplies the name table's side of the shared list editor: its columns, its input dialog and the
 * test for duplicates. The base class drives the commands and calls InputEntry with a slot, then
 * updates the count and rows only if that returns true. ListMode must be set before the dialog
 * runs, because the title is chosen from it once, at the start.
 */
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

std::vector<std::string_view> CListCustom::EntryColumns(int slot) const
{
    // The view points into Table, so it is good only until that name is changed or moved.
    return {Table.Names[static_cast<std::size_t>(slot)]};
}

bool CListCustom::HasName(std::string_view text) const
{
    for (int i = 0; i < EntriesHeld(Table); ++i)
        if (EqualsIgnoringCase(Table.Names[static_cast<std::size_t>(i)], text))
            return true;
    return false;
}

// The name typed goes to `slot` unless the list already holds it, ignoring
// case. The slot's own name takes part in that test.
bool CListCustom::InputEntry(int slot)
{
    CInputListDlg input(this);
    // A slot equal to the count is a new entry, so its input starts empty.
    if (slot < Table.Count)
        input.InputText = Slot(slot);
    if (input.DoModal() != kIdOk)
        return false;
    // The test comes before the store, so a refused name leaves the table untouched.
    if (HasName(input.InputText))
        return false;
    Slot(slot) = input.InputText;
    return true;
}

CInputListDlg::CInputListDlg(CDialog* owner) : CInputDialog(IDD_INPUT_LIST, owner, IDC_NAME_INPUT) {}

void CInputListDlg::DoDataExchange(CDataExchange& dx)
{
    DDX_Text(dx, IDC_NAME_INPUT, InputText);
    DDX_DropControlCharacters(dx, InputText);
}

} // namespace pelmor
