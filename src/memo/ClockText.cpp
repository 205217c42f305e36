/*
 * Converts a time to local calendar fields and formats them; a failure of either step gives an
 * empty string.
 */
#include "memo/ClockText.h"

namespace pelmor {

namespace {

constexpr const char* kStampFormat = "%Y/%m/%d　%H:%M:%S";
constexpr std::string_view kLabelLead = "　";

bool ToLocalTime(std::time_t when, std::tm& local)
{
#ifdef _WIN32
    // The two systems take these arguments in opposite order, and success is zero here but a
    // non-null pointer below.
    return localtime_s(&local, &when) == 0;
#else
    return localtime_r(&when, &local) != nullptr;
#endif
}

} // namespace

std::string ClockStampText(std::time_t when)
{
    std::tm local{};
    if (!ToLocalTime(when, local))
        return {};
    char buffer[128];
    const std::size_t length = std::strftime(buffer, sizeof buffer, kStampFormat, &local);
    return std::string(buffer, length);
}

std::string ClockLabelText(std::string_view stamp)
{
    std::string label(kLabelLead);
    label += stamp;
    return label;
}

} // namespace pelmor
