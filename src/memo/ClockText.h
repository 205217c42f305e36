#pragma once
// The clock's texts: the stamp that a memo's date line carries and the
// text of the clock label.

#include <ctime>
#include <string>
#include <string_view>

namespace pelmor {

// `when` as local date and time, "2024/05/01　09:30:15" (a full-width space
// between date and time, 20 bytes). Empty when the time cannot be
// converted or formatted.
std::string ClockStampText(std::time_t when);

// What the clock label shows: a full-width space, then the stamp.
std::string ClockLabelText(std::string_view stamp);

} // namespace pelmor
