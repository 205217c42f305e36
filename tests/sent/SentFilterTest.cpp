/*
 * Checks how a search text picks records out of a list and how a record becomes a row to show. The
 * tests build their records in memory and compare the indices that SentFilter returns, or the
 * whole row that SentRowOf makes. The strings are taken as Shift-JIS, where the second byte of a
 * character can equal an ASCII letter or a backslash, so a search has to respect character bounds.
 */
#include "sent/SentFilter.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace pelmor {
namespace {

// The caller is the first argument here but the fourth field of SentRecord, so the arguments are
// not in the order of the fields.
SentRecord Record(std::string caller, std::string destName, std::string address, std::string memo)
{
    return {"　2024/05/01　09:30:15", std::move(destName), std::move(address), std::move(caller),
            DeliveryMode::MailerWithBody, std::move(memo)};
}

// One record whose caller is the text, its other fields empty.
TEST(SentSearch, FoldsLetterCaseAsTheCallerBoxAndTakesKanaAsTyped)
{
    const struct {
        const char* text;
        const char* search;
        bool found;
    } cases[] = {
        {"Suzuki Taro", "suzuki t", true},
        {"suzuki", "SUZ", true},
        {"ＳＵＺＵＫＩ商事", "ｓｕｚ", true},
        {"ｓｕｚｕｋｉ", "ＵＺＵ", true},
        {"ＳＵＺＵＫＩ", "suz", false},       // full-width and ASCII letters stay apart
        {"すずき", "すず", true},
        {"スズキ", "すず", false},            // katakana is not hiragana
        {"ｽｽﾞｷ", "スズ", false},              // nor half-width kana full-width
        {"鈴木様", "", true},
        {"", "", true},
        {"", "a", false},
        {"ア", "a", false},                   // ア is 83 41: its second byte is no 'A'
        {"ヂ", "A", false},                   // 83 61
        {"表ソ", "\\", false},                // 95 5C, 83 5C
        {"C:\\表", "\\", true},
        {"見積書の件", "積書", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.search);
        // The filter holds a single record, so a match is the list with index 0 and a miss is the
        // empty list.
        const SentFilter filter({Record(c.text, "", "", "")});
        EXPECT_EQ(filter.Matching(c.search), c.found ? std::vector<std::size_t>{0} : std::vector<std::size_t>{});
    }
}

TEST(SentFilter, MatchesTheCallerTheDestinationAndTheMemoInTheRecordsOrder)
{
    const SentFilter filter({
        Record("鈴木", "営業部", "sales@example.jp", "見積書の件\r\n"),
        Record("Sato", "総務", "soumu@example.jp", "ＦＡＸを送りました\r\n"),
        Record("たなか", "", "Tanaka@Example.jp", "折り返し\r\n"),
    });
    // The numbers are positions in the filter's records, in rising order. 木営 could match only if
    // the caller 鈴木 ran on into the destination 営業部, and jp見 only if the address ran on into the
    // memo.
    const struct {
        const char* search;
        std::vector<std::size_t> found;
    } cases[] = {
        {"", {0, 1, 2}},
        {"鈴木", {0}},            // the caller
        {"SATO", {1}},
        {"営業", {0}},            // the destination's name
        {"example.JP", {0, 1, 2}}, // the address
        {"tanaka@", {2}},
        {"ｆａｘ", {1}},          // the memo
        {"\r\n", {0, 1, 2}},
        {"タナカ", {}},
        {"木営", {}},             // never across two fields
        {"jp見", {}},
        {"折り返しお願い", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.search);
        EXPECT_EQ(filter.Matching(c.search), c.found);
    }
}

TEST(SentRow, ShowsTheStampAndTheDestinationsNameElseItsAddress)
{
    const auto row = [](std::string sentAt, std::string destName, std::string address) {
        SentRecord record = Record("鈴木", std::move(destName), std::move(address), "x");
        record.sentAt = std::move(sentAt);
        return SentRowOf(record);
    };
    EXPECT_EQ(row("　2024/05/01　09:30:15", "営業部", "sales@example.jp"),
              (SentRow{"2024/05/01　09:30:15", "営業部", "鈴木"}));
    EXPECT_EQ(row("2024/05/01　09:30:15", "", "sales@example.jp"),
              (SentRow{"2024/05/01　09:30:15", "sales@example.jp", "鈴木"}));
    // One leading full-width space is dropped and no more: of the two before x, one stays.
    EXPECT_EQ(row("　　x", "", ""), (SentRow{"　x", "", "鈴木"}));
    EXPECT_EQ(row("", "", ""), (SentRow{"", "", "鈴木"}));
}

} // namespace
} // namespace pelmor
