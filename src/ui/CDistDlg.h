#pragma once
// The destination list editor: display names and mail addresses with the
// "宛名順" ordering box, edited on a copy that 確定 hands back.

#include "framework/CDialog.h"
#include "lists/Tables.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace pelmor {

class CDistDlg : public CDialog {
public:
    explicit CDistDlg(CDialog* owner);

    // Set by the opener before the run; both read back after 確定.
    DestTable Table;
    std::int32_t SortByName = 1;

    void ReorderRows();
    void FillList();
    void EditEntry(int index, std::string_view name, std::string_view address);
    void OnAdd();
    void OnModify();
    void OnDelete();
    void OnListDblClk();

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    bool PreTranslateKey(Key key) override;

private:
    DestEntry& Entry(int index) { return Table.Entries[static_cast<std::size_t>(index)]; }
};

// The input of one destination: name and address.
class CInputDistDlg : public CDialog {
public:
    explicit CInputDistDlg(CDialog* owner);

    std::string NameText;
    std::string AddressText;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnTimer(int timerId) override;
    void OnOK() override;

private:
    // A one-shot timer that moves the focus from OK into the name edit.
    static constexpr int kFocusTimer = 1;
    static constexpr int kFocusDelayMs = 100;
};

} // namespace pelmor
