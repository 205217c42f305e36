#pragma once
// A mailto: URL taken apart as a mail program takes it: "mailto:", the
// address up to the first "?", then fields split at "&", each name=value at
// its first "="; the address and the values percent-decoded. And a memo as
// the URL's body carries it. Used by the tests and the mail URL's fuzz
// target, so it needs the standard library only and holds no code page 932
// literal.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pelmor::test {

struct MailUrlParts {
    std::string address;
    // Name (as written) and decoded value, in the URL's order.
    std::vector<std::pair<std::string, std::string>> fields;

    bool operator==(const MailUrlParts&) const = default;
};

// Nothing when a "%" is not followed by two hex digits.
inline std::optional<std::string> PercentDecoded(std::string_view text)
{
    const auto hex = [](char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        return -1;
    };
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size() || hex(text[i + 1]) < 0 || hex(text[i + 2]) < 0)
            return std::nullopt;
        out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
        i += 2;
    }
    return out;
}

// Nothing when the URL is not "mailto:", has no "?", has a field without
// "=" or a broken escape.
inline std::optional<MailUrlParts> SplitMailUrl(std::string_view url)
{
    constexpr std::string_view kScheme = "mailto:";
    if (url.substr(0, kScheme.size()) != kScheme)
        return std::nullopt;
    std::string_view rest = url.substr(kScheme.size());
    const std::size_t question = rest.find('?');
    if (question == std::string_view::npos)
        return std::nullopt;
    MailUrlParts parts;
    const std::optional<std::string> address = PercentDecoded(rest.substr(0, question));
    if (!address)
        return std::nullopt;
    parts.address = *address;
    rest.remove_prefix(question + 1);
    for (;;) {
        const std::size_t amp = rest.find('&');
        const std::string_view field = rest.substr(0, amp);
        const std::size_t equals = field.find('=');
        if (equals == std::string_view::npos)
            return std::nullopt;
        std::optional<std::string> value = PercentDecoded(field.substr(equals + 1));
        if (!value)
            return std::nullopt;
        parts.fields.emplace_back(std::string(field.substr(0, equals)), std::move(*value));
        if (amp == std::string_view::npos)
            return parts;
        rest.remove_prefix(amp + 1);
    }
}

// `text` as the URL's body carries it, for a text whose only bytes that the
// URL escapes are spaces and CR LF line breaks, as in a composed memo.
inline std::string MemoBodyEscaped(std::string_view text)
{
    std::string out;
    for (const char c : text)
        out += c == ' ' ? "%20" : c == '\r' ? "%0D" : c == '\n' ? "%0A" : std::string(1, c);
    return out;
}

} // namespace pelmor::test
