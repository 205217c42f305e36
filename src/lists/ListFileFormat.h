#pragma once
// The rows of the list files and their bytes on disk: a name list holds one
// name a line, the destination list "name TAB address" a line, each line
// ending in CR LF.

#include <functional>
#include <string>
#include <string_view>

namespace pelmor {

// Calls `row` with each name of a name list file, its non-blank lines in
// order, until `row` returns false.
void ForEachNameRow(std::string_view bytes, const std::function<bool(std::string_view)>& row);

// Calls `row` with the display name and address of each destination line,
// until `row` returns false. TAB and LF separate fields, a run of them
// counts as one and leading ones are skipped; a line without a display
// name is skipped, a missing address is empty, further fields are ignored.
void ForEachDestRow(std::string_view bytes,
                    const std::function<bool(std::string_view name, std::string_view address)>& row);

// Appends one line of a list file.
void AppendNameLine(std::string& bytes, std::string_view name);
void AppendDestLine(std::string& bytes, std::string_view name, std::string_view address);

} // namespace pelmor
