#include "platform/posix/DesktopUri.h"

#include "text/Codec.h"
#include "text/TextPieces.h"

namespace pelmor {

std::string DesktopUri(std::string_view cp932Url)
{
    // Every byte but printable ASCII: the UTF-8 of the non-ASCII text, and
    // whatever a URI may not hold raw.
    return PercentEscape(Cp932ToUtf8(cp932Url),
                         [](unsigned char byte) { return byte <= 0x20 || byte >= 0x7F; });
}

} // namespace pelmor
