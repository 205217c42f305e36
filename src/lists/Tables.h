#pragma once
// The list tables: fixed capacity of 500, copied whole between holders.

#include <array>
#include <cstdint>
#include <string>

namespace pelmor {

constexpr int kListCapacity = 500;

// Which name list: the callers (offered in the caller box) or the black list.
enum class NameList { Callers, Black };

// The caller list and the black list. Only the first `Count` names are the
// list; the later slots carry no meaning.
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

// The destination list: the entries before the first empty `Name`. The
// first `Count` entries have non-empty names; every later entry is empty.
struct DestTable {
    std::int32_t Count = 0;
    std::array<DestEntry, kListCapacity> Entries;
};

} // namespace pelmor
