/*
 * Converts between CP932 bytes and wide text by way of the codec's UTF-16 functions.
 */
#include "platform/win32/WideText.h"

#include "text/Codec.h"

namespace pelmor {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wide text is UTF-16");

std::wstring Cp932ToWide(std::string_view cp932)
{
    // One unit per byte is room enough, as a two-byte character becomes one unit; the resize cuts
    // the rest.
    std::wstring wide(cp932.size(), L'\0');
    wide.resize(Cp932ToUtf16(cp932, reinterpret_cast<char16_t*>(wide.data())));
    return wide;
}

std::string WideToCp932(std::wstring_view wide)
{
    return Utf16ToCp932(std::u16string(wide.begin(), wide.end()));
}

} // namespace pelmor
