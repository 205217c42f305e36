#pragma once
// What the two list editors do alike: rows picked in a report list view,
// 追加 / 変更 / 削除 with a double click that changes a row or adds below the
// rows, and Enter and Escape swallowed, so that the editor closes only
// through its buttons or the close command. Their one-line input dialogs
// alike move the focus into their first edit once they are up.

#include "framework/CDialog.h"
#include "lists/Tables.h"

#include <array>
#include <cstddef>
#include <utility>

namespace pelmor {

class CListEditor : public CDialog {
public:
    // `listId` is the editor's report list view.
    CListEditor(int templateId, CDialog* owner, int listId);

    virtual void OnAdd() = 0;
    virtual void OnModify() = 0;
    virtual void OnDelete() = 0;
    // A double click on a row changes it; below the rows it adds one.
    void OnListDblClk();

protected:
    bool PreTranslateKey(Key key) override;

    // The selected row; -1 after the warning that asks for one.
    int SelectedRowOrWarn();
    // False, after the "list full" warning, when `slot` is past the last one.
    bool SlotAvailableOrWarn(int slot);

    // Removes slot `row`: the later entries move up one slot and the last
    // slot empties.
    template <typename Entry>
    static void RemoveSlot(std::array<Entry, kListCapacity>& slots, int row)
    {
        for (std::size_t i = static_cast<std::size_t>(row); i + 1 < slots.size(); ++i)
            slots[i] = std::move(slots[i + 1]);
        slots.back() = Entry{};
    }

    const int listId_;
};

// An input dialog whose focus starts on OK; a one-shot timer moves it into
// `focusId` once the window is up.
class CInputDialog : public CDialog {
public:
    CInputDialog(int templateId, CDialog* owner, int focusId);

protected:
    bool OnInitDialog() override;
    void OnTimer(int timerId) override;

private:
    static constexpr int kFocusTimer = 1;
    static constexpr int kFocusDelayMs = 100;
    const int focusId_;
};

} // namespace pelmor
