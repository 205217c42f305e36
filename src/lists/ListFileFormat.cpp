#include "lists/ListFileFormat.h"

#include "lists/TextLines.h"

#include <algorithm>

namespace pelmor {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// TAB and LF; tested char by char, as a search for either of two
// characters would call memchr at every byte.
constexpr bool IsFieldSeparator(char c)
{
    return c == '\t' || c == '\n';
}

// The next field of a destination line: separators before it are skipped,
// a run of them counts as one. Empty when the line holds no more fields.
std::string_view NextField(std::string_view& line)
{
    const auto start = std::find_if_not(line.begin(), line.end(), IsFieldSeparator);
    const auto end = std::find_if(start, line.end(), IsFieldSeparator);
    const std::string_view field(start, end);
    line = std::string_view(end, line.end());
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
