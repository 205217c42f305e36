// Loading and saving a full caller list, ordering a full destination list.
#include "lists/CFileCtrl.h"
#include "lists/DestOrder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace pelmor {
namespace {

// A full table of 500 Japanese names of 20 bytes each.
NameTable FullNameTable()
{
    NameTable table;
    table.Count = kListCapacity;
    for (int i = 0; i < kListCapacity; ++i)
        table.Names[i] = "株式会社ペルモア" + std::to_string(10000 + i);
    return table;
}

// Owns a uniquely named directory for one benchmark run; declared ahead of the CFileCtrl that
// works in it, so it is destroyed after it.
class BenchDir {
public:
    BenchDir()
    {
        // mkdtemp overwrites the six trailing X's in place, so the pattern must end in them and be
        // a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "pelmor-bench-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~BenchDir() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

void BM_SaveNameList500(benchmark::State& state)
{
    BenchDir dir;
    CFileCtrl files(dir.Path());
    // Built once outside the loop, so only the saving is timed.
    const NameTable table = FullNameTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(files.SaveNameList(table, NameList::Callers));
}
BENCHMARK(BM_SaveNameList500)->Unit(benchmark::kMicrosecond);

void BM_LoadNameList500(benchmark::State& state)
{
    BenchDir dir;
    CFileCtrl files(dir.Path());
    // Untimed setup: the loop needs a full list on disk to read back.
    files.SaveNameList(FullNameTable(), NameList::Callers);
    NameTable table;
    for (auto _ : state) {
        files.LoadNameList(table, NameList::Callers);
        benchmark::DoNotOptimize(table.Count);
    }
}
BENCHMARK(BM_LoadNameList500)->Unit(benchmark::kMicrosecond);

// 500 destinations in reverse order: the worst case of the exchange sort,
// 500 passes of 499 comparisons.
void BM_SortDestList500Reversed(benchmark::State& state)
{
    DestTable reversed;
    reversed.Count = kListCapacity;
    for (int i = 0; i < kListCapacity; ++i) {
        // Counts down from 10500 at i = 0 to 10001 at i = 499; with five digits throughout, text
        // order matches numeric order.
        const std::string number = std::to_string(10000 + kListCapacity - i);
        reversed.Entries[i] = {"営業部" + number, "user" + number + "@example.com"};
    }
    for (auto _ : state) {
        state.PauseTiming();
        // The sort works in place, so each pass needs a fresh reversed copy; otherwise later
        // passes would time an already sorted table. The pause keeps the copying out of the
        // result.
        DestTable table = reversed;
        state.ResumeTiming();
        SortDestList(table, 1);
        benchmark::DoNotOptimize(table.Entries[0].Name.data());
    }
}
BENCHMARK(BM_SortDestList500Reversed)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace pelmor
