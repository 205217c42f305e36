#pragma once
// The string table: the program's texts by number, code page 932.

#include <span>
#include <string>
#include <string_view>

namespace pelmor::res {

// Every string of the table: its number and its text.
struct StringEntry {
    int id;
    std::string_view text;
};
std::span<const StringEntry> AllStrings();

// The text of string `id`; empty when the table has no such string.
std::string_view LoadText(int id);

// The text of string `id` with its "%1" replaced by `argument`.
std::string FormatText(int id, std::string_view argument);

} // namespace pelmor::res
