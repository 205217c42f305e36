#pragma once
// The lines of a list file as a plain program walks them, for the bare
// dialogs of both desktops: CR LF line ends, empty lines skipped, each line
// split at its first TAB (a destination's name and address).

#include <algorithm>
#include <string_view>

template <typename Row>
void ForEachListLine(std::string_view bytes, Row row)
{
    while (!bytes.empty()) {
        const std::size_t end = std::min(bytes.find("\r\n"), bytes.size());
        const std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(std::min(end + 2, bytes.size()));
        if (line.empty())
            continue;
        const std::size_t tab = std::min(line.find('\t'), line.size());
        row(line.substr(0, tab), line.substr(std::min(tab + 1, line.size())));
    }
}
