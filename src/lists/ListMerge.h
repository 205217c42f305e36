#pragma once
// What a window changed in its copy of a list, applied to the list's rows
// as they are now in its file, which another copy of the program or a
// person may have changed in the meantime.

#include <string_view>
#include <tuple>
#include <vector>

namespace pelmor {

// One destination, its texts held elsewhere.
struct DestRow {
    std::string_view name;
    std::string_view address;

    friend bool operator==(const DestRow& a, const DestRow& b)
    {
        return a.name == b.name && a.address == b.address;
    }
    friend bool operator<(const DestRow& a, const DestRow& b)
    {
        return std::tie(a.name, a.address) < std::tie(b.name, b.address);
    }
};

// The rows of `now` with the change from `before` to `after` applied, put
// in the list's order (see below): each row that `before` holds and
// `after` no longer does is taken out of `now` once, where `now` still
// holds it, and each row that `after` holds and `before` did not is added.
// A changed row counts as one taken out and one added. A name is added
// only where `now` does not hold it yet, letter case folded, as the name
// boxes match it; equal destinations are allowed. The views of the result
// point into the three inputs.
std::vector<std::string_view> MergeNameRows(const std::vector<std::string_view>& now,
                                            const std::vector<std::string_view>& before,
                                            const std::vector<std::string_view>& after);
std::vector<DestRow> MergeDestRows(const std::vector<DestRow>& now, const std::vector<DestRow>& before,
                                   const std::vector<DestRow>& after, int sortByName);

// True when `before` and `after` hold the same rows, whatever their order.
bool SameNameRows(const std::vector<std::string_view>& before, const std::vector<std::string_view>& after);
bool SameDestRows(const std::vector<DestRow>& before, const std::vector<DestRow>& after);

// The names' order is that of the sorted name boxes: code page 932 order
// with letter case folded, equal names as they came. Destinations go by
// display name when `sortByName` is 1, else by address (see DestOrder.h).
void OrderNameRows(std::vector<std::string_view>& rows);
void OrderDestRows(std::vector<DestRow>& rows, int sortByName);

} // namespace pelmor
