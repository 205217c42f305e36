#include "lists/DestOrder.h"

#include "DestRows.h"

#include <gtest/gtest.h>

#include <cstdio>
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

// Sorts a table built from `before` and checks the rows and the Count.
void ExpectSorted(void (*sort)(DestTable&), const Case& c)
{
    SCOPED_TRACE(c.what);
    DestTable table = MakeDestTable(c.before);
    table.Count = 42; // neither read nor changed
    sort(table);
    EXPECT_EQ(RowsOf(table), c.after);
    EXPECT_EQ(table.Count, 42);
}

TEST(SortDestListByName, OrdersByCodePage932Codes)
{
    const Case cases[] = {
        {"empty", {}, {}},
        {"one entry", {{"b", "1"}}, {{"b", "1"}}},
        {"in order", {{"a", "2"}, {"b", "1"}}, {{"a", "2"}, {"b", "1"}}},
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
    // The list ends at the first empty name, not at an empty address: the
    // empty entries after the list stay out of it, the empty address in it
    // is ordered.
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

} // namespace
} // namespace pelmor
