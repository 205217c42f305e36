#pragma once
// The framework's own messages, code page 932, under the numbers the
// Windows framework gives them. The program's string table is its own
// business; these come with the framework.

#include <string>
#include <string_view>

namespace pelmor {

constexpr int kIdpParseStringSize = 61716; // a text longer than its limit: "%1" is the limit

// The text of message `id`; empty for a number the framework does not have.
std::string_view FrameworkText(int id);

// The text of message `id` with its "%1" replaced by `argument`.
std::string FormatFrameworkText(int id, std::string_view argument);

} // namespace pelmor
