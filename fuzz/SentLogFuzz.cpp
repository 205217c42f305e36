// The record of sent memos: whatever bytes the file holds, reading it gives
// records whose header fields hold no TAB, CR or LF; those records written
// out read back as the same records; and a record appended to bytes that
// are whole records only (as every append finds them) reads back after
// the records already there, whatever its memo holds.
// Input: the file's bytes.

#include "FuzzSupport.h"
#include "sent/SentRecord.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using pelmor::SentRecord;
using pelmor::fuzz::Shown;

bool PlainField(std::string_view field)
{
    return field.find_first_of("\t\r\n") == std::string_view::npos;
}

std::string Described(const SentRecord& record)
{
    return Shown(record.sentAt) + " " + Shown(record.destName) + " " + Shown(record.destAddress) + " " +
           Shown(record.caller) + " " + std::to_string(static_cast<int>(record.mode)) + " " + Shown(record.memo);
}

void CheckSame(const std::vector<SentRecord>& got, const std::vector<SentRecord>& expected, const char* what)
{
    PELMOR_FUZZ_CHECK(got.size() == expected.size(),
                      std::string(what) + ": " + std::to_string(expected.size()) + " records, read back " +
                          std::to_string(got.size()));
    for (std::size_t i = 0; i < got.size(); ++i)
        PELMOR_FUZZ_CHECK(got[i] == expected[i], std::string(what) + ": record " + std::to_string(i) + " " +
                                                     Described(expected[i]) + " came back as " + Described(got[i]));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const pelmor::SentLogContent read = pelmor::ParseSentLog(bytes);

    std::string written;
    for (const SentRecord& record : read.records) {
        PELMOR_FUZZ_CHECK(PlainField(record.sentAt) && PlainField(record.destName) &&
                              PlainField(record.destAddress) && PlainField(record.caller),
                          Described(record));
        written += pelmor::FormatSentRecord(record);
    }
    const pelmor::SentLogContent again = pelmor::ParseSentLog(written);
    CheckSame(again.records, read.records, "written and read again");
    PELMOR_FUZZ_CHECK(again.onlyRecords, Shown(written));

    // The input is the memo of a new record, its first bytes the caller.
    SentRecord appended{"　2024/05/01　09:30:15", "営業部", "sales@example.jp",
                        std::string(bytes.substr(0, 12)), pelmor::DeliveryMode::MailerWithClipboard,
                        std::string(bytes)};
    std::vector<SentRecord> expected = read.records;
    expected.push_back(appended);
    expected.back().caller.clear();
    for (const char c : appended.caller)
        if (PlainField(std::string_view(&c, 1)))
            expected.back().caller += c;
    if (read.onlyRecords) {
        const pelmor::SentLogContent after = pelmor::ParseSentLog(std::string(bytes) + pelmor::FormatSentRecord(appended));
        CheckSame(after.records, expected, "appended");
        PELMOR_FUZZ_CHECK(after.onlyRecords, "after the append");
    }
    CheckSame(pelmor::ParseSentLog(written + pelmor::FormatSentRecord(appended)).records, expected,
              "appended to the records written again");
    return 0;
}
