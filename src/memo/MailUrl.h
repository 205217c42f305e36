#pragma once
// The mailto: URL that opens a new message in the mail program.

#include "lists/Tables.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace pelmor {

// "mailto:ADDRESS?Subject=【ペルモア】CALLER様より&body=BODY". The address is
// that of entry `destIndex` of `destList`; with -1, or an empty address,
// the URL names no recipient. "&body=" is left out when `body` is empty.
// In the address, the caller name and the body, "%", "&", "#", space, '"',
// "'", "$", "<", ">" and every control character (CR and LF among them)
// are percent-escaped, so that they stay text and the URL reaches the mail
// program as one argument of its command line; in the address also "?", so
// that it cannot add fields. Every other byte is raw.
std::string MailUrl(std::string_view callerName, std::int32_t destIndex, std::string_view body,
                    const DestTable& destList);

} // namespace pelmor
