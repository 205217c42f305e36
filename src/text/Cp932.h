#pragma once
// Code page 932 text as the program holds it: plain byte strings.
// The character walk, the orders built on it and the case-folded compare.

#include <cstddef>
#include <string>
#include <string_view>

namespace pelmor {

// A lead byte starts a double-byte character: 81-9F and E0-FC.
constexpr bool IsLeadByte(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Returns the code of the character at `pos` and moves `pos` past it.
// A double-byte character has the code lead * 256 + second byte; any other
// byte is its own code. The end of the string, and a lead byte with nothing
// after it, give 0 (and leave `pos` at the end).
unsigned NextCharCode(std::string_view text, std::size_t& pos);

// Case-sensitive order of two texts, character by character by code
// (unsigned). Negative, zero or positive like strcmp.
int CodeOrder(std::string_view a, std::string_view b);

// A key whose plain byte order (as unsigned bytes, a prefix first) is the
// CodeOrder of the texts: each character's code as two bytes, high first,
// up to the end of the text. For comparing the same texts many times.
std::string CodeOrderKey(std::string_view text);

// Folds only ASCII A-Z to a-z and full-width Ａ-Ｚ (8260-8279) to ａ-ｚ
// (8281-829A); every other code is returned unchanged.
unsigned FoldLetterCase(unsigned code);

// CodeOrder with both sides folded by FoldLetterCase.
int CompareIgnoringCase(std::string_view a, std::string_view b);

inline bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return CompareIgnoringCase(a, b) == 0;
}

// True when `text` begins with `prefix`, letter case folded as above.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);

} // namespace pelmor
