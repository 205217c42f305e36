/*
 * Walks code page 932 byte strings one character at a time, and bases two orderings, a sort key
 * and a prefix test on that walk. NextCharCode turns the bytes at a position into one number; the
 * comparisons pass it through a key function, plain or case-folding, before judging it. Code 0 is
 * the end mark throughout, so a NUL byte ends a text just as its real end does.
 */
#include "text/Cp932.h"

namespace pelmor {

unsigned NextCharCode(std::string_view text, std::size_t& pos)
{
    if (pos >= text.size())
        return 0;
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (!IsLeadByte(lead)) {
        ++pos;
        return lead;
    }
    if (pos + 1 >= text.size()) {
        pos = text.size();
        return 0;
    }
    const auto second = static_cast<unsigned char>(text[pos + 1]);
    pos += 2;
    return lead * 256u + second;
}

namespace {

template <typename Key>
int CompareByCode(std::string_view a, std::string_view b, Key key)
{
    std::size_t pa = 0;
    std::size_t pb = 0;
    for (;;) {
        // A character of the same bytes in both texts is equal under any
        // key: it is stepped over undecoded (names often share long
        // beginnings). A NUL byte ends a text here, so it never is.
        if (pa < a.size() && pb < b.size() && a[pa] == b[pb] && a[pa] != '\0') {
            if (!IsLeadByte(static_cast<unsigned char>(a[pa]))) {
                ++pa;
                ++pb;
                continue;
            }
            // With equal lead bytes but different second bytes, as in 82 60 and 82 81, neither
            // position moves, so the decoding below still starts on a whole character.
            if (pa + 1 < a.size() && pb + 1 < b.size() && a[pa + 1] == b[pb + 1]) {
                pa += 2;
                pb += 2;
                continue;
            }
        }
        const unsigned ca = key(NextCharCode(a, pa));
        const unsigned cb = key(NextCharCode(b, pb));
        if (ca != cb)
            return ca < cb ? -1 : 1;
        // Equal codes of 0 mean both texts ended together. A text that ends first has already lost
        // to the other's larger code above.
        if (ca == 0)
            return 0;
    }
}

} // namespace

int CodeOrder(std::string_view a, std::string_view b)
{
    return CompareByCode(a, b, [](unsigned code) { return code; });
}

std::string CodeOrderKey(std::string_view text)
{
    std::string key;
    key.reserve(text.size() * 2);
    std::size_t pos = 0;
    for (unsigned code; (code = NextCharCode(text, pos)) != 0;) {
        // A single-byte code also takes two bytes: 'A' becomes 00 41 and so sorts before 82 60.
        key += static_cast<char>(code >> 8);
        key += static_cast<char>(code & 0xFF);
    }
    return key;
}

unsigned FoldLetterCase(unsigned code)
{
    if (code >= 'A' && code <= 'Z')
        return code + ('a' - 'A');
    if (code >= 0x8260 && code <= 0x8279)
        return code + (0x8281 - 0x8260);
    return code;
}

int CompareIgnoringCase(std::string_view a, std::string_view b)
{
    return CompareByCode(a, b, FoldLetterCase);
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    std::size_t pt = 0;
    std::size_t pp = 0;
    for (;;) {
        const unsigned cp = FoldLetterCase(NextCharCode(prefix, pp));
        if (cp == 0)
            return true;
        // A text shorter than the prefix gives 0 here, which cannot equal cp, so the result is
        // false.
        if (FoldLetterCase(NextCharCode(text, pt)) != cp)
            return false;
    }
}

} // namespace pelmor
