// The mail URL: taken apart as a mail program takes it ("mailto:", the
// address up to the first "?", then fields split at "&", each name=value at
// its first "="), and percent-decoded, it gives back exactly the address,
// the subject with the caller's name and the body; it has no other field
// and no fragment.
//
// Input: caller name, NUL, address, NUL, body (the body keeps further NULs).

#include "FuzzSupport.h"
#include "memo/MailUrl.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using pelmor::fuzz::Shown;

// 【ペルモア】 and 様より in code page 932, written out here rather than
// taken from a literal, so that this check does not share the literal
// conversion that the program's build depends on.
constexpr std::string_view kSubjectHead = "\x81\x79\x83\x79\x83\x8B\x83\x82\x83\x41\x81\x7A";
constexpr std::string_view kSubjectTail = "\x97\x6C\x82\xE6\x82\xE8";

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Nothing when a "%" is not followed by two hex digits.
std::optional<std::string> PercentDecoded(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size() || HexValue(text[i + 1]) < 0 || HexValue(text[i + 2]) < 0)
            return std::nullopt;
        out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
        i += 2;
    }
    return out;
}

void CheckUrl(std::string_view caller, std::int32_t destIndex, std::string_view address, std::string_view body,
              const pelmor::DestTable& destList)
{
    const std::string url = pelmor::MailUrl(caller, destIndex, body, destList);
    // Built only for a failure's message.
    const auto what = [&] {
        return "caller " + Shown(caller) + ", address " + Shown(address) + ", body " + Shown(body) + " gave " +
               Shown(url);
    };
    constexpr std::string_view kScheme = "mailto:";
    PELMOR_FUZZ_CHECK(url.compare(0, kScheme.size(), kScheme) == 0, what());
    PELMOR_FUZZ_CHECK(url.find('#') == std::string::npos, "a fragment: " + what());
    const std::string_view rest = std::string_view(url).substr(kScheme.size());
    const std::size_t question = rest.find('?');
    PELMOR_FUZZ_CHECK(question != std::string_view::npos, "no query: " + what());

    PELMOR_FUZZ_CHECK(PercentDecoded(rest.substr(0, question)) == std::string(address), "the address: " + what());

    std::map<std::string, std::vector<std::optional<std::string>>> fields;
    std::string_view query = rest.substr(question + 1);
    for (;;) {
        const std::size_t amp = query.find('&');
        const std::string_view field = query.substr(0, amp);
        const std::size_t equals = field.find('=');
        PELMOR_FUZZ_CHECK(equals != std::string_view::npos, "a field without \"=\": " + what());
        fields[std::string(field.substr(0, equals))].push_back(PercentDecoded(field.substr(equals + 1)));
        if (amp == std::string_view::npos)
            break;
        query.remove_prefix(amp + 1);
    }

    std::map<std::string, std::vector<std::optional<std::string>>> expected;
    expected["Subject"].push_back(std::string(kSubjectHead) + std::string(caller) + std::string(kSubjectTail));
    if (!body.empty())
        expected["body"].push_back(std::string(body));
    PELMOR_FUZZ_CHECK(fields == expected, "the fields: " + what());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string_view> fields =
        pelmor::fuzz::Fields(std::string_view(reinterpret_cast<const char*>(data), size), 3);
    const std::string_view caller = fields[0];
    const std::string_view address = fields.size() > 1 ? fields[1] : std::string_view();
    const std::string_view body = fields.size() > 2 ? fields[2] : std::string_view();

    // Entry 1 is the destination; entry 0 has an address of its own.
    static pelmor::DestTable* const destList = [] {
        auto* table = new pelmor::DestTable;
        table->Entries[0] = {"\x96\x7B\x8E\xD0", "head@example.com"};
        table->Entries[1].Name = "\x88\xB6\x90\xE6";
        table->Count = 2;
        return table;
    }();
    destList->Entries[1].Address = address;

    CheckUrl(caller, 1, address, body, *destList);
    // No destination, and an index past the table, name no recipient.
    CheckUrl(caller, -1, {}, body, *destList);
    CheckUrl(caller, pelmor::kListCapacity, {}, body, *destList);
    return 0;
}
