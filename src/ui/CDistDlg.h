#pragma once
// The destination list editor: display names and mail addresses with the
// "宛名順" ordering box, edited on a copy that 確定 hands back.

#include "lists/Tables.h"
#include "ui/CListEditor.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pelmor {

class CDistDlg : public CListEditor {
public:
    explicit CDistDlg(CDialog* owner);

    // Set by the opener before the run; both read back after 確定.
    DestTable Table;
    std::int32_t SortByName = 1;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;

private:
    std::int32_t& TableCount() override { return Table.Count; }
    std::vector<std::string_view> EntryColumns(int index) const override;
    bool InputEntry(int index) override;
    void RemoveEntry(int row) override { RemoveSlot(Table.Entries, row); }
    void ShowChangedRows() override { ReorderRows(); }

    void ReorderRows();
    DestEntry& Entry(int index) { return Table.Entries[static_cast<std::size_t>(index)]; }
};

// The input of one destination: name and address.
class CInputDistDlg : public CInputDialog {
public:
    explicit CInputDistDlg(CDialog* owner);

    std::string NameText;
    std::string AddressText;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;
};

} // namespace pelmor
