#include "framework/FrameworkStrings.h"

namespace pelmor {

std::string_view FrameworkText(int id)
{
    switch (id) {
    case kIdpParseStringSize:
        return "%1 文字以内で入力してください。";
    default:
        return {};
    }
}

std::string FormatFrameworkText(int id, std::string_view argument)
{
    std::string text(FrameworkText(id));
    if (const auto at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, argument);
    return text;
}

} // namespace pelmor
