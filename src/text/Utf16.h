#pragma once
// Conversion between UTF-16 LE bytes and UTF-8, exact both ways for any
// sequence of UTF-16 units, well formed or not: a surrogate without its
// partner keeps a three-byte form of its own (as WTF-8 writes it), so that
// a text read from a UTF-16 file and written back is the same bytes.

#include <string>
#include <string_view>

namespace pelmor {

// The UTF-16 LE units of `bytes` in UTF-8. An odd last byte belongs to no
// unit and is left out; the caller keeps it if it needs it.
std::string Utf16LeToUtf8(std::string_view bytes);

// `utf8` in UTF-16 LE bytes. A three-byte form of a surrogate gives that
// unit; each broken or overlong sequence gives one U+FFFD.
std::string Utf8ToUtf16Le(std::string_view utf8);

} // namespace pelmor
