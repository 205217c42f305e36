#pragma once
// What the record's window shows of the kept memos: a row's texts, and the
// search over the caller, the destination and the memo.

#include "sent/SentRecord.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pelmor {

// The texts of a record's row: when it was sent (the stamp without the
// clock label's leading full-width space), to whom (the name, or the
// address when there is no name) and from whom.
struct SentRow {
    std::string sentAt;
    std::string dest;
    std::string caller;

    bool operator==(const SentRow&) const = default;
};
SentRow SentRowOf(const SentRecord& record);

// The records with a key for the search made once, so that each keystroke
// only compares.
class SentFilter {
public:
    explicit SentFilter(std::vector<SentRecord> records);

    const std::vector<SentRecord>& Records() const { return records_; }

    // The indices of the records whose caller, destination name, address or
    // memo holds `search` starting on a character, in the records' order;
    // every record for an empty search. Letter case is folded as the caller
    // box folds it (ASCII and full-width letters); kana and every other
    // character count as typed.
    std::vector<std::size_t> Matching(std::string_view search) const;

private:
    std::vector<SentRecord> records_;
    // Per record: its fields' characters, each folded and written as two
    // bytes (high first), the fields apart by a code no search holds.
    std::vector<std::string> keys_;
};

} // namespace pelmor
