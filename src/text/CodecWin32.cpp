// Codec on the Windows conversion functions, never with best fit: code
// page 932 and UTF-8 both go through UTF-16. The same results as the iconv
// codec on Linux: a byte sequence that code page 932 does not define
// becomes one U+FFFD per byte it starts at, a broken UTF-8 sequence or a
// character that code page 932 cannot hold becomes one "?".
#include "text/Codec.h"

#include "text/Cp932.h"
#include "text/TextPieces.h"

#include <windows.h>

namespace pelmor {
namespace {

constexpr UINT kCp932 = 932;
constexpr wchar_t kReplacement = 0xFFFD;

// Writes the UTF-16 text of `bytes` (not empty) in `codePage` at `out`,
// which has room for bytes.size() units: neither code page 932 nor UTF-8
// gives more units than bytes. Returns the units written; 0 when any
// sequence in it is invalid or undefined.
std::size_t WriteWide(UINT codePage, std::string_view bytes, wchar_t* out)
{
    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, out, size);
    return length > 0 ? static_cast<std::size_t>(length) : 0;
}

// Appends `wide` in `codePage`. Where code page 932 has no character,
// `usedDefault` is set (no best-fit look-alikes: "?" instead).
void AppendNarrow(UINT codePage, std::wstring_view wide, std::string& out, BOOL* usedDefault)
{
    if (wide.empty())
        return;
    const DWORD flags = codePage == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const char* defaultChar = codePage == CP_UTF8 ? nullptr : "?";
    const int size = static_cast<int>(wide.size());
    const int length = WideCharToMultiByte(codePage, flags, wide.data(), size, nullptr, 0, defaultChar, usedDefault);
    if (length <= 0)
        return;
    const std::size_t start = out.size();
    out.resize(start + static_cast<std::size_t>(length));
    WideCharToMultiByte(codePage, flags, wide.data(), size, out.data() + start, length, defaultChar, usedDefault);
}

// Bytes of the code page 932 character at the start of `rest` by its
// lead byte: 2 for a lead byte with a byte after it, 1 for a single-byte
// character, 0 for a byte that starts no character (80, A0, FD-FF, a lead
// byte at the end).
std::size_t Cp932CharacterLength(std::string_view rest)
{
    const auto lead = static_cast<unsigned char>(rest[0]);
    if (IsLeadByte(lead))
        return rest.size() >= 2 ? 2 : 0;
    return lead == 0x80 || lead == 0xA0 || lead >= 0xFD ? 0 : 1;
}

// `text` in UTF-16: whole when every character in it is well formed (as
// `length` tells: the bytes of the character at the start of the rest, 0
// for none) and converts, else character by character. A character that
// does not convert gives `replacement` and gives up all its bytes when
// `dropWholeCharacter`, else only its first byte, and the next byte starts
// afresh (what iconv does with code page 932). Written at `out`, which has
// room for text.size() units; returns the units written.
template <typename Length>
std::size_t ToWide(UINT codePage, std::string_view text, Length length, wchar_t replacement,
                   bool dropWholeCharacter, wchar_t* out)
{
    if (text.empty())
        return 0;
    bool wellFormed = true;
    for (std::size_t pos = 0, n = 0; wellFormed && pos < text.size(); pos += n)
        wellFormed = (n = length(text.substr(pos))) > 0;
    if (wellFormed)
        if (const std::size_t written = WriteWide(codePage, text, out))
            return written;
    // Each step writes no more units than the bytes it takes.
    std::size_t written = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t n = length(text.substr(pos));
        const std::size_t units = n > 0 ? WriteWide(codePage, text.substr(pos, n), out + written) : 0;
        if (units > 0) {
            written += units;
            pos += n;
        } else {
            out[written++] = replacement;
            pos += dropWholeCharacter && n > 0 ? n : 1;
        }
    }
    return written;
}

template <typename Length>
std::wstring ToWideString(UINT codePage, std::string_view text, Length length, wchar_t replacement,
                          bool dropWholeCharacter)
{
    std::wstring wide(text.size(), L'\0');
    wide.resize(ToWide(codePage, text, length, replacement, dropWholeCharacter, wide.data()));
    return wide;
}

// A surrogate pair is one character and gives one "?".
std::size_t Utf16CharacterLength(std::wstring_view rest)
{
    return rest.size() >= 2 && rest[0] >= 0xD800 && rest[0] <= 0xDBFF && rest[1] >= 0xDC00 && rest[1] <= 0xDFFF
               ? 2
               : 1;
}

// `wide` in code page 932. With no best-fit look-alikes, each character
// that code page 932 cannot hold gives one "?".
std::string WideAsCp932(std::wstring typed)
{
    for (wchar_t& unit : typed)
        unit = static_cast<wchar_t>(WithCp932Name(static_cast<char16_t>(unit)));
    const std::wstring_view wide = typed;
    std::string cp932;
    BOOL usedDefault = FALSE;
    AppendNarrow(kCp932, wide, cp932, &usedDefault);
    if (!usedDefault)
        return cp932;
    // Character by character, so that whatever Windows does with a pair
    // of surrogates it cannot convert, each character gives one "?".
    cp932.clear();
    for (std::size_t pos = 0; pos < wide.size();) {
        const std::size_t length = Utf16CharacterLength(wide.substr(pos));
        BOOL unmapped = FALSE;
        const std::size_t start = cp932.size();
        AppendNarrow(kCp932, wide.substr(pos, length), cp932, &unmapped);
        if (unmapped) {
            cp932.resize(start);
            cp932 += '?';
        }
        pos += length;
    }
    return cp932;
}

} // namespace

std::string Cp932ToUtf8(std::string_view cp932)
{
    std::string utf8;
    AppendNarrow(CP_UTF8, ToWideString(kCp932, cp932, Cp932CharacterLength, kReplacement, false), utf8, nullptr);
    return utf8;
}

std::string Utf8ToCp932(std::string_view utf8)
{
    return WideAsCp932(ToWideString(CP_UTF8, utf8, Utf8CharacterBytes, L'?', true));
}

// Straight into the caller's units: wchar_t is UTF-16 on Windows.
std::size_t Cp932ToUtf16(std::string_view cp932, char16_t* out)
{
    static_assert(sizeof(wchar_t) == sizeof(char16_t));
    return ToWide(kCp932, cp932, Cp932CharacterLength, kReplacement, false, reinterpret_cast<wchar_t*>(out));
}

std::string Utf16ToCp932(std::u16string_view utf16)
{
    return WideAsCp932(std::wstring(utf16.begin(), utf16.end()));
}

} // namespace pelmor
