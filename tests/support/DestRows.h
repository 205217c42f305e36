#pragma once
// Name tables as lists of names and destination tables as plain rows of
// (name, address), for building and comparing them in tests.

#include "lists/Tables.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace pelmor::test {

using DestRows = std::vector<std::pair<std::string, std::string>>;

// The names of a name table, and a table holding `names`.
inline std::vector<std::string> NamesOf(const NameTable& table)
{
    return {table.Names.begin(), table.Names.begin() + table.Count};
}

inline NameTable MakeNameTable(const std::vector<std::string>& names)
{
    NameTable table;
    std::copy(names.begin(), names.end(), table.Names.begin());
    table.Count = static_cast<std::int32_t>(names.size());
    return table;
}

// A table holding `rows` from entry 0 on, with `Count` set to match.
inline DestTable MakeDestTable(const DestRows& rows)
{
    DestTable table;
    for (std::size_t i = 0; i < rows.size(); ++i)
        table.Entries[i] = {rows[i].first, rows[i].second};
    table.Count = static_cast<std::int32_t>(rows.size());
    return table;
}

// Every entry up to the last one that holds any text, so that stray text
// after the list shows up too.
inline DestRows RowsOf(const DestTable& table)
{
    std::size_t end = table.Entries.size();
    while (end > 0 && table.Entries[end - 1].Name.empty() && table.Entries[end - 1].Address.empty())
        --end;
    DestRows rows;
    for (std::size_t i = 0; i < end; ++i)
        rows.emplace_back(table.Entries[i].Name, table.Entries[i].Address);
    return rows;
}

} // namespace pelmor::test
