#include "sent/SentRecord.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

namespace pelmor {

namespace {

constexpr char kTab = '\t';
constexpr std::string_view kLineEnd = "\r\n";

// The header's fields after the mark: time, destination, address, caller,
// mode, length.
constexpr std::size_t kFieldCount = 6;

// A length of more digits than this is no length of ours (and would not fit).
constexpr std::size_t kMaxLengthDigits = 10;

void AppendField(std::string& bytes, std::string_view field)
{
    bytes += kTab;
    for (const char c : field)
        if (c != '\t' && c != '\r' && c != '\n')
            bytes += c;
}

std::optional<DeliveryMode> ModeOf(std::string_view field)
{
    if (field.size() != 1 || field[0] < '0' || field[0] > '2')
        return std::nullopt;
    return static_cast<DeliveryMode>(field[0] - '0');
}

std::optional<std::uint64_t> LengthOf(std::string_view field)
{
    if (field.empty() || field.size() > kMaxLengthDigits)
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : field) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return value;
}

// The record whose header line starts at `start`, and where it ends; none
// when the bytes there are no whole record.
std::optional<SentRecord> RecordAt(std::string_view bytes, std::size_t start, std::size_t& end)
{
    const std::size_t lineFeed = bytes.find('\n', start);
    if (lineFeed == std::string_view::npos || lineFeed == start || bytes[lineFeed - 1] != '\r')
        return std::nullopt;
    std::string_view header = bytes.substr(start, lineFeed - 1 - start);
    if (header.substr(0, kSentRecordMark.size()) != kSentRecordMark)
        return std::nullopt;
    header.remove_prefix(kSentRecordMark.size());

    std::array<std::string_view, kFieldCount> fields;
    for (std::string_view& field : fields) {
        if (header.empty() || header[0] != kTab)
            return std::nullopt;
        header.remove_prefix(1);
        const std::size_t next = header.find(kTab);
        field = header.substr(0, next);
        header.remove_prefix(field.size());
        if (field.find('\r') != std::string_view::npos)
            return std::nullopt;
    }
    if (!header.empty())
        return std::nullopt; // a seventh field

    const std::optional<DeliveryMode> mode = ModeOf(fields[4]);
    const std::optional<std::uint64_t> length = LengthOf(fields[5]);
    const std::size_t memoStart = lineFeed + 1;
    const std::size_t room = bytes.size() - memoStart;
    if (!mode || !length || *length > room || room - *length < kLineEnd.size())
        return std::nullopt;
    const auto memoSize = static_cast<std::size_t>(*length);
    if (bytes.substr(memoStart + memoSize, kLineEnd.size()) != kLineEnd)
        return std::nullopt;

    end = memoStart + memoSize + kLineEnd.size();
    return SentRecord{std::string(fields[0]), std::string(fields[1]), std::string(fields[2]),
                      std::string(fields[3]), *mode, std::string(bytes.substr(memoStart, memoSize))};
}

} // namespace

std::string FormatSentRecord(const SentRecord& record)
{
    std::string bytes(kSentRecordMark);
    AppendField(bytes, record.sentAt);
    AppendField(bytes, record.destName);
    AppendField(bytes, record.destAddress);
    AppendField(bytes, record.caller);
    AppendField(bytes, std::to_string(static_cast<int>(ToDeliveryMode(static_cast<std::int32_t>(record.mode)))));
    AppendField(bytes, std::to_string(record.memo.size()));
    bytes += kLineEnd;
    bytes += record.memo;
    bytes += kLineEnd;
    return bytes;
}

SentLogContent ParseSentLog(std::string_view bytes)
{
    SentLogContent content;
    std::size_t position = 0;
    while (position < bytes.size()) {
        std::size_t end = 0;
        if (std::optional<SentRecord> record = RecordAt(bytes, position, end)) {
            content.records.push_back(std::move(*record));
            position = end;
            continue;
        }
        // Not a record here: the next line may start one. A line feed is
        // never part of a double-byte character, so the next line starts
        // on a character.
        content.onlyRecords = false;
        const std::size_t lineFeed = bytes.find('\n', position);
        if (lineFeed == std::string_view::npos)
            break;
        position = lineFeed + 1;
    }
    return content;
}

} // namespace pelmor
