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

void CListEditor::OnListDblClk()
{
    if (ListSelectedItem(listId_) >= 0)
        OnModify();
    else
        OnAdd();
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
        KillTimer(kFocusTimer);
        SetFocus(focusId_);
    }
    CDialog::OnTimer(timerId);
}

} // namespace pelmor
