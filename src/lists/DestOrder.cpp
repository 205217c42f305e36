#include "lists/DestOrder.h"

#include "text/Cp932.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pelmor {

namespace {

// An entry's place in an ordering with its key, CodeOrderKey packed into
// 64-bit words, high byte first, the last word padded with zero bytes.
// Comparing the words as numbers compares the keys byte by byte: a key has
// no character of code 0, so where one key ends and the other goes on, the
// other is the greater. The first two words travel with the item, so most
// comparisons touch nothing else.
struct SortItem {
    std::uint64_t head[2];
    std::uint32_t tailBegin;
    std::uint32_t tailEnd;
    std::size_t entry;
};

class SortItems {
public:
    void Add(std::size_t entry, std::string_view text)
    {
        const std::string key = CodeOrderKey(text);
        SortItem item{{Word(key, 0), Word(key, 8)}, static_cast<std::uint32_t>(tail_.size()), 0, entry};
        for (std::size_t at = 16; at < key.size(); at += 8)
            tail_.push_back(Word(key, at));
        item.tailEnd = static_cast<std::uint32_t>(tail_.size());
        items_[count_++] = item;
    }

    // True when item `a`'s key comes after item `b`'s.
    bool Greater(const SortItem& a, const SortItem& b) const
    {
        if (a.head[0] != b.head[0])
            return a.head[0] > b.head[0];
        if (a.head[1] != b.head[1])
            return a.head[1] > b.head[1];
        std::uint32_t i = a.tailBegin;
        std::uint32_t j = b.tailBegin;
        for (; i < a.tailEnd && j < b.tailEnd; ++i, ++j)
            if (tail_[i] != tail_[j])
                return tail_[i] > tail_[j];
        return i < a.tailEnd;
    }

    std::array<SortItem, kListCapacity>& Items() { return items_; }

private:
    static std::uint64_t Word(const std::string& key, std::size_t at)
    {
        std::uint64_t word = 0;
        for (std::size_t i = 0; i < 8; ++i)
            word = (word << 8) | (at + i < key.size() ? static_cast<unsigned char>(key[at + i]) : 0u);
        return word;
    }

    std::array<SortItem, kListCapacity> items_;
    std::vector<std::uint64_t> tail_;
    std::size_t count_ = 0;
};

// Exchange sort on `key`: passes over the whole list, exchanging neighbours
// whose keys are out of order, until a pass exchanges nothing. Never
// exchanges equal keys, so it is stable. The end of the list is always found
// by the names.
//
// The passes run on sort items that carry each entry's key packed once, so
// a comparison is a few number compares and an exchange moves no text; the
// entries then move to their places in one go. The comparisons and the
// exchanges are those of exchanging the entries themselves.
void ExchangeSort(DestTable& table, std::string DestEntry::*key)
{
    auto& entries = table.Entries;
    if (entries[1].Name.empty())
        return;
    std::size_t count = 2;
    while (count < entries.size() && !entries[count].Name.empty())
        ++count;

    SortItems sortItems;
    for (std::size_t i = 0; i < count; ++i)
        sortItems.Add(i, entries[i].*key);
    auto& items = sortItems.Items();
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (std::size_t i = 0; i + 1 < count; ++i) {
            if (sortItems.Greater(items[i], items[i + 1])) {
                std::swap(items[i], items[i + 1]);
                exchanged = true;
            }
        }
    }

    std::array<DestEntry, kListCapacity> sorted;
    for (std::size_t i = 0; i < count; ++i)
        sorted[i] = std::move(entries[items[i].entry]);
    for (std::size_t i = 0; i < count; ++i)
        entries[i] = std::move(sorted[i]);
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
