#pragma once
// The items of one combo box as the Windows combo box keeps them: a sorted
// box inserts each item after those that compare less or equal with letter
// case folded (code page 932 order), an unsorted one appends it; both find
// an item by its whole text or by a prefix, ignoring case, from the top.
// CDialog keeps one per combo box and tells the back end where each item
// goes, so every desktop shows the same order.

#include <string>
#include <string_view>
#include <vector>

namespace pelmor {

class ComboBoxItems {
public:
    explicit ComboBoxItems(bool sorted) : sorted_(sorted) {}

    // Adds `text` and returns the index it got.
    int Add(std::string_view text);
    void Clear() { items_.clear(); }

    int Count() const { return static_cast<int>(items_.size()); }
    const std::vector<std::string>& Texts() const { return items_; }
    // The item's text; empty for an index out of range.
    std::string Text(int index) const;

    // The first item equal to `text`, or beginning with `prefix`, ignoring
    // case; -1 when none.
    int FindExact(std::string_view text) const;
    int FindPrefix(std::string_view prefix) const;

private:
    bool sorted_;
    std::vector<std::string> items_;
};

} // namespace pelmor
