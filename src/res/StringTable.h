#pragma once
// The string table: the program's texts by number, code page 932.

#include <string>
#include <string_view>

namespace pelmor::res {

// The text of string `id`; empty when the table has no such string.
std::string_view LoadText(int id);

// The text of string `id` with its "%1" replaced by `argument`.
std::string FormatText(int id, std::string_view argument);

} // namespace pelmor::res
