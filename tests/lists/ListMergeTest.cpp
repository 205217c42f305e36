/*
 * Checks a three-way merge of list rows. What changed between `before` and `after` is applied to
 * `now`, the rows the file holds at present, and the result comes back sorted. An added name that
 * differs from a present one only in letter case is left out, while destinations may repeat.
 */
#include "lists/ListMerge.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace pelmor {
namespace {

using Names = std::vector<std::string_view>;
using Dests = std::vector<DestRow>;

// Another copy's (or a person's) change is in `now`; this window changed
// `before` into `after`.
TEST(MergeNameRows, AppliesThisWindowsChangeToTheRowsAsTheyAreNow)
{
    struct Case {
        const char* label;
        Names now, before, after, expected;
    };
    // In "deleted there, changed here" the change means delete b and add b2; b is already gone
    // from `now`, so only the add has an effect. Letter case matters to adds alone: in the last
    // case A is dropped as a repeat of a, but b and B, both in `now`, stay.
    const std::vector<Case> cases = {
        {"both copies add", {"Aoki", "FromB"}, {"Aoki"}, {"Aoki", "FromA"}, {"Aoki", "FromA", "FromB"}},
        {"a delete here, an add there", {"a", "b", "c"}, {"a", "b"}, {"a"}, {"a", "c"}},
        {"deleted there already", {"a"}, {"a", "b"}, {"a"}, {"a"}},
        {"deleted there, changed here", {"a"}, {"a", "b"}, {"a", "b2"}, {"a", "b2"}},
        {"a change is a delete and an add", {"a", "b", "x"}, {"a", "b"}, {"a", "B2"}, {"a", "B2", "x"}},
        {"added there in other letter case", {"fromb"}, {}, {"FromB"}, {"fromb"}},
        {"added twice here", {}, {}, {"n", "N"}, {"n"}},
        {"one of two equal rows deleted", {"a", "a"}, {"a"}, {}, {"a"}},
        {"rows this window never held stay", {"a", "z1", "z2"}, {"a"}, {"a", "m"}, {"a", "m", "z1", "z2"}},
        {"nothing changed here: the file as it is", {"b", "a"}, {"a"}, {"a"}, {"a", "b"}},
        {"the file emptied there", {}, {"a", "b"}, {"a", "b", "c"}, {"c"}},
        {"the box's order: case folded, equal ones as they came", {"b", "B"}, {}, {"a", "A"}, {"a", "b", "B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(MergeNameRows(c.now, c.before, c.after), c.expected);
    }
}

TEST(MergeDestRows, AppliesTheChangeAndOrdersByNameOrAddress)
{
    struct Case {
        const char* label;
        Dests now, before, after;
        int sortByName;
        Dests expected;
    };
    const DestRow aoki{"Aoki", "z@x.jp"};
    const DestRow sato{"Sato", "s@x.jp"};
    const DestRow sato2{"Sato", "s2@x.jp"};
    const DestRow kato{"Kato", "k@x.jp"};
    // Aoki has the first name but the last address, so the two orders differ: k@, s@, z@ puts Aoki
    // at the end. Rows match as a whole, so a new address for Sato removes the old row and adds
    // another.
    const std::vector<Case> cases = {
        {"both copies add, by name", {sato, kato}, {sato}, {sato, aoki}, 1, {aoki, kato, sato}},
        {"both copies add, by address", {sato, kato}, {sato}, {sato, aoki}, 0, {kato, sato, aoki}},
        {"equal destinations stay two", {sato}, {}, {sato}, 1, {sato, sato}},
        {"a changed address", {kato, sato}, {sato}, {sato2}, 1, {kato, sato2}},
        {"deleted here, kept there's", {aoki, kato, sato}, {aoki, sato}, {sato}, 1, {kato, sato}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(MergeDestRows(c.now, c.before, c.after, c.sortByName), c.expected);
    }
}

} // namespace
} // namespace pelmor
