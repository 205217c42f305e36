#include "memo/MailUrl.h"

#include "MemoForms.h"
#include "memo/MemoText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace pelmor {
namespace {

DestTable MakeDestList(const std::vector<DestEntry>& entries)
{
    DestTable table;
    for (const DestEntry& entry : entries)
        table.Entries[static_cast<std::size_t>(table.Count++)] = entry;
    return table;
}

TEST(MailUrl, WorkedMemoWithoutDestinationIs333Bytes)
{
    const std::string url = MailUrl("鈴木", -1, ComposeMemoText(test::WorkedForm()), DestTable{});
    const std::string expected = "mailto:?Subject=【ペルモア】鈴木様より&body="
                                 "-------- 伝言（ここから）--------%0D%0A"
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
                                 "-------- 伝言（ここまで）--------%0D%0A";
    EXPECT_EQ(url.size(), 333u);
    EXPECT_EQ(url, expected);
}

TEST(MailUrl, AddressComesFromTheChosenDestination)
{
    const DestTable destList =
        MakeDestList({{"本社", "a@example.com"}, {"空", ""}, {"支社", "b+c&d@example.com"}});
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

TEST(MailUrl, EscapesWhatWouldBreakTheCallerNameOrTheBody)
{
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
        {"everything else raw", "山 田", "a b?c=d+e\t漢字ー表",
         "mailto:?Subject=【ペルモア】山 田様より&body=a b?c=d+e\t漢字ー表"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MailUrl(c.caller, -1, c.body, DestTable{}), c.url);
    }
}

// An address from the list file names a recipient and nothing else: what
// would end it, start a field, a fragment or an escape is escaped; a plain
// address stays byte for byte as the list holds it.
TEST(MailUrl, EscapesWhatWouldLetTheAddressAddFields)
{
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
        {"line break, tab, space and DEL", "a\r\nb\tc d\x7F", "mailto:a%0D%0Ab%09c%20d%7F"},
        {"double-byte text stays raw", "山田@例え.jp", "mailto:山田@例え.jp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DestTable destList;
        destList.Entries[0] = {"宛先", c.address};
        destList.Count = 1;
        EXPECT_EQ(MailUrl("鈴木", 0, "本文", destList), c.head + "?Subject=【ペルモア】鈴木様より&body=本文");
    }
}

} // namespace
} // namespace pelmor
