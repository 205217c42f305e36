/*
 * Holds the strings of one combo box and finds them again by position, whole text or prefix. Add
 * gives a sorted box its order, and its binary search relies on earlier items having been placed
 * by the same comparison.
 */
#include "framework/ComboBoxItems.h"

#include "text/Cp932.h"

#include <algorithm>

namespace pelmor {

int ComboBoxItems::Add(std::string_view text)
{
    // The end is right for an unsorted or empty box. In a sorted box holding a and C, B gets index
    // 1, while c is not less than C and goes after it, at 2.
    auto at = items_.end();
    // A list read in its order comes sorted already: an item that belongs
    // at the end costs one comparison instead of a search.
    if (sorted_ && !items_.empty() && CompareIgnoringCase(text, items_.back()) < 0)
        at = std::upper_bound(items_.begin(), items_.end(), text, [](std::string_view a, const std::string& b) {
            return CompareIgnoringCase(a, b) < 0;
        });
    const int index = static_cast<int>(at - items_.begin());
    items_.insert(at, std::string(text));
    return index;
}

std::string ComboBoxItems::Text(int index) const
{
    if (index < 0 || index >= Count())
        return {};
    return items_[static_cast<std::size_t>(index)];
}

int ComboBoxItems::FindExact(std::string_view text) const
{
    const auto found = std::find_if(items_.begin(), items_.end(),
                                    [&](const std::string& item) { return EqualsIgnoringCase(item, text); });
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

int ComboBoxItems::FindPrefix(std::string_view prefix) const
{
    const auto found = std::find_if(items_.begin(), items_.end(),
                                    [&](const std::string& item) { return StartsWithIgnoringCase(item, prefix); });
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

} // namespace pelmor
