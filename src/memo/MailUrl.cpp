#include "memo/MailUrl.h"

#include "text/TextPieces.h"

#include <cstddef>

namespace pelmor {

namespace {

constexpr std::string_view kScheme = "mailto:";
constexpr std::string_view kSubject = "?Subject=【ペルモア】";
constexpr std::string_view kSubjectEnd = "様より";
constexpr std::string_view kBody = "&body=";

// Every byte escaped below is below 0x40 or is 0x7F, so none is ever the
// second byte of a double-byte character, and the escaping can go by byte.

// Escaped in every part: what would end a value or start an escape or a
// fragment ("%", "&", "#"), every control character (the line breaks
// among them), and what may not stand raw in a URI and that a command line
// or a shell splits on or acts on (space, quotes, "$", "<", ">"): the shell
// puts the URL into the mail program's command line as it is.
bool AlwaysEscaped(unsigned char b)
{
    switch (b) {
    case '%':
    case '&':
    case '#':
    case ' ':
    case '"':
    case '\'':
    case '$':
    case '<':
    case '>':
        return true;
    default:
        return b < 0x20 || b == 0x7F;
    }
}

// In the caller name and the body.
std::string EscapeUrlValue(std::string_view text)
{
    return PercentEscape(text, AlwaysEscaped);
}

// In the address also what would end it and start the fields ("?"), so
// that an address from the list can only ever name a recipient. A comma
// stays: it separates recipients.
std::string EscapeAddress(std::string_view address)
{
    return PercentEscape(address, [](unsigned char b) { return b == '?' || AlwaysEscaped(b); });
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
    url += EscapeAddress(AddressOf(destIndex, destList));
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
