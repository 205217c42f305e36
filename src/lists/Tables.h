#pragma once
// The list tables: fixed capacity of 500, copied whole between holders.
// Both kinds hold their first `Count` entries (EntriesHeld); whatever the
// later slots carry is no part of the list.

#include <array>
#include <cstdint>
#include <string>

namespace pelmor {

constexpr int kListCapacity = 500;

// Which name list: the callers (offered in the caller box) or the black list.
enum class NameList { Callers, Black };

// The caller list and the black list: the first `Count` names, an empty one
// among them too.
struct NameTable {
    std::int32_t Count = 0;
    std::array<std::string, kListCapacity> Names;
};

// One destination: display name and mail address.
struct DestEntry {
    std::string Name;
    std::string Address;

    // Exchanging two entries swaps their strings' storage, copying no text.
    friend void swap(DestEntry& a, DestEntry& b) noexcept
    {
        a.Name.swap(b.Name);
        a.Address.swap(b.Address);
    }
};

// The destination list: the first `Count` entries. Each has a non-empty
// name, and every later entry is empty, so the list also ends at the first
// empty name; loading, ordering and the editor keep it so.
struct DestTable {
    std::int32_t Count = 0;
    std::array<DestEntry, kListCapacity> Entries;
};

// How many entries a table holds: its `Count`, taken into 0 to 500 (no
// load or editor makes another, so only a broken table is cut).
constexpr int EntriesHeld(std::int32_t count)
{
    return count < 0 ? 0 : count > kListCapacity ? kListCapacity : count;
}
inline int EntriesHeld(const NameTable& table) { return EntriesHeld(table.Count); }
inline int EntriesHeld(const DestTable& table) { return EntriesHeld(table.Count); }

} // namespace pelmor
