#include "memo/MailUrl.h"

#include <cstddef>

namespace pelmor {

namespace {

constexpr std::string_view kScheme = "mailto:";
constexpr std::string_view kSubject = "?Subject=【ペルモア】";
constexpr std::string_view kSubjectEnd = "様より";
constexpr std::string_view kBody = "&body=";

// The bytes that would end a value or start an escape in the URL, and the
// line breaks. All are below 0x40, so none is ever the second byte of a
// double-byte character. One pass: an escape written here is never
// escaped again.
std::string EscapeUrlValue(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '%': out += "%25"; break;
        case '&': out += "%26"; break;
        case '#': out += "%23"; break;
        case '\r': out += "%0D"; break;
        case '\n': out += "%0A"; break;
        default: out += c; break;
        }
    }
    return out;
}

std::string_view AddressOf(std::int32_t destIndex, const DestTable& destList)
{
    if (destIndex < 0 || static_cast<std::size_t>(destIndex) >= destList.Entries.size())
        return {};
    return destList.Entries[static_cast<std::size_t>(destIndex)].Address;
}

} // namespace

std::string MailUrl(std::string_view callerName, std::int32_t destIndex, std::string_view body,
                    const DestTable& destList)
{
    std::string url(kScheme);
    url += AddressOf(destIndex, destList);
    url += kSubject;
    url += EscapeUrlValue(callerName);
    url += kSubjectEnd;
    if (!body.empty()) {
        url += kBody;
        url += EscapeUrlValue(body);
    }
    return url;
}

} // namespace pelmor
