#pragma once
// One record of the sent memos and its bytes in the record file.
//
// A record is a header line, the memo's exact bytes, then CR LF:
//
//   #PelmorSent TAB time TAB destination TAB address TAB caller TAB mode TAB length CR LF
//   memo (length bytes) CR LF
//
// The time is the memo's date-line stamp, the mode the DeliveryMode's
// number, the length the memo's size in bytes. The header's fields hold no
// TAB, CR or LF. Since each record says where it ends, a reader can step
// over a record that was cut off or edited by hand, and go on with the
// next header line.

#include "memo/DeliveryMode.h"

#include <string>
#include <string_view>
#include <vector>

namespace pelmor {

// What starts every header line.
constexpr std::string_view kSentRecordMark = "#PelmorSent";

struct SentRecord {
    std::string sentAt;      // the stamp of the memo's date line, as it stands there
    std::string destName;    // empty when the memo had no destination
    std::string destAddress;
    std::string caller;
    DeliveryMode mode = DeliveryMode::MailerWithBody;
    std::string memo;        // the memo text as it was handed on

    bool operator==(const SentRecord&) const = default;
};

// The record's bytes. TAB, CR and LF in the header's fields are dropped
// (none of them is ever a byte of a double-byte character); the memo is
// kept byte for byte.
std::string FormatSentRecord(const SentRecord& record);

// The records found in a record file's bytes.
struct SentLogContent {
    std::vector<SentRecord> records; // in file order, the oldest first
    // The bytes are whole records and nothing else (or none), so that a
    // record appended to them reads back after them. False where anything
    // was skipped: a record cut off at the end, or a header further up
    // whose length might reach into what is appended later.
    bool onlyRecords = true;
};

// Reads every whole record from `bytes`; anything else (a cut-off record,
// a header that does not parse, a length that does not end on CR LF, lines
// typed by hand) is skipped up to the next line that starts a header.
SentLogContent ParseSentLog(std::string_view bytes);

} // namespace pelmor
