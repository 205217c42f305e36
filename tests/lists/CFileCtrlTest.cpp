/*
 * Pins down the byte format of PelmorWhite.lst, PelmorBlack.lst and PelmorDist.lst and how
 * CFileCtrl moves them into and out of NameTable and DestTable. Load tests write raw bytes into a
 * temporary directory, load, and compare the table; save tests go the other way and compare the
 * file's bytes. Loads return 0, or -1 for a missing file, and saves return -1 when they cannot
 * write. In both tables Count, not the content of the slots, says where the list ends.
 */
#include "lists/CFileCtrl.h"

#include "DestRows.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelmor {
namespace {

using test::DestRows;
using test::Hex;
using test::MakeDestTable;
using test::MakeNameTable;
using test::NamesOf;
using test::ReadBytes;
using test::RowsOf;
using test::TempDir;
using test::WriteBytes;

// Serves as a whole line, a name and part of an address, to show that long text is not cut off.
const std::string kLong300(300, 'n');

TEST(CFileCtrl, ListFilesLieInTheExecutablesDirectoryByDefault)
{
    EXPECT_EQ(CFileCtrl().ListFilePath(kDestListFileName), ExecutableDirectory() / "PelmorDist.lst");
}

TEST(CFileCtrl, LoadNameListReadsTheNonBlankLines)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> names;
    };
    // Only CR LF or a lone LF ends a line, and just one CR goes with the LF. In "A\rB\r\r\nC\r"
    // the first line therefore keeps its second CR and reads "A\rB\r", while the last CR has no LF
    // after it and stays in "C\r".
    const Case cases[] = {
        {"empty file", "", {}},
        {"blank lines", "\r\nA\r\n\r\n\r\nB\r\n\n", {"A", "B"}},
        {"no final line end", "A\r\n山田 太郎", {"A", "山田 太郎"}},
        {"lone LF", "A\nB\n", {"A", "B"}},
        {"a CR not before LF is text", "A\rB\r\r\nC\r", {"A\rB\r", "C\r"}},
        {"a 300-byte line", "x\r\n" + kLong300 + "\r\ny", {"x", kLong300, "y"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        WriteBytes(dir / "PelmorWhite.lst", c.bytes);
        // The table starts with two names, so a load that appended, or left Count alone for the
        // empty file, would show.
        NameTable table = MakeNameTable({"old", "older"});
        EXPECT_EQ(CFileCtrl(dir.Path()).LoadNameList(table, NameList::Callers), 0);
        EXPECT_EQ(NamesOf(table), c.names);
    }
}

TEST(CFileCtrl, TheNameListPicksTheFile)
{
    TempDir dir;
    WriteBytes(dir / "PelmorWhite.lst", "white\r\n");
    WriteBytes(dir / "PelmorBlack.lst", "black\r\n");
    CFileCtrl files(dir.Path());
    NameTable table;
    files.LoadNameList(table, NameList::Callers);
    EXPECT_EQ(NamesOf(table), std::vector<std::string>{"white"});
    files.LoadNameList(table, NameList::Black);
    EXPECT_EQ(NamesOf(table), std::vector<std::string>{"black"});
}

TEST(CFileCtrl, MissingFilesGiveEmptyListsAndMinusOne)
{
    TempDir dir;
    CFileCtrl files(dir.Path());
    NameTable names = MakeNameTable({"A", "B"});
    EXPECT_EQ(files.LoadNameList(names, NameList::Black), -1);
    EXPECT_EQ(names.Count, 0);

    DestTable dests = MakeDestTable({{"A", "a@x"}});
    EXPECT_EQ(files.LoadDestList(dests), -1);
    EXPECT_EQ(dests.Count, 0);
    // RowsOf does not stop at Count, as ExpectSorted in DestOrderTest.cpp relies on, so this
    // checks that the old row itself is cleared.
    EXPECT_EQ(RowsOf(dests), DestRows{});
}

TEST(CFileCtrl, LoadsStopAfterThe500thStoredEntry)
{
    // A blank line first: the limit counts stored entries, not lines.
    std::string names = "\r\n";
    std::string dests = "\r\n";
    // With the blank first line there are 502 lines and 501 entries. Entry 501 is dropped, yet the
    // load still returns 0, so the result does not tell a caller that the list was cut.
    for (int i = 1; i <= 501; ++i) {
        names += "name" + std::to_string(i) + "\r\n";
        dests += "name" + std::to_string(i) + "\taddr" + std::to_string(i) + "\r\n";
    }
    TempDir dir;
    WriteBytes(dir / "PelmorBlack.lst", names);
    WriteBytes(dir / "PelmorDist.lst", dests);
    CFileCtrl files(dir.Path());

    NameTable nameTable;
    EXPECT_EQ(files.LoadNameList(nameTable, NameList::Black), 0);
    EXPECT_EQ(nameTable.Count, 500);
    EXPECT_EQ(nameTable.Names[0], "name1");
    EXPECT_EQ(nameTable.Names[499], "name500");

    DestTable destTable;
    EXPECT_EQ(files.LoadDestList(destTable), 0);
    EXPECT_EQ(destTable.Count, 500);
    EXPECT_EQ(destTable.Entries[0].Name, "name1");
    EXPECT_EQ(destTable.Entries[499].Name, "name500");
    EXPECT_EQ(destTable.Entries[499].Address, "addr500");
}

TEST(CFileCtrl, LoadDestListSplitsLinesAtTabs)
{
    struct Case {
        const char* what;
        std::string bytes;
        DestRows rows;
    };
    // A run of TABs counts as one separator and leading ones are skipped, so an empty field holds
    // no place: "A\t\ta@x" gives A and a@x, not A and an empty address. The first two non-empty
    // fields are kept, and a line with none makes no entry.
    const Case cases[] = {
        {"empty file", "", {}},
        {"name and address", "山田 太郎\tyamada@example.jp\r\nB\tb@x", {{"山田 太郎", "yamada@example.jp"}, {"B", "b@x"}}},
        {"no TAB", "Tanaka\r\n", {{"Tanaka", ""}}},
        {"TAB and nothing after it", "N\t\r\n", {{"N", ""}}},
        {"two TABs", "A\t\ta@x\r\n", {{"A", "a@x"}}},
        {"leading TAB", "\tA\ta@x\r\n", {{"A", "a@x"}}},
        {"further fields ignored", "A\ta@x\tmore\r\n", {{"A", "a@x"}}},
        {"blank and TAB-only lines skipped", "\r\nA\ta\r\n\t\t\r\n\nB\tb\n", {{"A", "a"}, {"B", "b"}}},
        {"300-byte fields", kLong300 + "\t" + kLong300 + "@x\r\n", {{kLong300, kLong300 + "@x"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        WriteBytes(dir / "PelmorDist.lst", c.bytes);
        DestTable table;
        EXPECT_EQ(CFileCtrl(dir.Path()).LoadDestList(table), 0);
        EXPECT_EQ(RowsOf(table), c.rows);
        EXPECT_EQ(table.Count, static_cast<std::int32_t>(c.rows.size()));
    }
}

TEST(CFileCtrl, SaveNameListWritesEachNameWithCrLf)
{
    struct Case {
        const char* what;
        NameTable table;
        std::string bytes;
    };
    // B stays in its slot while Count drops to 1, so a save that went by slot content would write
    // it.
    NameTable onlyCounted = MakeNameTable({"A", "B"});
    onlyCounted.Count = 1;
    const Case cases[] = {
        {"empty table", MakeNameTable({}), ""},
        {"A and B", MakeNameTable({"A", "B"}), "A\r\nB\r\n"},
        {"an empty name is an empty line", MakeNameTable({"", "B"}), "\r\nB\r\n"},
        {"only the first Count names", onlyCounted, "A\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        // Longer than the new contents of each case, so leftover bytes would show as well as an
        // append; the empty table has to leave an empty file.
        WriteBytes(dir / "PelmorWhite.lst", "old contents\r\n");
        EXPECT_EQ(CFileCtrl(dir.Path()).SaveNameList(c.table, NameList::Callers), 0);
        EXPECT_EQ(Hex(ReadBytes(dir / "PelmorWhite.lst")), Hex(c.bytes));
    }
}

TEST(CFileCtrl, SaveDestListWritesTheFirstCountEntries)
{
    // B has no address, and its line still gets the TAB: "B\t\r\n".
    DestTable table = MakeDestTable({{"A", "a@x"}, {"B", ""}, {"C", "c@x"}});
    table.Count = 2; // C is past the list
    TempDir dir;
    EXPECT_EQ(CFileCtrl(dir.Path()).SaveDestList(table), 0);
    EXPECT_EQ(Hex(ReadBytes(dir / "PelmorDist.lst")), Hex("A\ta@x\r\nB\t\r\n"));
}

TEST(CFileCtrl, SaveDestListOfAFullTableWrites500Lines)
{
    DestTable table;
    std::string expected;
    for (int i = 0; i < kListCapacity; ++i) {
        const std::string n = std::to_string(i);
        table.Entries[static_cast<std::size_t>(i)] = {"name" + n, "addr" + n};
        expected += "name" + n + "\taddr" + n + "\r\n";
    }
    table.Count = kListCapacity;
    TempDir dir;
    EXPECT_EQ(CFileCtrl(dir.Path()).SaveDestList(table), 0);
    EXPECT_EQ(ReadBytes(dir / "PelmorDist.lst"), expected);
}

TEST(CFileCtrl, SavedListsReadBackUnchanged)
{
    const std::string longAddress = kLong300 + "@example.jp";
    TempDir dir;
    CFileCtrl files(dir.Path());

    // The empty name is saved as a blank line, which loading skips, so four names go out and three
    // come back.
    ASSERT_EQ(files.SaveNameList(MakeNameTable({"鈴木", "", kLong300, "ｱｲｳ"}), NameList::Black), 0);
    NameTable names;
    ASSERT_EQ(files.LoadNameList(names, NameList::Black), 0);
    EXPECT_EQ(NamesOf(names), (std::vector<std::string>{"鈴木", kLong300, "ｱｲｳ"}));

    const DestRows rows = {{"x", "x@y"}, {"山田 太郎", ""}, {kLong300, longAddress}};
    ASSERT_EQ(files.SaveDestList(MakeDestTable(rows)), 0);
    DestTable dests;
    ASSERT_EQ(files.LoadDestList(dests), 0);
    EXPECT_EQ(RowsOf(dests), rows);
}

TEST(CFileCtrl, FailedSaveLeavesTheOldFileWhole)
{
    TempDir dir;
    const std::string oldNames = "old\r\nnames";
    const std::string oldDests = "old\tdest\r\n";
    WriteBytes(dir / "PelmorWhite.lst", oldNames);
    WriteBytes(dir / "PelmorDist.lst", oldDests);
    // The callable hands back one int, so each save that returned -1 sets its own bit, 1 for names
    // and 2 for destinations. A result of 2 would mean that only the destination save returned -1.
    const int results = test::RunWithReadOnlyDirectory(dir.Path(), [&] {
        CFileCtrl files(dir.Path());
        const int names = files.SaveNameList(MakeNameTable({"new"}), NameList::Callers);
        const int dests = files.SaveDestList(MakeDestTable({{"new", "n@x"}}));
        return (names == -1 ? 1 : 0) + (dests == -1 ? 2 : 0);
    });
    EXPECT_EQ(results, 3) << "both saves return -1";
    EXPECT_EQ(ReadBytes(dir / "PelmorWhite.lst"), oldNames);
    EXPECT_EQ(ReadBytes(dir / "PelmorDist.lst"), oldDests);
}

} // namespace
} // namespace pelmor
