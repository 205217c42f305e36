/*
 * Turns a sent form into a record and keeps the log file bounded. Append reads and parses the
 * whole file on each call, then adds the new bytes at its end or replaces it with the newest
 * records, so the choice rests on what the file holds now, not on a remembered count.
 * ReadNewestFirst parses the same way but takes no lock.
 */
#include "sent/SentLog.h"

#include "lists/SharedLists.h"
#include "platform/FileLock.h"

#include <algorithm>
#include <string>
#include <utility>

namespace pelmor {

namespace {

// The newest of `records` and then `newest`, at most `keep` of them and
// within half the trimming bound (the newest always), in file order.
std::string NewestRecordBytes(const std::vector<SentRecord>& records, std::string newest, std::size_t keep)
{
    // The new record goes in first, so it stays whatever its size; older ones follow from the
    // newest back, and the second loop restores file order.
    std::vector<std::string> kept{std::move(newest)};
    std::size_t total = kept.front().size();
    for (auto record = records.rbegin(); record != records.rend() && kept.size() < keep; ++record) {
        std::string bytes = FormatSentRecord(*record);
        // Stopping, rather than trying a smaller older record, keeps an unbroken run of the
        // newest.
        if (total + bytes.size() > kSentLogTrimBytes / 2)
            break;
        total += bytes.size();
        kept.push_back(std::move(bytes));
    }
    std::string bytes;
    bytes.reserve(total);
    for (auto record = kept.rbegin(); record != kept.rend(); ++record)
        bytes += *record;
    return bytes;
}

} // namespace

SentRecord SentRecordOf(const MemoForm& form, const DestTable& dests, std::string_view memo)
{
    SentRecord record;
    record.sentAt = form.StampText;
    if (form.DestIndex >= 0 && form.DestIndex < EntriesHeld(dests)) {
        const DestEntry& dest = dests.Entries[static_cast<std::size_t>(form.DestIndex)];
        record.destName = dest.Name;
        record.destAddress = dest.Address;
    }
    record.caller = form.CallerName;
    record.mode = form.DeliveryMode;
    record.memo = std::string(memo);
    return record;
}

SentLog::SentLog(FilePath directory, std::int32_t keep) : directory_(std::move(directory)), keep_(0)
{
    SetKeep(keep);
}

bool SentLog::Append(const SentRecord& record) const
{
    if (!Recording())
        return false;
    const FilePath file = File();
    std::string bytes = FormatSentRecord(record);

    // Taken before the read and held to the return, so no other holder of the lock can write
    // between the count and the write.
    const FileLock lock(directory_ / kListsLockFileName, kListsLockTimeoutMs);
    const FileContent content = ReadFileContent(file, kSentLogMaxBytes);
    if (content.state == FileState::Unreadable)
        return false;
    bool unknown = false;
    if (content.state == FileState::Missing && (PathExists(file, unknown) || unknown))
        return false; // a pipe, a device, a folder: never written to

    const SentLogContent held = ParseSentLog(content.bytes);
    const auto keep = static_cast<std::size_t>(keep_);
    // The spare tenth avoids a rewrite on each send: with keep 1000, appends go on up to 1100
    // records, and the next send cuts the file to 1000. A keep of 5 gets a spare of 1.
    const std::size_t allowed = keep + std::max<std::size_t>(keep / 10, 1);
    if (held.onlyRecords && held.records.size() < allowed &&
        content.bytes.size() + bytes.size() <= kSentLogTrimBytes)
        return AppendFileBytes(file, bytes);
    return ReplaceFileAtomically(file, NewestRecordBytes(held.records, std::move(bytes), keep));
}

std::vector<SentRecord> SentLog::ReadNewestFirst(std::size_t limit) const
{
    FileContent content = ReadFileContent(File(), kSentLogMaxBytes);
    if (content.state != FileState::Read)
        return {};
    std::vector<SentRecord> records = ParseSentLog(content.bytes).records;
    std::reverse(records.begin(), records.end());
    if (records.size() > limit)
        records.resize(limit);
    return records;
}

} // namespace pelmor
