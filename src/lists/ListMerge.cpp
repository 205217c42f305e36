/*
 * Treats lists as multisets of rows: the difference between two states of a list is worked out
 * first, its removals are taken from a third list, and its additions are appended before sorting.
 * Names are removed by exact text but added and sorted with letter case folded, while destinations
 * are removed by exact name and address and added without a duplicate check. Rows are string
 * views, so the texts behind the inputs must outlive the result.
 */
#include "lists/ListMerge.h"

#include "lists/DestOrder.h"
#include "text/Cp932.h"

#include <algorithm>
#include <map>
#include <utility>

namespace pelmor {

namespace {

template <typename Row>
struct Change {
    std::map<Row, int> removed; // each row with the number of times it went
    std::vector<Row> added;     // in the order of `after`
};

// Counts `before` into `removed`, then lets each row of `after` cancel one count; a row with no
// count left is an addition. With before = {A, A, B} and after = {A, C}, `removed` ends as A:1,
// B:1 and `added` as {C}. Counts of zero stay in the map, so a reader must test for more than
// zero, not just for presence.
template <typename Row>
Change<Row> ChangeBetween(const std::vector<Row>& before, const std::vector<Row>& after)
{
    Change<Row> change;
    for (const Row& row : before)
        ++change.removed[row];
    for (const Row& row : after) {
        const auto kept = change.removed.find(row);
        if (kept != change.removed.end() && kept->second > 0)
            --kept->second;
        else
            change.added.push_back(row);
    }
    return change;
}

template <typename Row>
bool NothingChanged(const std::vector<Row>& before, const std::vector<Row>& after)
{
    if (before.size() != after.size())
        return false;
    // With equal sizes, nothing added means each row of `after` cancelled one of `before`, so
    // nothing was removed either.
    return ChangeBetween(before, after).added.empty();
}

// `now` without the rows the change took out, once each.
template <typename Row>
std::vector<Row> WithoutRemoved(const std::vector<Row>& now, Change<Row>& change)
{
    std::vector<Row> rows;
    rows.reserve(now.size() + change.added.size());
    for (const Row& row : now) {
        const auto removed = change.removed.find(row);
        if (removed != change.removed.end() && removed->second > 0)
            --removed->second;
        else
            rows.push_back(row);
    }
    return rows;
}

struct FoldedLess {
    bool operator()(std::string_view a, std::string_view b) const { return CompareIgnoringCase(a, b) < 0; }
};

std::string_view OrderField(const DestRow& row, int sortByName)
{
    return sortByName == 1 ? row.name : row.address;
}

} // namespace

std::vector<std::string_view> MergeNameRows(const std::vector<std::string_view>& now,
                                            const std::vector<std::string_view>& before,
                                            const std::vector<std::string_view>& after)
{
    Change<std::string_view> change = ChangeBetween(before, after);
    std::vector<std::string_view> rows = WithoutRemoved(now, change);
    // Each name to add, once, with whether the list holds it already.
    std::map<std::string_view, bool, FoldedLess> held;
    for (const std::string_view name : change.added)
        held.emplace(name, false);
    for (const std::string_view name : rows)
        if (const auto found = held.find(name); found != held.end())
            found->second = true;
    // The flag is set on the first append, so when "Ann" and "ANN" are both added only the first
    // goes in. Changing "ann" to "Ann" still works where `now` held just the old spelling: that
    // row has left `rows` by now, so the flag is false.
    for (const std::string_view name : change.added) {
        bool& there = held.find(name)->second;
        if (!there) {
            rows.push_back(name);
            there = true;
        }
    }
    OrderNameRows(rows);
    return rows;
}

std::vector<DestRow> MergeDestRows(const std::vector<DestRow>& now, const std::vector<DestRow>& before,
                                   const std::vector<DestRow>& after, int sortByName)
{
    Change<DestRow> change = ChangeBetween(before, after);
    std::vector<DestRow> rows = WithoutRemoved(now, change);
    rows.insert(rows.end(), change.added.begin(), change.added.end());
    OrderDestRows(rows, sortByName);
    return rows;
}

bool SameNameRows(const std::vector<std::string_view>& before, const std::vector<std::string_view>& after)
{
    return NothingChanged(before, after);
}

bool SameDestRows(const std::vector<DestRow>& before, const std::vector<DestRow>& after)
{
    return NothingChanged(before, after);
}

void OrderNameRows(std::vector<std::string_view>& rows)
{
    std::stable_sort(rows.begin(), rows.end(), FoldedLess{});
}

void OrderDestRows(std::vector<DestRow>& rows, int sortByName)
{
    std::vector<std::string_view> keys;
    keys.reserve(rows.size());
    for (const DestRow& row : rows)
        keys.push_back(OrderField(row, sortByName));
    std::vector<DestRow> ordered;
    ordered.reserve(rows.size());
    for (const std::size_t i : DestOrderOf(keys))
        ordered.push_back(rows[i]);
    rows = std::move(ordered);
}

} // namespace pelmor
