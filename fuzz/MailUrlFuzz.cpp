// The mail URL: taken apart as a mail program takes it ("mailto:", the
// address up to the first "?", then fields split at "&", each name=value at
// its first "="), and percent-decoded, it gives back exactly the address,
// the subject with the caller's name and the body; it has no other field
// and no fragment. Nor does it hold raw any byte that a command line or a
// shell splits on or acts on (space, quotes, "$", "<", ">", controls): the
// shell puts it into the mail program's command line as it is.
//
// Input: caller name, NUL, address, NUL, body (the body keeps further NULs).

#include "../tests/support/MailUrlParts.h"
#include "FuzzSupport.h"
#include "memo/MailUrl.h"

#include <cstddef>
#include <cstdint>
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

// What a command line or a shell splits on or acts on, and what may not
// stand raw in a URI: the URL never holds such a byte raw.
bool SplitsACommandLine(unsigned char b)
{
    return b <= 0x20 || b == 0x7F || b == '"' || b == '\'' || b == '$' || b == '<' || b == '>';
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
    PELMOR_FUZZ_CHECK(url.find('#') == std::string::npos, "a fragment: " + what());
    for (const char c : url)
        PELMOR_FUZZ_CHECK(!SplitsACommandLine(static_cast<unsigned char>(c)),
                          "a raw " + Shown({&c, 1}) + ": " + what());

    pelmor::test::MailUrlParts expected{std::string(address),
                                        {{"Subject", std::string(kSubjectHead) + std::string(caller) +
                                                         std::string(kSubjectTail)}}};
    if (!body.empty())
        expected.fields.emplace_back("body", std::string(body));
    PELMOR_FUZZ_CHECK(pelmor::test::SplitMailUrl(url) == expected, "the parts: " + what());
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
