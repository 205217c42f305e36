#pragma once
// The name list editor: the caller list or the black list, one name a row,
// edited on a copy that 確定 hands back.

#include "lists/Tables.h"
#include "ui/CListEditor.h"

#include <string>
#include <string_view>

namespace pelmor {

class CListCustom : public CListEditor {
public:
    explicit CListCustom(CDialog* owner);

    // Set by the opener before the run; Table read back after 確定.
    NameList ListMode = NameList::Black;
    NameTable Table;

    void FillList();
    bool HasName(std::string_view text) const;
    void EditEntry(int slot, std::string_view initialText);
    void OnAdd() override;
    void OnModify() override;
    void OnDelete() override;

protected:
    bool OnInitDialog() override;

private:
    std::string& Slot(int slot) { return Table.Names[static_cast<std::size_t>(slot)]; }
};

// The one-line input of a name.
class CInputListDlg : public CInputDialog {
public:
    explicit CInputListDlg(CDialog* owner);

    std::string InputText;

protected:
    void DoDataExchange(CDataExchange& dx) override;
};

} // namespace pelmor
