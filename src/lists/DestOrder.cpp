#include "lists/DestOrder.h"

#include "text/Cp932.h"

#include <string>
#include <utility>

namespace pelmor {

namespace {

// Exchange sort on `key`: passes over the whole list, swapping neighbours
// whose keys are out of order, until a pass swaps nothing. Never swaps equal
// keys, so it is stable. The end of the list is always found by the names.
void ExchangeSort(DestTable& table, std::string DestEntry::*key)
{
    auto& entries = table.Entries;
    if (entries[1].Name.empty())
        return;
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (std::size_t i = 0;; ++i) {
            if (CodeOrder(entries[i].*key, entries[i + 1].*key) > 0) {
                std::swap(entries[i], entries[i + 1]);
                exchanged = true;
            }
            if (i + 2 == entries.size() || entries[i + 2].Name.empty())
                break;
        }
    }
}

} // namespace

void SortDestList(DestTable& table, int sortByName)
{
    if (sortByName == 1)
        SortDestListByName(table);
    else
        SortDestListByAddress(table);
}

void SortDestListByName(DestTable& table)
{
    ExchangeSort(table, &DestEntry::Name);
}

void SortDestListByAddress(DestTable& table)
{
    ExchangeSort(table, &DestEntry::Address);
}

} // namespace pelmor
