/*
 * Keeps the message texts in one switch that formatting also reads, so both give the same wording
 * for a number.
 */
#include "framework/FrameworkStrings.h"

#include "text/TextPieces.h"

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
    return WithArgument(FrameworkText(id), argument);
}

} // namespace pelmor
