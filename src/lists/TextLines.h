#pragma once
// Lines of a list file, read the way a text-mode stream hands them over.

#include <functional>
#include <string_view>

namespace pelmor {

// Calls `line` with each line of `bytes`, without its line end. A line ends
// at LF; a CR right before that LF belongs to the line end (CR LF on disk is
// read as LF), any other CR is text. A last line without a line end comes
// whole; nothing follows a final line end. Lines of any length come whole.
// Stops early when `line` returns false.
void ForEachTextLine(std::string_view bytes, const std::function<bool(std::string_view)>& line);

} // namespace pelmor
