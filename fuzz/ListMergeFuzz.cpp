// The merge of a window's change into a list file changed elsewhere: for
// any three lists (the file now, the window's rows before and after its
// change), the result holds only rows of the file or of the change, in the
// list's order, with every row the change added (for names: once, letter
// case folded), and with no change it is the file's rows as they are.
// Input: now, NUL, before, NUL, after; one row a line, a destination's
// name and address split at its first TAB.

#include "FuzzSupport.h"
#include "lists/ListMerge.h"
#include "text/Cp932.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

using pelmor::DestRow;
using pelmor::fuzz::Shown;

std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        if (end > 0)
            lines.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

std::vector<DestRow> DestRowsOf(const std::vector<std::string_view>& lines)
{
    std::vector<DestRow> rows;
    for (const std::string_view line : lines) {
        const std::size_t tab = std::min(line.find('\t'), line.size());
        rows.push_back({line.substr(0, tab), line.substr(std::min(tab + 1, line.size()))});
    }
    return rows;
}

// The rows of `after` that `before` does not hold, counted as a multiset.
template <typename Row>
std::vector<Row> Added(const std::vector<Row>& before, const std::vector<Row>& after)
{
    std::map<Row, int> held;
    for (const Row& row : before)
        ++held[row];
    std::vector<Row> added;
    for (const Row& row : after)
        if (held[row]-- <= 0)
            added.push_back(row);
    return added;
}

template <typename Row>
bool Contains(const std::vector<Row>& rows, const Row& row)
{
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

std::string NameDetail(std::string_view row)
{
    return Shown(row);
}

std::string DestDetail(const DestRow& row)
{
    return Shown(row.name) + " " + Shown(row.address);
}

void CheckNames(const std::vector<std::string_view>& now, const std::vector<std::string_view>& before,
                const std::vector<std::string_view>& after)
{
    const std::vector<std::string_view> merged = pelmor::MergeNameRows(now, before, after);
    for (const std::string_view row : merged)
        PELMOR_FUZZ_CHECK(Contains(now, row) || Contains(after, row), "a row from nowhere: " + NameDetail(row));
    for (std::size_t i = 1; i < merged.size(); ++i)
        PELMOR_FUZZ_CHECK(pelmor::CompareIgnoringCase(merged[i - 1], merged[i]) <= 0,
                          "out of order: " + NameDetail(merged[i - 1]) + " " + NameDetail(merged[i]));
    for (const std::string_view row : Added(before, after)) {
        const auto folded = std::count_if(merged.begin(), merged.end(), [&](std::string_view m) {
            return pelmor::EqualsIgnoringCase(m, row);
        });
        PELMOR_FUZZ_CHECK(folded >= 1, "an added name is missing: " + NameDetail(row));
    }
    if (pelmor::SameNameRows(before, after)) {
        std::vector<std::string_view> ordered = now;
        pelmor::OrderNameRows(ordered);
        PELMOR_FUZZ_CHECK(merged == ordered, "no change, yet the file's rows changed");
    }
}

void CheckDests(const std::vector<DestRow>& now, const std::vector<DestRow>& before,
                const std::vector<DestRow>& after, int sortByName)
{
    const std::vector<DestRow> merged = pelmor::MergeDestRows(now, before, after, sortByName);
    for (const DestRow& row : merged)
        PELMOR_FUZZ_CHECK(Contains(now, row) || Contains(after, row), "a row from nowhere: " + DestDetail(row));
    for (std::size_t i = 1; i < merged.size(); ++i) {
        const auto key = [&](const DestRow& r) { return sortByName == 1 ? r.name : r.address; };
        PELMOR_FUZZ_CHECK(pelmor::CodeOrder(key(merged[i - 1]), key(merged[i])) <= 0,
                          "out of order: " + DestDetail(merged[i - 1]) + " " + DestDetail(merged[i]));
    }
    // Equal destinations are allowed: each one added is there once more.
    for (const DestRow& row : Added(before, after))
        PELMOR_FUZZ_CHECK(std::count(merged.begin(), merged.end(), row) >=
                              std::count(after.begin(), after.end(), row) -
                                  std::count(before.begin(), before.end(), row),
                          "an added destination is missing: " + DestDetail(row));
    if (pelmor::SameDestRows(before, after)) {
        std::vector<DestRow> ordered = now;
        pelmor::OrderDestRows(ordered, sortByName);
        PELMOR_FUZZ_CHECK(merged == ordered, "no change, yet the file's rows changed");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string_view> fields =
        pelmor::fuzz::Fields({reinterpret_cast<const char*>(data), size}, 3);
    if (fields.size() < 3)
        return 0;
    const std::vector<std::string_view> now = Lines(fields[0]);
    const std::vector<std::string_view> before = Lines(fields[1]);
    const std::vector<std::string_view> after = Lines(fields[2]);
    CheckNames(now, before, after);
    CheckDests(DestRowsOf(now), DestRowsOf(before), DestRowsOf(after), size % 2 == 0 ? 1 : 0);
    return 0;
}
