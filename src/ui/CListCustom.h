#pragma once
// The name list editor: the caller list or the black list, one name a row,
// edited on a copy that 確定 hands back.

#include "framework/CDialog.h"
#include "lists/Tables.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace pelmor {

class CListCustom : public CDialog {
public:
    explicit CListCustom(CDialog* owner);

    // Set by the opener before the run; Table read back after 確定.
    std::int32_t ListMode = 0;  // 1: the caller list; otherwise the black list
    NameTable Table;

    void FillList();
    bool HasName(std::string_view text) const;
    void EditEntry(int slot, std::string_view initialText);
    void OnAdd();
    void OnModify();
    void OnDelete();
    void OnListDblClk();

protected:
    bool OnInitDialog() override;
    bool PreTranslateKey(Key key) override;

private:
    std::string& Slot(int slot) { return Table.Names[static_cast<std::size_t>(slot)]; }
};

// The one-line input of a name.
class CInputListDlg : public CDialog {
public:
    explicit CInputListDlg(CDialog* owner);

    std::string InputText;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnTimer(int timerId) override;

private:
    // A one-shot timer that moves the focus from OK into the edit.
    static constexpr int kFocusTimer = 1;
    static constexpr int kFocusDelayMs = 100;
};

} // namespace pelmor
