// The window of sent memos at the record's bound: reading and parsing
// 1,000 records of 1 KB with the rows' texts, and one keystroke's search.
#include "sent/SentFilter.h"
#include "sent/SentLog.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace pelmor {
namespace {

constexpr int kRecords = 1000;
constexpr std::size_t kMemoBytes = 1024;

// A memo of Japanese lines with CR LF, 1 KB, different for each record.
SentRecord Record(int number)
{
    std::string memo = "-------- 伝言（ここから）--------\r\n■株式会社ペルモア　様より\r\n";
    while (memo.size() + 22 <= kMemoBytes - 8)
        memo += "見積書の件、折り返し\r\n";
    memo += std::to_string(100000 + number);
    memo.resize(kMemoBytes, 'x');
    return {"　2024/05/01　09:30:15", "営業部", "sales@example.jp", "株式会社ペルモア" + std::to_string(number),
            DeliveryMode::MailerWithBody, memo};
}

// A folder of its own holding the record file, removed at the end.
class RecordFolder {
public:
    RecordFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "pelmor-bench-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
        std::string bytes;
        for (int i = 0; i < kRecords; ++i)
            bytes += FormatSentRecord(Record(i));
        std::ofstream(path_ / std::string(kSentLogFileName), std::ios::binary) << bytes;
    }
    ~RecordFolder() { std::filesystem::remove_all(path_); }
    RecordFolder(const RecordFolder&) = delete;
    RecordFolder& operator=(const RecordFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// What opening the window does before it shows the rows: the file read
// and parsed, the search keys made, each row's texts.
void BM_OpenSentRecords1000(benchmark::State& state)
{
    const RecordFolder folder;
    const SentLog log(folder.Path(), kRecords);
    for (auto _ : state) {
        const SentFilter filter(log.ReadNewestFirst(kRecords));
        std::vector<SentRow> rows;
        rows.reserve(filter.Records().size());
        for (const std::size_t index : filter.Matching(""))
            rows.push_back(SentRowOf(filter.Records()[index]));
        if (rows.size() != kRecords)
            state.SkipWithError("not every record was read");
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_OpenSentRecords1000)->Unit(benchmark::kMillisecond);

// One keystroke: a kana search that every memo nearly holds and none
// holds, so that each record is searched to its end.
void BM_SentSearchStep1000(benchmark::State& state)
{
    std::vector<SentRecord> records;
    for (int i = 0; i < kRecords; ++i)
        records.push_back(Record(i));
    const SentFilter filter(std::move(records));
    for (auto _ : state) {
        const std::vector<std::size_t> found = filter.Matching("見積書の件、折り返しお");
        if (!found.empty())
            state.SkipWithError("the search found a record");
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(BM_SentSearchStep1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pelmor
