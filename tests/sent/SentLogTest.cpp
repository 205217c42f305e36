#include "sent/SentLog.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace pelmor {
namespace {

namespace fs = std::filesystem;
using test::Hex;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

SentRecord Record(std::string caller, std::string memo, DeliveryMode mode = DeliveryMode::MailerWithBody)
{
    return {"　2024/05/01　09:30:15", "営業部", "sales@example.jp", std::move(caller), mode, std::move(memo)};
}

// A memo with a line that looks like a header, and ソ (second byte '\').
const SentRecord kA = Record("ソニー表", "■用件\r\n#PelmorSent\tx\ty\tz\tw\t0\t1\r\n表\r\n");
const SentRecord kB = Record("鈴木", "電話をください\r\n", DeliveryMode::ClipboardOnly);

std::vector<std::string> Callers(const std::vector<SentRecord>& records)
{
    std::vector<std::string> callers;
    for (const SentRecord& record : records)
        callers.push_back(record.caller);
    return callers;
}

TEST(SentRecord, IsAHeaderLineTheMemoAndALineEnd)
{
    SentRecord record{"　2024/05/01　09:30:15", "営業\t部", "a@x.jp\r\n", "ソ\n表", DeliveryMode::MailerWithClipboard,
                      "■用件\r\nabc"};
    const std::string bytes = FormatSentRecord(record);
    EXPECT_EQ(bytes, "#PelmorSent\t　2024/05/01　09:30:15\t営業部\ta@x.jp\tソ表\t1\t11\r\n■用件\r\nabc\r\n")
        << Hex(bytes);

    record = {record.sentAt, "営業部", "a@x.jp", "ソ表", record.mode, record.memo};
    const SentLogContent read = ParseSentLog(bytes);
    EXPECT_EQ(read.records, std::vector<SentRecord>{record});
    EXPECT_TRUE(read.onlyRecords);
}

// What is no whole record is skipped, and the records around it are read.
TEST(SentRecord, ReadingSkipsWhatIsNoWholeRecord)
{
    const std::string a = FormatSentRecord(kA);
    const std::string b = FormatSentRecord(kB);
    const struct {
        const char* what;
        std::string bytes;
        std::vector<std::string> callers;
        bool onlyRecords;
    } cases[] = {
        {"none", "", {}, true},
        {"two records", a + b, {"ソニー表", "鈴木"}, true},
        {"a line typed before", "控え\r\n" + a + b, {"ソニー表", "鈴木"}, false},
        {"a length too short", a + "#PelmorSent\tt\td\te\tc\t0\t3\r\nabcdef\r\n" + b, {"ソニー表", "鈴木"}, false},
        {"a length past the end", a + "#PelmorSent\tt\td\te\tc\t0\t99\r\nabc\r\n", {"ソニー表"}, false},
        {"a mode that is none", a + "#PelmorSent\tt\td\te\tc\t3\t3\r\nabc\r\n" + b, {"ソニー表", "鈴木"}, false},
        {"a seventh field", a + "#PelmorSent\tt\td\te\tc\t0\t3\tx\r\nabc\r\n" + b, {"ソニー表", "鈴木"}, false},
        {"a header without CR", a + "#PelmorSent\tt\td\te\tc\t0\t3\nabc\r\n" + b, {"ソニー表", "鈴木"}, false},
        {"a memo edited longer", a + "#PelmorSent\tt\td\te\tc\t0\t3\r\nabcd\r\n" + b, {"ソニー表", "鈴木"}, false},
        {"text after the last", a + b + "メモ", {"ソニー表", "鈴木"}, false},
        {"a mark inside a line", "x" + a + b, {"鈴木"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SentLogContent read = ParseSentLog(c.bytes);
        EXPECT_EQ(Callers(read.records), c.callers);
        EXPECT_EQ(read.onlyRecords, c.onlyRecords);
    }
    EXPECT_EQ(ParseSentLog(a + b).records, (std::vector<SentRecord>{kA, kB}));
}

// A crash or a full disk may cut the last append anywhere: the records
// before it stay, and the next append is read after them.
TEST(SentLog, AnAppendCutAtAnyByteLosesOnlyThatRecord)
{
    const std::string a = FormatSentRecord(kA);
    const std::string b = FormatSentRecord(kB);
    const SentRecord next = Record("次", "次の伝言\r\n");
    for (std::size_t cut = 0; cut < b.size(); ++cut) {
        SCOPED_TRACE(cut);
        TempDir dir;
        const SentLog log(dir.Path(), 1000);
        WriteBytes(log.File(), a + b.substr(0, cut));
        EXPECT_EQ(log.ReadNewestFirst(10), std::vector<SentRecord>{kA});

        EXPECT_TRUE(log.Append(next));
        EXPECT_EQ(log.ReadNewestFirst(10), (std::vector<SentRecord>{next, kA}));
        EXPECT_EQ(ReadBytes(log.File()), a + FormatSentRecord(next));
    }
}

// A header edited by hand to a length past the end of the file would take
// in the next record appended: the append drops it first.
TEST(SentLog, AHeaderWhoseLengthRunsPastTheEndNeverTakesInTheNextRecord)
{
    TempDir dir;
    const SentLog log(dir.Path(), 1000);
    const std::string a = FormatSentRecord(kA);
    const std::string next = FormatSentRecord(kB);
    const std::string memo = "ab\r\n" + a + next.substr(0, next.size() - 2);
    WriteBytes(log.File(), "#PelmorSent\tt\td\te\tc\t0\t" + std::to_string(memo.size()) + "\r\nab\r\n" + a);
    EXPECT_EQ(log.ReadNewestFirst(10), std::vector<SentRecord>{kA});

    EXPECT_TRUE(log.Append(kB));
    EXPECT_EQ(log.ReadNewestFirst(10), (std::vector<SentRecord>{kB, kA}));
    EXPECT_EQ(ReadBytes(log.File()), a + next);
}

// Appends add to the end and never write over what is there; past the
// bound the file is rewritten with the newest records kept.
TEST(SentLog, KeepsTheNewestAndDropsTheOldestPastItsBound)
{
    TempDir dir;
    const SentLog log(dir.Path(), 1000);
    std::string all;
    std::vector<std::string> records;
    for (int i = 0; i < 1100; ++i) {
        records.push_back(FormatSentRecord(Record("c" + std::to_string(i), "memo " + std::to_string(i) + "\r\n")));
        ASSERT_TRUE(log.Append(ParseSentLog(records.back()).records.at(0)));
        all += records.back();
        if (i == 1000) {
            const std::vector<SentRecord> read = log.ReadNewestFirst(1000);
            ASSERT_EQ(read.size(), 1000u);
            EXPECT_EQ(read.front().caller, "c1000");
            EXPECT_EQ(read.back().caller, "c1") << "the oldest of 1,001 is dropped";
        }
    }
    ASSERT_EQ(ReadBytes(log.File()), all) << "up to a tenth more, only appends";

    ASSERT_TRUE(log.Append(Record("c1100", "memo 1100\r\n")));
    std::string newest;
    for (std::size_t i = 101; i < records.size(); ++i)
        newest += records[i];
    newest += FormatSentRecord(Record("c1100", "memo 1100\r\n"));
    EXPECT_EQ(ReadBytes(log.File()), newest) << "the newest 1,000";
    EXPECT_EQ(log.ReadNewestFirst(5000).size(), 1000u);
}

TEST(SentLog, AFilePastItsByteBoundKeepsTheNewestThatFitHalfOfIt)
{
    TempDir dir;
    const SentLog log(dir.Path(), 1000);
    const std::string memo(12u << 20, 'x');
    for (const char* caller : {"1", "2", "3"})
        ASSERT_TRUE(log.Append(Record(caller, memo)));
    EXPECT_EQ(Callers(log.ReadNewestFirst(10)), std::vector<std::string>{"3"});
}

TEST(SentLog, KeepZeroRecordsNothingAndLeavesTheFileAlone)
{
    TempDir dir;
    for (const int keep : {0, -5}) {
        SCOPED_TRACE(keep);
        const SentLog log(dir.Path(), keep);
        EXPECT_FALSE(log.Recording());
        EXPECT_FALSE(log.Append(kA));
        EXPECT_FALSE(fs::exists(log.File()));

        const std::string old = FormatSentRecord(kB) + "控え";
        WriteBytes(log.File(), old);
        EXPECT_FALSE(log.Append(kA));
        EXPECT_EQ(ReadBytes(log.File()), old);
        EXPECT_EQ(log.ReadNewestFirst(10), std::vector<SentRecord>{kB}) << "what was kept still reads";
        fs::remove(log.File());
    }
}

TEST(SentLog, WhatIsNoRegularFileIsNeverWrittenAndReadsAsNoRecords)
{
    TempDir dir;
    const SentLog log(dir.Path(), 1000);
    fs::create_directory(log.File());
    EXPECT_FALSE(log.Append(kA));
    EXPECT_TRUE(log.ReadNewestFirst(10).empty());
    EXPECT_TRUE(fs::is_empty(log.File()));
}

#ifndef _WIN32
// A link in the record's place, to a file or to nothing, is never written
// through. (A link to a file that holds no records is replaced by a file
// of the record's own, as a list file's link is by a save.)
TEST(SentLog, ALinkInTheRecordsPlaceIsNeverWrittenThrough)
{
    for (const bool targetThere : {true, false}) {
        SCOPED_TRACE(targetThere ? "a link to a file" : "a link to nothing");
        TempDir dir;
        TempDir elsewhere;
        const fs::path target = elsewhere.Path() / "target.txt";
        if (targetThere)
            WriteBytes(target, "kept\r\n");
        const SentLog log(dir.Path(), 1000);
        fs::create_symlink(target, log.File());
        log.Append(kA);
        if (targetThere)
            EXPECT_EQ(ReadBytes(target), "kept\r\n");
        else
            EXPECT_FALSE(fs::exists(target));
    }
}
#endif

} // namespace
} // namespace pelmor
