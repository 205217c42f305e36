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
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace pelmor {

// The commands run the same steps in both editors; each editor gives its
// table's count, the columns of an entry, its input dialog and how an entry
// leaves the table.
class CListEditor : public CDialog {
public:
    // `listId` is the editor's report list view.
    CListEditor(int templateId, CDialog* owner, int listId);

protected:
    bool PreTranslateKey(Key key) override;

    // Empties the list view and shows the table's entries, one row each, in
    // table order; no row is selected afterwards.
    void FillList();

    // Removes slot `row`: the later entries move up one slot and the last
    // slot empties.
    template <typename Entry>
    static void RemoveSlot(std::array<Entry, kListCapacity>& slots, int row)
    {
        for (std::size_t i = static_cast<std::size_t>(row); i + 1 < slots.size(); ++i)
            slots[i] = std::move(slots[i + 1]);
        slots.back() = Entry{};
    }

private:
    // What each editor gives; only the steps below call them.
    // The table's `Count`.
    virtual std::int32_t& TableCount() = 0;
    // The texts of entry `slot`'s columns, left to right.
    virtual std::vector<std::string_view> EntryColumns(int slot) const = 0;
    // Runs the input dialog on entry `slot` (empty when `slot` is the one
    // after the entries) and stores what was typed there. False when nothing
    // was stored: the dialog was cancelled or the editor refused the text.
    virtual bool InputEntry(int slot) = 0;
    // Takes entry `row` out of the table with RemoveSlot; OnDelete lowers
    // the count.
    virtual void RemoveEntry(int row) = 0;
    // The rows shown again after a change.
    virtual void ShowChangedRows() { FillList(); }

    void OnAdd();
    void OnModify();
    void OnDelete();
    // A double click on a row changes it; below the rows it adds one.
    void OnListDblClk();

    // Adding and changing: the input dialog for `slot`, then the count and
    // the rows. A slot past the last one is refused before the dialog opens.
    void EditEntry(int slot);
    // The selected row; -1 after the warning that asks for one.
    int SelectedRowOrWarn();
    // False, after the "list full" warning, when `slot` is past the last one.
    bool SlotAvailableOrWarn(int slot);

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
