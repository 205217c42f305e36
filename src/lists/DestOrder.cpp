#include "lists/DestOrder.h"

#include "text/Cp932.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <utility>

namespace pelmor {

namespace {

bool IsInCodeOrder(const std::vector<std::string_view>& keys)
{
    return std::is_sorted(keys.begin(), keys.end(),
                          [](std::string_view a, std::string_view b) { return CodeOrder(a, b) < 0; });
}

// The table's entries, ordered by `key`.
void SortByKey(DestTable& table, std::string DestEntry::*key)
{
    auto& entries = table.Entries;
    const auto count = static_cast<std::size_t>(EntriesHeld(table));
    std::vector<std::string_view> keys;
    keys.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        keys.push_back(entries[i].*key);
    const std::vector<std::size_t> order = DestOrderOf(keys);
    if (std::is_sorted(order.begin(), order.end()))
        return; // in order already: nothing moves
    std::array<DestEntry, kListCapacity> sorted;
    for (std::size_t i = 0; i < count; ++i)
        sorted[i] = std::move(entries[order[i]]);
    for (std::size_t i = 0; i < count; ++i)
        entries[i] = std::move(sorted[i]);
}

} // namespace

std::vector<std::size_t> DestOrderOf(const std::vector<std::string_view>& keys)
{
    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // A list saved in its order reads back in order: one comparison of
    // each neighbour, no keys made.
    if (IsInCodeOrder(keys))
        return order;
    // CodeOrderKey's plain byte order is the CodeOrder of the texts, so
    // each text is walked once, not at every comparison.
    std::vector<std::string> packed;
    packed.reserve(keys.size());
    for (const std::string_view key : keys)
        packed.push_back(CodeOrderKey(key));
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return packed[a] < packed[b]; });
    return order;
}

void SortDestList(DestTable& table, int sortByName)
{
    if (sortByName == 1)
        SortDestListByName(table);
    else
        SortDestListByAddress(table);
}

void SortDestListByName(DestTable& table)
{
    SortByKey(table, &DestEntry::Name);
}

void SortDestListByAddress(DestTable& table)
{
    SortByKey(table, &DestEntry::Address);
}

} // namespace pelmor
