// Codec on glibc's iconv, whose "CP932" is the Windows code page 932 but
// for a few characters outside it that it maps one way to a look-alike
// (U+00A5 to "\\", U+203E to "~", U+301C to the code of U+FF5E, ...): a
// character is taken only when its code page 932 bytes read back as it.
// UTF-16 goes to code page 932 through UTF-8 by our own converter.
#include "text/Codec.h"

#include "text/TextPieces.h"
#include "text/Utf16.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <iconv.h>
#include <iterator>

namespace pelmor {
namespace {

class Converter {
public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (handle_ != reinterpret_cast<iconv_t>(-1))
            iconv_close(handle_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts `input` into at most `room` code units of type `Unit` at
    // `out`, and returns how many it wrote; `input` keeps what did not fit.
    // Whatever cannot be converted is replaced by `replacement`, skipping
    // as many input bytes as `skip` says for the rest of the input at the
    // refused position.
    template <typename Unit, typename Skip>
    std::size_t Convert(std::string_view& input, Unit* out, std::size_t room, std::basic_string_view<Unit> replacement,
                        Skip skip)
    {
        if (handle_ == reinterpret_cast<iconv_t>(-1)) {
            input = {};
            return 0;
        }
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        char* to = reinterpret_cast<char*>(out);
        std::size_t toLeft = room * sizeof(Unit);
        while (inLeft > 0) {
            // iconv stops between characters, so between code units.
            if (iconv(handle_, &in, &inLeft, &to, &toLeft) != static_cast<std::size_t>(-1))
                continue;
            if (errno == E2BIG || toLeft < replacement.size() * sizeof(Unit))
                break;
            // EILSEQ or EINVAL (a sequence cut off at the end): replace it.
            to = reinterpret_cast<char*>(std::copy(replacement.begin(), replacement.end(), reinterpret_cast<Unit*>(to)));
            toLeft -= replacement.size() * sizeof(Unit);
            const std::size_t n = std::min(inLeft, skip(std::string_view(in, inLeft)));
            in += n;
            inLeft -= n;
            iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        }
        input = std::string_view(in, inLeft);
        return static_cast<std::size_t>(reinterpret_cast<Unit*>(to) - out);
    }

    // The whole of `input` in bytes, converted as Convert does.
    template <typename Skip>
    std::string Run(std::string_view input, std::string_view replacement, Skip skip)
    {
        std::string out;
        out.reserve(input.size() * 2);
        char buffer[1024];
        while (!input.empty())
            out.append(buffer, Convert(input, buffer, std::size(buffer), replacement, skip));
        return out;
    }

private:
    iconv_t handle_;
};

std::size_t SkipOneByte(std::string_view)
{
    return 1;
}

} // namespace

// Each direction keeps one converter per thread: opening one costs more
// than converting a name.
std::string Cp932ToUtf8(std::string_view cp932)
{
    thread_local Converter converter("UTF-8", "CP932");
    return converter.Run(cp932, "\xEF\xBF\xBD", SkipOneByte);
}

std::string Utf8ToCp932(std::string_view typed)
{
    thread_local Converter converter("CP932", "UTF-8");
    const std::string named = WithCp932Names(typed);
    const std::string_view utf8 = named;
    std::string cp932 = converter.Run(utf8, "?", Utf8CharacterBytes);
    if (Cp932ToUtf8(cp932) == utf8)
        return cp932;
    cp932.clear();
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::string_view character = utf8.substr(pos, Utf8CharacterBytes(utf8.substr(pos)));
        const std::string bytes = converter.Run(character, "?", Utf8CharacterBytes);
        cp932 += Cp932ToUtf8(bytes) == character ? bytes : std::string("?");
        pos += character.size();
    }
    return cp932;
}

// Straight into UTF-16 in the machine's byte order, with what the UTF-8
// direction has: U+FFFD for each byte that is no character.
std::size_t Cp932ToUtf16(std::string_view cp932, char16_t* out)
{
    thread_local Converter converter(std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE", "CP932");
    return converter.Convert<char16_t>(cp932, out, cp932.size(), u"\uFFFD", SkipOneByte);
}

std::string Utf16ToCp932(std::u16string_view utf16)
{
    // A lone surrogate comes out of UTF-16 in a three-byte form that iconv
    // refuses as one character.
    std::string bytes;
    bytes.reserve(utf16.size() * 2);
    for (const char16_t unit : utf16) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return Utf8ToCp932(Utf16LeToUtf8(bytes));
}

} // namespace pelmor
