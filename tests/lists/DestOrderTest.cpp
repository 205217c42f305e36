/*
 * Checks the in-place sorting of a DestTable by name, by address, and through the flag that picks
 * between them. Rows compare by code page 932 character codes, equal keys keep their order, and a
 * name moves together with its address. Small cases go through ExpectSorted; a full reversed table
 * and generated names compared with std::stable_sort cover size and odd bytes.
 */
#include "lists/DestOrder.h"

#include "DestRows.h"

#include <gtest/gtest.h>

#include "text/Cp932.h"

#include <algorithm>
#include <cstdio>
#include <vector>
#include <string>

namespace pelmor {
namespace {

using test::DestRows;
using test::MakeDestTable;
using test::RowsOf;

struct Case {
    const char* what;
    DestRows before;
    DestRows after;
};

// Sorts a table built from `before`, with text left in the slot after its
// entries, and checks the rows and the Count: the slot is no part of the
// list and stays where it is.
void ExpectSorted(void (*sort)(DestTable&), const Case& c)
{
    SCOPED_TRACE(c.what);
    DestTable table = MakeDestTable(c.before);
    // '!' is 0x21, below letters and digits, so a sort running one slot too far would pull this
    // row ahead of one such as {"a", "1"}. `before` must leave a slot free for it.
    table.Entries[c.before.size()] = {"!past", "!past"};
    sort(table);
    DestRows after = c.after;
    after.emplace_back("!past", "!past");
    EXPECT_EQ(RowsOf(table), after);
    EXPECT_EQ(table.Count, static_cast<std::int32_t>(c.before.size()));
}

TEST(SortDestListByName, OrdersByCodePage932Codes)
{
    // A double-byte character counts as one 16-bit code. ｱ is 0xB1 and ア is 0x8341, so ｱ comes
    // first, although a comparison byte by byte would put 0x83 before 0xB1. Upper case precedes
    // lower case because B is 0x42 and a is 0x61.
    const Case cases[] = {
        {"empty", {}, {}},
        {"one entry", {{"b", "1"}}, {{"b", "1"}}},
        {"in order", {{"a", "2"}, {"b", "1"}}, {{"a", "2"}, {"b", "1"}}},
        {"in order with equal names", {{"A", "3"}, {"S", "2"}, {"S", "1"}}, {{"A", "3"}, {"S", "2"}, {"S", "1"}}},
        {"in order but the last", {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"B", "4"}},
         {{"B", "4"}, {"a", "1"}, {"b", "2"}, {"c", "3"}}},
        {"upper case first", {{"a", "1"}, {"B", "2"}}, {{"B", "2"}, {"a", "1"}}},
        {"single-byte before double-byte",
         {{"漢字", "1"}, {"ア", "2"}, {"ｱ", "3"}, {"Z", "4"}},
         {{"Z", "4"}, {"ｱ", "3"}, {"ア", "2"}, {"漢字", "1"}}},
        {"prefix first", {{"abcd", "1"}, {"abc", "2"}}, {{"abc", "2"}, {"abcd", "1"}}},
        {"equal names keep their order",
         {{"S", "2"}, {"S", "1"}, {"A", "3"}, {"S", "0"}},
         {{"A", "3"}, {"S", "2"}, {"S", "1"}, {"S", "0"}}},
    };
    for (const Case& c : cases)
        ExpectSorted(SortDestListByName, c);
}

TEST(SortDestListByAddress, OrdersByAddressAndKeepsEachNameWithItsAddress)
{
    // An empty address in the list is ordered like any other.
    const Case cases[] = {
        {"one entry", {{"b", ""}}, {{"b", ""}}},
        {"empty address first",
         {{"X", "b@x"}, {"Z", "a@x"}, {"Y", ""}},
         {{"Y", ""}, {"Z", "a@x"}, {"X", "b@x"}}},
        {"equal addresses keep their order",
         {{"C", "same"}, {"A", "same"}, {"B", "first"}},
         {{"B", "first"}, {"C", "same"}, {"A", "same"}}},
    };
    for (const Case& c : cases)
        ExpectSorted(SortDestListByAddress, c);
}

TEST(SortDestList, SortsByNameOnlyWhenTheFlagIsOne)
{
    // These rows are already in address order, so the flags other than 1 must give them back as
    // they are.
    const DestRows rows = {{"b", "1"}, {"a", "2"}};
    const DestRows byName = {{"a", "2"}, {"b", "1"}};
    for (const int flag : {1, 0, 2, -1}) {
        SCOPED_TRACE(flag);
        DestTable table = MakeDestTable(rows);
        SortDestList(table, flag);
        EXPECT_EQ(RowsOf(table), flag == 1 ? byName : rows);
    }
}

TEST(SortDestList, FullTableInReverseOrderEndsSorted)
{
    DestRows reversed;
    DestRows sorted;
    for (int i = kListCapacity - 1; i >= 0; --i) {
        char key[8];
        // Zero padding makes text order match number order: "n002" sorts before "n010", where "n2"
        // would come after "n10". Name and address share the key, so one expected list serves both
        // flags.
        std::snprintf(key, sizeof key, "%03d", i);
        reversed.emplace_back(std::string("n") + key, std::string("a") + key);
    }
    sorted.assign(reversed.rbegin(), reversed.rend());
    for (const int flag : {1, 0}) {
        SCOPED_TRACE(flag);
        DestTable table = MakeDestTable(reversed);
        SortDestList(table, flag);
        EXPECT_EQ(RowsOf(table), sorted);
    }
}

// The ordering must be the stable order of CodeOrder, also for long keys
// that share long beginnings and for texts with bytes that are not valid
// code page 932.
TEST(SortDestList, MatchesAStableSortByCodeOrder)
{
    // \x81 and \xFC are lead bytes. One may join the start of the next piece into another
    // character, as \x81 and A make the code 0x8141, or end the name with no second byte.
    const std::string pieces[] = {"a", "A", "ｱ", "ア", "亜", "営業部", "\x81", "\xFC", "x@example.com", "1"};
    unsigned seed = 7;
    // The fixed seed repeats the same names on each run, so a failing round and row can be
    // reproduced. The shift drops the low bits, which repeat quickly in this kind of generator.
    const auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    for (int round = 0; round < 50; ++round) {
        DestTable table;
        std::vector<DestEntry> expected;
        const int count = 2 + static_cast<int>(next() % 60);
        for (int i = 0; i < count; ++i) {
            std::string name = "営業部第一課";  // a long shared beginning
            for (unsigned n = next() % 6; n > 0; --n)
                name += pieces[next() % std::size(pieces)];
            // The address records the insertion position. Names that got no added piece are equal,
            // and only this number shows whether they kept their order.
            table.Entries[i] = {name, std::to_string(i)};
            expected.push_back(table.Entries[i]);
        }
        table.Count = count;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const DestEntry& a, const DestEntry& b) { return CodeOrder(a.Name, b.Name) < 0; });
        SortDestList(table, 1);
        for (int i = 0; i < count; ++i) {
            ASSERT_EQ(table.Entries[i].Name, expected[i].Name) << "round " << round << " row " << i;
            ASSERT_EQ(table.Entries[i].Address, expected[i].Address) << "round " << round << " row " << i;
        }
    }
}

} // namespace
} // namespace pelmor
