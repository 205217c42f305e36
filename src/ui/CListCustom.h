#pragma once
// The name list editor: the caller list or the black list, one name a row,
// edited on a copy that 確定 hands back.

#include "lists/Tables.h"
#include "ui/CListEditor.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pelmor {

class CListCustom : public CListEditor {
public:
    explicit CListCustom(CDialog* owner);

    // Set by the opener before the run; Table read back after 確定.
    NameList ListMode = NameList::Black;
    NameTable Table;

protected:
    bool OnInitDialog() override;

private:
    std::int32_t& TableCount() override { return Table.Count; }
    std::vector<std::string_view> EntryColumns(int slot) const override;
    bool InputEntry(int slot) override;
    void RemoveEntry(int row) override { RemoveSlot(Table.Names, row); }

    bool HasName(std::string_view text) const;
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
