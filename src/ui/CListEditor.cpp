/*
 * Runs the add, change and delete commands for a list whose table belongs to a derived class, and
 * moves the focus in the input dialogs. Adding and changing share EditEntry, where the slot number
 * alone tells them apart: a slot equal to the count is a new entry. After each successful change
 * the count is updated first and the rows are redrawn from the table, so row numbers and slots
 * stay the same.
 */
#include "ui/CListEditor.h"

#include "res/Dialogs.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"

namespace pelmor {

CListEditor::CListEditor(int templateId, CDialog* owner, int listId)
    : CDialog(res::DialogTemplateOf(templateId), owner), listId_(listId)
{
    OnDoubleClicked(listId_, [this] { OnListDblClk(); });
    OnClicked(res::IDC_ADD, [this] { OnAdd(); });
    OnClicked(res::IDC_MODIFY, [this] { OnModify(); });
    OnClicked(res::IDC_DELETE, [this] { OnDelete(); });
}

void CListEditor::FillList()
{
    ListDeleteAllItems(listId_);
    const int rows = EntriesHeld(TableCount());
    for (int row = 0; row < rows; ++row) {
        const std::vector<std::string_view> columns = EntryColumns(row);
        // The first column creates the row and the others fill it in, so EntryColumns must return
        // at least one text.
        ListInsertItem(listId_, row, columns.front());
        for (std::size_t column = 1; column < columns.size(); ++column)
            ListSetItemText(listId_, row, static_cast<int>(column), columns[column]);
    }
}

void CListEditor::OnAdd()
{
    // Slots count from 0, so with three entries the new one goes to slot 3.
    EditEntry(TableCount());
}

void CListEditor::OnModify()
{
    if (const int row = SelectedRowOrWarn(); row >= 0)
        EditEntry(row);
}

void CListEditor::OnDelete()
{
    const int row = SelectedRowOrWarn();
    if (row < 0)
        return;
    RemoveEntry(row);
    // The count must drop before the redraw, which reads it to know how many rows to show.
    --TableCount();
    ShowChangedRows();
}

void CListEditor::OnListDblClk()
{
    if (ListSelectedItem(listId_) >= 0)
        OnModify();
    else
        OnAdd();
}

void CListEditor::EditEntry(int slot)
{
    if (!SlotAvailableOrWarn(slot))
        return;
    if (!InputEntry(slot))
        return;
    // With five entries, slot 5 raises the count to 6, while slot 2 leaves it alone. A cancelled
    // input has already returned, so it never counts.
    if (slot == TableCount())
        ++TableCount();
    ShowChangedRows();
}

bool CListEditor::PreTranslateKey(Key key)
{
    return key == Key::Enter || key == Key::Escape;
}

int CListEditor::SelectedRowOrWarn()
{
    const int row = ListSelectedItem(listId_);
    if (row < 0)
        MessageBoxWarning(res::LoadText(res::IDS_SELECT_NAME));
    return row;
}

bool CListEditor::SlotAvailableOrWarn(int slot)
{
    // The slot equal to kListCapacity, which an add asks for when the list is full, is refused
    // here.
    if (slot <= kListCapacity - 1)
        return true;
    MessageBoxWarning(res::LoadText(res::IDS_LIST_FULL));
    return false;
}

CInputDialog::CInputDialog(int templateId, CDialog* owner, int focusId)
    : CDialog(res::DialogTemplateOf(templateId), owner), focusId_(focusId)
{
}

bool CInputDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetTimer(kFocusTimer, kFocusDelayMs);
    return true;
}

void CInputDialog::OnTimer(int timerId)
{
    if (timerId == kFocusTimer) {
        // Stopping the timer at its first tick keeps it from pulling the focus back while the user
        // is elsewhere in the dialog.
        KillTimer(kFocusTimer);
        SetFocus(focusId_);
    }
    CDialog::OnTimer(timerId);
}

} // namespace pelmor
