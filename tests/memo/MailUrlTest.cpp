/*
 * Checks the mailto URL that MailUrl builds from a caller name, a destination index, a body text
 * and a table of destinations. Each test compares the URL with a literal. The two escaping tests
 * also take the URL apart with SplitMailUrl and compare the pieces with the raw input, which
 * PartsOf puts in the same shape. The literal pins which bytes are escaped; the split shows that
 * the input comes back as one address, one subject and at most one body.
 */
#include "memo/MailUrl.h"

#include "DestRows.h"
#include "MailUrlParts.h"
#include "MemoForms.h"
#include "memo/MemoText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace pelmor {
namespace {

// What a mail program takes from the URL of `address`, `caller` and `body`.
test::MailUrlParts PartsOf(const std::string& address, const std::string& caller, const std::string& body)
{
    // The texts go in unescaped, so a match means the URL's escapes turn back into the input:
    // "50%" travels as 50%25 and has to read back as "50%".
    test::MailUrlParts parts{address, {{"Subject", "【ペルモア】" + caller + "様より"}}};
    // An empty body means no body field at all, not a field with an empty value, as MailUrl then
    // leaves out "&body=".
    if (!body.empty())
        parts.fields.emplace_back("body", body);
    return parts;
}

TEST(MailUrl, WorkedMemoWithoutDestinationIs337Bytes)
{
    // Index -1 stands for no destination, so an empty table is enough and the '?' follows
    // "mailto:" directly.
    const std::string url = MailUrl("鈴木", -1, ComposeMemoText(test::WorkedForm()), DestTable{});
    const std::string expected = "mailto:?Subject=【ペルモア】鈴木様より&body="
                                 "--------%20伝言（ここから）--------%0D%0A"
                                 "%0D%0A"
                                 "■鈴木　様より%0D%0A"
                                 "%0D%0A"
                                 "■日時：　2024/05/01　09:30:15%0D%0A"
                                 "%0D%0A"
                                 "■電話がありました%0D%0A"
                                 "%0D%0A"
                                 "■電話をください%0D%0A"
                                 "　TEL：03-1111-2222%0D%0A"
                                 "%0D%0A"
                                 "■用件%0D%0A"
                                 "見積書の件%0D%0A"
                                 "折り返しお願いします%0D%0A"
                                 "--------%20伝言（ここまで）--------%0D%0A";
    // 38 bytes up to 様より, 6 for "&body=" and 293 for the memo. The memo is 229 bytes raw; its 15
    // line breaks grow from 2 to 6 bytes each and its 2 spaces from 1 to 3, so 229 + 60 + 4 = 293.
    EXPECT_EQ(url.size(), 337u);
    EXPECT_EQ(url, expected);
}

TEST(MailUrl, AddressComesFromTheChosenDestination)
{
    // The middle entry has a name but no address. Index 1 must give the same URL as index -1, and
    // index 2 must still reach the third entry.
    const DestTable destList =
        test::MakeDestTable({{"本社", "a@example.com"}, {"空", ""}, {"支社", "b+c&d@example.com"}});
    const struct {
        const char* what;
        std::int32_t destIndex;
        std::string url;
    } cases[] = {
        {"no destination", -1, "mailto:?Subject=【ペルモア】鈴木様より"},
        {"first entry", 0, "mailto:a@example.com?Subject=【ペルモア】鈴木様より"},
        {"empty address counts as none", 1, "mailto:?Subject=【ペルモア】鈴木様より"},
        {"an ampersand in the address is escaped", 2, "mailto:b+c%26d@example.com?Subject=【ペルモア】鈴木様より"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MailUrl("鈴木", c.destIndex, "", destList), c.url);
    }
}

// In the name and the body, control characters, space, DEL and the signs " # $ % & ' < > become %
// and two upper-case hex digits. These codes all lie below 40 hex, except DEL, so none can be the
// second byte of a double-byte character. ー, 表 and ソ end in 5B or 5C, the codes of [ and \, so
// escaping those two signs byte by byte would tear such characters apart.
TEST(MailUrl, EscapesWhatWouldBreakTheCallerNameOrTheBody)
{
    // A percent sign is escaped only where the input holds one: a typed "%0A" becomes %250A, while
    // the %0D%0A made from a line break is not escaped again.
    const struct {
        const char* what;
        std::string caller;
        std::string body;
        std::string url;
    } cases[] = {
        {"ampersand in body", "a", "A&B", "mailto:?Subject=【ペルモア】a様より&body=A%26B"},
        {"percent in body", "a", "50%", "mailto:?Subject=【ペルモア】a様より&body=50%25"},
        {"hash in body", "a", "#1", "mailto:?Subject=【ペルモア】a様より&body=%231"},
        {"a name that would add a recipient", "x&bcc=someone@example.com", "",
         "mailto:?Subject=【ペルモア】x%26bcc=someone@example.com様より"},
        {"hash and percent in name", "#5%", "", "mailto:?Subject=【ペルモア】%235%25様より"},
        {"line break", "a", "1\r\n2", "mailto:?Subject=【ペルモア】a様より&body=1%0D%0A2"},
        {"an escape typed by the user stays text", "a", "%0A", "mailto:?Subject=【ペルモア】a様より&body=%250A"},
        // The shell puts the URL into the mail program's command line as
        // it is ("%1"): a quote or a space would end the URL's argument
        // there, and the rest would become arguments of their own.
        {"a name that would add an attachment", "x\" /a \"C:\\evil.txt", "",
         "mailto:?Subject=【ペルモア】x%22%20/a%20%22C:\\evil.txt様より"},
        {"quotes and spaces that would cut the body short", "a", "He said \"call me\" at 5",
         "mailto:?Subject=【ペルモア】a様より&body=He%20said%20%22call%20me%22%20at%205"},
        {"what a shell acts on, in the name", "'$x' <y>", "", "mailto:?Subject=【ペルモア】%27%24x%27%20%3Cy%3E様より"},
        {"what a shell acts on, in the body", "a", "'$x' <y>", "mailto:?Subject=【ペルモア】a様より&body=%27%24x%27%20%3Cy%3E"},
        {"control characters in the name", "\t\x01\x1F\x7F", "", "mailto:?Subject=【ペルモア】%09%01%1F%7F様より"},
        {"control characters in the body", "a", "1\t2\x01\x1F\x7F", "mailto:?Subject=【ペルモア】a様より&body=1%092%01%1F%7F"},
        {"double-byte text and full-width spaces raw", "山田　太郎", "漢字ー表　ソ",
         "mailto:?Subject=【ペルモア】山田　太郎様より&body=漢字ー表　ソ"},
        {"everything else raw", "a?b=c+d", "?=+,;:/@()[]{}*!~`|^\\_-.",
         "mailto:?Subject=【ペルモア】a?b=c+d様より&body=?=+,;:/@()[]{}*!~`|^\\_-."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string url = MailUrl(c.caller, -1, c.body, DestTable{});
        EXPECT_EQ(url, c.url);
        EXPECT_EQ(test::SplitMailUrl(url), PartsOf("", c.caller, c.body));
    }
}

// An address from the list file names a recipient and nothing else: what
// would end it, start a field, a fragment or an escape is escaped; a plain
// address stays byte for byte as the list holds it.
TEST(MailUrl, EscapesWhatWouldLetTheAddressAddFields)
{
    // `head` is the URL up to the '?' that starts the fields. The address needs its own '?'
    // escaped, which the name and the body do not, because the first raw '?' ends the recipient.
    const struct {
        const char* what;
        std::string address;
        std::string head;
    } cases[] = {
        {"plain", "boss.name-1_x+tag@sub.example.co.jp", "mailto:boss.name-1_x+tag@sub.example.co.jp"},
        {"more recipients and fields", "boss@example.com?cc=evil@x&bcc=evil2@x",
         "mailto:boss@example.com%3Fcc=evil@x%26bcc=evil2@x"},
        {"fragment", "boss@example.com#x", "mailto:boss@example.com%23x"},
        {"escape typed in the list", "a%40b", "mailto:a%2540b"},
        {"control characters, space and DEL", "a\r\nb\tc d\x7F\x01\x1F", "mailto:a%0D%0Ab%09c%20d%7F%01%1F"},
        {"what a command line or a shell acts on", "\"a b\"<x@y>$'", "mailto:%22a%20b%22%3Cx@y%3E%24%27"},
        {"a comma between recipients stays", "a@x.jp,b@y.jp", "mailto:a@x.jp,b@y.jp"},
        {"double-byte text stays raw", "山田@例え.jp", "mailto:山田@例え.jp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One entry and a count of 1 go together, so that index 0 below names an entry of the
        // table.
        DestTable destList;
        destList.Entries[0] = {"宛先", c.address};
        destList.Count = 1;
        const std::string url = MailUrl("鈴木", 0, "本文", destList);
        EXPECT_EQ(url, c.head + "?Subject=【ペルモア】鈴木様より&body=本文");
        // The address has to read back as the list holds it: a%2540b gives "a%40b" again, not
        // "a@b".
        EXPECT_EQ(test::SplitMailUrl(url), PartsOf(c.address, "鈴木", "本文"));
    }
}

} // namespace
} // namespace pelmor
