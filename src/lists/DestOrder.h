#pragma once
// Orders the destination list in place, by display name or by address.

#include "lists/Tables.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace pelmor {

// By display name when `sortByName` is 1, by mail address otherwise.
void SortDestList(DestTable& table, int sortByName);

// The first `Count` entries, ascending by CodeOrder of the key; equal keys
// keep their order. `Count` is not changed.
void SortDestListByName(DestTable& table);
void SortDestListByAddress(DestTable& table);

// The destinations' order for any number of them: the indices of `keys`
// in ascending CodeOrder, equal keys in the order they came.
std::vector<std::size_t> DestOrderOf(const std::vector<std::string_view>& keys);

} // namespace pelmor
