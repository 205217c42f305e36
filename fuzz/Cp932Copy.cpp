// pelmor_cp932_copy INPUT OUTPUT
//
// Copies a C++ source file written in UTF-8 so that clang, which has no
// -fexec-charset=CP932, compiles its narrow literals into the same bytes as
// gcc does with that option: inside an ordinary string or character literal
// every non-ASCII character becomes the octal escapes of its code page 932
// bytes ("\203\171"). An octal escape ends after three digits, so a digit
// that follows cannot join it, and a trail byte 0x5C is never written raw.
// A raw literal that holds non-ASCII text becomes an ordinary literal with
// the same bytes (one piece per source line, so line numbers stay).
// Literals with an encoding prefix (u8, u, U, L) keep their own encoding
// and are copied as they are, like comments and all code outside literals.
// The copy starts with a #line directive naming the original, so that
// diagnostics and debug information point at the original's lines.
//
// A character that code page 932 cannot hold, or broken UTF-8 inside a
// literal, is an error (gcc refuses both too); nothing is written then.

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iconv.h>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace {

class Cp932Encoder {
public:
    Cp932Encoder() : handle_(iconv_open("CP932", "UTF-8"))
    {
        if (handle_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("iconv has no CP932");
    }
    ~Cp932Encoder() { iconv_close(handle_); }
    Cp932Encoder(const Cp932Encoder&) = delete;
    Cp932Encoder& operator=(const Cp932Encoder&) = delete;

    // The code page 932 bytes of one UTF-8 character; false when it is
    // not valid UTF-8 or code page 932 has no such character.
    bool Encode(std::string_view utf8, std::string& cp932)
    {
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(utf8.data());
        std::size_t inLeft = utf8.size();
        char buffer[16];
        char* out = buffer;
        std::size_t outLeft = sizeof buffer;
        if (iconv(handle_, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0)
            return false;
        cp932.assign(buffer, out);
        return true;
    }

private:
    iconv_t handle_;
};

bool IsIdentifierByte(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The length of the UTF-8 sequence that `lead` starts (1 for a stray byte,
// which the encoder then refuses).
std::size_t Utf8Length(unsigned char lead)
{
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

class Copier {
public:
    Copier(std::string_view input, std::string name) : in_(input), name_(std::move(name)) {}

    std::string Run()
    {
        out_ = "#line 1 \"" + Escaped(name_) + "\"\n";
        while (pos_ < in_.size()) {
            const char c = in_[pos_];
            if (c == '/' && Peek(1) == '/') {
                CopyLineComment();
            } else if (c == '/' && Peek(1) == '*') {
                CopyBlockComment();
            } else if (c == '"') {
                StringLiteral();
            } else if (c == '\'') {
                CharacterLiteral();
            } else {
                Copy(1);
            }
        }
        return std::move(out_);
    }

private:
    char Peek(std::size_t ahead) const
    {
        return pos_ + ahead < in_.size() ? in_[pos_ + ahead] : '\0';
    }

    [[noreturn]] void Fail(const std::string& what) const
    {
        throw std::runtime_error(name_ + ":" + std::to_string(line_) + ": " + what);
    }

    void Copy(std::size_t n)
    {
        for (std::size_t i = 0; i < n && pos_ < in_.size(); ++i) {
            if (in_[pos_] == '\n')
                ++line_;
            out_ += in_[pos_++];
        }
    }

    // The identifier (or number) that ends right before the current byte.
    std::string_view WordBefore() const
    {
        std::size_t start = pos_;
        while (start > 0 && IsIdentifierByte(static_cast<unsigned char>(in_[start - 1])))
            --start;
        return in_.substr(start, pos_ - start);
    }

    static bool IsEncodingPrefix(std::string_view word)
    {
        return word == "u8" || word == "u" || word == "U" || word == "L";
    }

    void CopyLineComment()
    {
        // A backslash at the end of the line carries the comment on.
        while (pos_ < in_.size() && in_[pos_] != '\n') {
            if (in_[pos_] == '\\' && (Peek(1) == '\n' || (Peek(1) == '\r' && Peek(2) == '\n')))
                Copy(Peek(1) == '\r' ? 3 : 2);
            else
                Copy(1);
        }
    }

    void CopyBlockComment()
    {
        const std::size_t end = in_.find("*/", pos_ + 2);
        if (end == std::string_view::npos)
            Fail("comment without an end");
        Copy(end + 2 - pos_);
    }

    void StringLiteral()
    {
        std::string_view word = WordBefore();
        const bool raw = !word.empty() && word.back() == 'R';
        if (raw)
            word.remove_suffix(1);
        // Any other word before the quote is a macro or a suffix operator's
        // name, not part of the literal.
        const bool prefixed = IsEncodingPrefix(word);
        if (raw && (prefixed || word.empty()))
            RawLiteral(!prefixed);
        else if (prefixed)
            CopyQuoted('"');
        else
            ConvertQuoted('"');
    }

    void CharacterLiteral()
    {
        const std::string_view word = WordBefore();
        if (!word.empty() && word.front() >= '0' && word.front() <= '9')
            Copy(1); // a digit separator: 1'000
        else if (IsEncodingPrefix(word))
            CopyQuoted('\'');
        else
            ConvertQuoted('\'');
    }

    // From the opening quote to the closing one; an escape (a line splice
    // among them) is copied with the byte that it escapes.
    template <typename Byte>
    void Quoted(char quote, Byte byte)
    {
        Copy(1);
        while (pos_ < in_.size() && in_[pos_] != quote) {
            if (in_[pos_] == '\n')
                Fail("literal without an end");
            if (in_[pos_] == '\\') {
                if (static_cast<unsigned char>(Peek(1)) >= 0x80)
                    Fail("backslash before a non-ASCII character");
                Copy(2);
            } else {
                byte();
            }
        }
        if (pos_ >= in_.size())
            Fail("literal without an end");
        Copy(1);
    }

    void CopyQuoted(char quote)
    {
        Quoted(quote, [this] { Copy(1); });
    }

    void ConvertQuoted(char quote)
    {
        Quoted(quote, [this] {
            if (static_cast<unsigned char>(in_[pos_]) < 0x80)
                Copy(1);
            else
                ConvertCharacter();
        });
    }

    // One non-ASCII character at the current byte, as octal escapes.
    void ConvertCharacter()
    {
        const std::size_t length = Utf8Length(static_cast<unsigned char>(in_[pos_]));
        std::string bytes;
        if (pos_ + length > in_.size() || !encoder_.Encode(in_.substr(pos_, length), bytes))
            Fail("no code page 932 character for \"" + std::string(in_.substr(pos_, length)) + "\"");
        for (const char b : bytes)
            AppendOctal(static_cast<unsigned char>(b));
        pos_ += length;
    }

    void AppendOctal(unsigned char byte)
    {
        char escape[5];
        std::snprintf(escape, sizeof escape, "\\%03o", byte);
        out_ += escape;
    }

    // At the quote of R"delim( ... )delim", the R already copied.
    void RawLiteral(bool convert)
    {
        const std::size_t open = in_.find('(', pos_);
        if (open == std::string_view::npos)
            Fail("raw literal without a delimiter");
        const std::string close = ")" + std::string(in_.substr(pos_ + 1, open - pos_ - 1)) + "\"";
        const std::size_t end = in_.find(close, open);
        if (end == std::string_view::npos)
            Fail("raw literal without an end");
        const std::string_view body = in_.substr(open + 1, end - open - 1);
        bool ascii = true;
        for (const char c : body)
            ascii = ascii && static_cast<unsigned char>(c) < 0x80;
        if (!convert || ascii) {
            Copy(end + close.size() - pos_);
            return;
        }
        out_.pop_back(); // the R
        out_ += '"';
        pos_ = open + 1;
        while (pos_ < end) {
            const auto c = static_cast<unsigned char>(in_[pos_]);
            if (c >= 0x80) {
                ConvertCharacter();
                continue;
            }
            if (c == '\n') {
                // Ends this piece; the next line's piece continues it.
                out_ += "\\n\"\n\"";
                ++line_;
            } else if (c == '"' || c == '\\') {
                out_ += '\\';
                out_ += static_cast<char>(c);
            } else if (c < 0x20 || c == 0x7F) {
                AppendOctal(c);
            } else {
                out_ += static_cast<char>(c);
            }
            ++pos_;
        }
        out_ += '"';
        pos_ = end + close.size();
    }

    static std::string Escaped(std::string_view text)
    {
        std::string out;
        for (const char c : text) {
            if (c == '"' || c == '\\')
                out += '\\';
            out += c;
        }
        return out;
    }

    std::string_view in_;
    std::string name_;
    std::size_t pos_ = 0;
    int line_ = 1;
    std::string out_;
    Cp932Encoder encoder_;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: pelmor_cp932_copy INPUT OUTPUT\n";
        return 2;
    }
    try {
        std::ifstream input(argv[1], std::ios::binary);
        if (!input)
            throw std::runtime_error(std::string(argv[1]) + ": cannot be read");
        const std::string text{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
        const std::string copy = Copier(text, argv[1]).Run();
        const std::string temp = std::string(argv[2]) + ".tmp";
        {
            std::ofstream output(temp, std::ios::binary | std::ios::trunc);
            output << copy;
            if (!output.flush())
                throw std::runtime_error(temp + ": cannot be written");
        }
        if (std::rename(temp.c_str(), argv[2]) != 0)
            throw std::runtime_error(std::string(argv[2]) + ": cannot be written");
    } catch (const std::exception& error) {
        std::cerr << "pelmor_cp932_copy: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
