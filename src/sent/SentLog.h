#pragma once
// The record of sent memos: PelmorSent.log beside the lists, one record
// (sent/SentRecord.h) for each memo handed on, the newest last. Several
// copies of the program on one folder append to it under the lists' lock.

#include "lists/Tables.h"
#include "memo/MemoForm.h"
#include "platform/FileIo.h"
#include "sent/SentRecord.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace pelmor {

constexpr std::string_view kSentLogFileName = "PelmorSent.log";

// The file is read up to the bound of every file of ours; a larger one
// reads as no records and is neither appended to nor rewritten. The
// program's own appends keep it far below: once it would pass
// kSentLogTrimBytes it is rewritten with the newest records that fit in
// half of that. 10,000 records (the most that may be kept) of a memo near
// the long-memo size fit in that half, so for such memos only the number
// of records decides what is kept.
constexpr std::size_t kSentLogMaxBytes = kMaxFileBytes;
constexpr std::size_t kSentLogTrimBytes = std::size_t{32} << 20;

// The record of a memo that the main window hands on: its stamp, the
// form's destination (none when DestIndex is no entry of `dests`), caller
// and delivery mode, and the memo text.
SentRecord SentRecordOf(const MemoForm& form, const DestTable& dests, std::string_view memo);

class SentLog {
public:
    // `keep`: how many records are kept, 0 for none (nothing is recorded
    // and the file is left as it is).
    SentLog(FilePath directory, std::int32_t keep);

    FilePath File() const { return directory_ / kSentLogFileName; }
    std::int32_t Keep() const { return keep_; }
    void SetKeep(std::int32_t keep) { keep_ = keep < 0 ? 0 : keep; }
    bool Recording() const { return keep_ > 0; }

    // Appends the record, under the lists' lock (or without it when it
    // cannot be had in time). The bytes already there are never written
    // over: the record goes at the end of the file and is flushed. When the
    // file would then hold more than Keep() plus a tenth records, or more
    // than kSentLogTrimBytes, it is replaced atomically with the newest
    // Keep() records instead; so it is when it holds anything but whole
    // records (an append that was cut off, lines edited by hand), which
    // is then dropped, so that the new record is never read as a part of
    // it. False when nothing was recorded:
    // recording off, the file is there but cannot be read (or is not a
    // regular file), or it cannot be written.
    bool Append(const SentRecord& record) const;

    // The newest `limit` records of the file, the newest first. A missing
    // or unreadable file has none.
    std::vector<SentRecord> ReadNewestFirst(std::size_t limit) const;

private:
    FilePath directory_;
    std::int32_t keep_;
};

} // namespace pelmor
