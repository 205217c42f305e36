/*
 * Cuts lines off the front of a view without copying, so the text given to the callback points
 * into the caller's bytes.
 */
#include "lists/TextLines.h"

namespace pelmor {

void ForEachTextLine(std::string_view bytes, const std::function<bool(std::string_view)>& line)
{
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view text = bytes.substr(0, end);
        if (end == std::string_view::npos) {
            // "a\nb" ends here with "b"; "a\n" never does.
            bytes = {};
        } else {
            bytes.remove_prefix(end + 1);
            if (!text.empty() && text.back() == '\r')
                text.remove_suffix(1);
        }
        if (!line(text))
            return;
    }
}

} // namespace pelmor
