#pragma once
// Orders the destination list in place, by display name or by address.

#include "lists/Tables.h"

namespace pelmor {

// By display name when `sortByName` is 1, by mail address otherwise.
void SortDestList(DestTable& table, int sortByName);

// Ascending by CodeOrder of the key; equal keys keep their order. The list
// ends at the first empty display name; `Count` is neither read nor changed.
void SortDestListByName(DestTable& table);
void SortDestListByAddress(DestTable& table);

} // namespace pelmor
