#include "lists/ListFileFormat.h"

#include "lists/TextLines.h"

#include <algorithm>

namespace pelmor {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kFieldSeparators = "\t\n";

// The next field of a destination line: separators before it are skipped,
// a run of them counts as one. Empty when the line holds no more fields.
std::string_view NextField(std::string_view& line)
{
    const std::size_t start = line.find_first_not_of(kFieldSeparators);
    if (start == std::string_view::npos) {
        line = {};
        return {};
    }
    line.remove_prefix(start);
    const std::size_t end = std::min(line.find_first_of(kFieldSeparators), line.size());
    const std::string_view field = line.substr(0, end);
    line.remove_prefix(end);
    return field;
}

} // namespace

void ForEachNameRow(std::string_view bytes, const std::function<bool(std::string_view)>& row)
{
    ForEachTextLine(bytes, [&](std::string_view line) { return line.empty() || row(line); });
}

void ForEachDestRow(std::string_view bytes,
                    const std::function<bool(std::string_view name, std::string_view address)>& row)
{
    ForEachTextLine(bytes, [&](std::string_view line) {
        const std::string_view name = NextField(line);
        return name.empty() || row(name, NextField(line));
    });
}

void AppendNameLine(std::string& bytes, std::string_view name)
{
    bytes += name;
    bytes += kLineEnd;
}

void AppendDestLine(std::string& bytes, std::string_view name, std::string_view address)
{
    bytes += name;
    bytes += '\t';
    bytes += address;
    bytes += kLineEnd;
}

} // namespace pelmor
