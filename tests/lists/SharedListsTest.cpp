#include "lists/SharedLists.h"

#include "DestRows.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace pelmor {
namespace {

namespace fs = std::filesystem;
using test::DestRows;
using test::NamesOf;
using test::ReadBytes;
using test::RowsOf;
using test::TempDir;
using test::WriteBytes;

void Add(NameTable& table, const std::string& name)
{
    table.Names[static_cast<std::size_t>(table.Count++)] = name;
}

// Two copies of the program on one folder, as on two desks: each holds
// the lists as it loaded them, and each save keeps the other's entries.
class SharedListsTest : public testing::Test {
protected:
    fs::path File(std::string_view name) const { return dir / std::string(name); }

    TempDir dir;
    SharedLists deskA{dir.Path()};
    SharedLists deskB{dir.Path()};
};

TEST_F(SharedListsTest, TwoCopiesRegisteringCallersKeepBothNames)
{
    WriteBytes(File(kWhiteListFileName), "Sato\r\n");
    NameTable a, b;
    deskA.Load(NameList::Callers, a);
    deskB.Load(NameList::Callers, b);

    Add(a, "FromA");
    ASSERT_TRUE(deskA.Save(NameList::Callers, a));
    Add(b, "FromB");
    ASSERT_TRUE(deskB.Save(NameList::Callers, b));

    EXPECT_EQ(ReadBytes(File(kWhiteListFileName)), "FromA\r\nFromB\r\nSato\r\n");
    EXPECT_EQ(NamesOf(b), (std::vector<std::string>{"FromA", "FromB", "Sato"})) << "holds the list as saved";
    EXPECT_EQ(NamesOf(a), (std::vector<std::string>{"FromA", "Sato"})) << "until it reads the file again";
    EXPECT_TRUE(deskA.Refresh(NameList::Callers, a));
    EXPECT_EQ(NamesOf(a), (std::vector<std::string>{"FromA", "FromB", "Sato"}));
    EXPECT_FALSE(deskA.Refresh(NameList::Callers, a)) << "nothing new the second time";
}

// The destination editor's 確定 after another copy's save: a delete here
// and an add there both stand.
TEST_F(SharedListsTest, AConfirmedEditAfterAnotherCopysSaveKeepsBothChanges)
{
    WriteBytes(File(kDestListFileName), "Aoki\ta@x.jp\r\nSato\ts@x.jp\r\n");
    DestTable a, b;
    deskA.Load(a);
    deskB.Load(b);

    b.Entries[2] = {"Kato", "k@x.jp"};
    b.Count = 3;
    ASSERT_TRUE(deskB.Save(b, 1));

    a.Entries[0] = a.Entries[1]; // Aoki deleted
    a.Entries[1] = {};
    a.Count = 1;
    ASSERT_TRUE(deskA.Save(a, 1));
    EXPECT_EQ(ReadBytes(File(kDestListFileName)), "Kato\tk@x.jp\r\nSato\ts@x.jp\r\n");
    EXPECT_EQ(RowsOf(a), (DestRows{{"Kato", "k@x.jp"}, {"Sato", "s@x.jp"}}));
}

TEST_F(SharedListsTest, ALineAddedByHandWhileTheProgramRunsIsKept)
{
    WriteBytes(File(kBlackListFileName), "spam\r\n");
    NameTable black;
    deskA.Load(NameList::Black, black);
    WriteBytes(File(kBlackListFileName), "spam\r\nhand\r\n");
    Add(black, "Ad");
    ASSERT_TRUE(deskA.Save(NameList::Black, black));
    EXPECT_EQ(ReadBytes(File(kBlackListFileName)), "Ad\r\nhand\r\nspam\r\n");
}

// The 500 limit is the point here: the window holds the first 500 rows,
// and a save keeps the rows past them.
TEST_F(SharedListsTest, RowsPastTheFiveHundredTheWindowHoldsAreKept)
{
    std::string file;
    for (int i = 0; i < 502; ++i)
        file += "n" + std::to_string(1000 + i) + "\r\n";
    WriteBytes(File(kWhiteListFileName), file);
    NameTable callers;
    deskA.Load(NameList::Callers, callers);
    ASSERT_EQ(callers.Count, 500);

    callers.Names[0] = callers.Names[499]; // n1000 deleted
    --callers.Count;
    ASSERT_TRUE(deskA.Save(NameList::Callers, callers));
    EXPECT_EQ(ReadBytes(File(kWhiteListFileName)), file.substr(std::string("n1000\r\n").size()));
    EXPECT_EQ(callers.Count, 500);
    EXPECT_EQ(callers.Names[499], "n1500");
}

// Without changes of its own, the table takes what the file holds now;
// with changes not saved yet (a save that failed), it keeps them too.
TEST_F(SharedListsTest, ARefreshKeepsChangesNotSavedYet)
{
    WriteBytes(File(kWhiteListFileName), "a\r\n");
    NameTable callers;
    deskA.Load(NameList::Callers, callers);
    Add(callers, "mine");
    EXPECT_FALSE(deskA.Refresh(NameList::Callers, callers)) << "the file has not changed";
    WriteBytes(File(kWhiteListFileName), "a\r\ntheirs\r\n");
    ASSERT_TRUE(deskA.Refresh(NameList::Callers, callers));
    EXPECT_EQ(NamesOf(callers), (std::vector<std::string>{"a", "mine", "theirs"}));
    ASSERT_TRUE(deskA.Save(NameList::Callers, callers));
    EXPECT_EQ(ReadBytes(File(kWhiteListFileName)), "a\r\nmine\r\ntheirs\r\n");
}

// A file that is there but cannot be read (here: over the size bound) reads
// as an empty list, and no save replaces it.
TEST_F(SharedListsTest, AFileThatCannotBeReadIsNeverReplaced)
{
    {
        std::ofstream sparse(File(kWhiteListFileName), std::ios::binary);
        sparse.seekp(static_cast<std::streamoff>(kMaxFileBytes));
        sparse.put('x');
    }
    NameTable callers;
    deskA.Load(NameList::Callers, callers);
    EXPECT_EQ(callers.Count, 0);
    Add(callers, "Kato");
    EXPECT_FALSE(deskA.Save(NameList::Callers, callers));
    EXPECT_EQ(fs::file_size(File(kWhiteListFileName)), kMaxFileBytes + 1);
    EXPECT_EQ(NamesOf(callers), (std::vector<std::string>{"Kato"})) << "kept as edited";
    EXPECT_FALSE(deskA.Refresh(NameList::Callers, callers));
    EXPECT_EQ(callers.Count, 1);
}

#ifndef _WIN32
// Another user's list of mode 0600, in a folder both may write.
TEST_F(SharedListsTest, AListOfAnotherOwnerThatCannotBeReadIsNeverReplaced)
{
    fs::permissions(dir.Path(), fs::perms::all);
    WriteBytes(File(kWhiteListFileName), "Sato\r\n");
    fs::permissions(File(kWhiteListFileName), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(test::AsAnotherUser([&] {
        SharedLists desk(dir.Path());
        NameTable callers;
        desk.Load(NameList::Callers, callers);
        Add(callers, "Kato");
        return callers.Count == 1 && !desk.Save(NameList::Callers, callers);
    }));
    EXPECT_EQ(ReadBytes(File(kWhiteListFileName)), "Sato\r\n");
}
#endif

// With the file as this window left it, a save writes exactly the table,
// in the list's order, as a plain save does.
TEST_F(SharedListsTest, AloneOnTheFolderASaveWritesTheTable)
{
    WriteBytes(File(kDestListFileName), "Sato\tb@x.jp\r\nAoki\ta@x.jp\r\n");
    DestTable dests;
    deskA.Load(dests);
    dests.Entries[2] = {"Kato", "c@x.jp"};
    dests.Entries[3] = {"Past", "0@x.jp"}; // after the Count: no part of the list
    dests.Count = 3;
    ASSERT_TRUE(deskA.Save(dests, 0));
    EXPECT_EQ(ReadBytes(File(kDestListFileName)), "Aoki\ta@x.jp\r\nSato\tb@x.jp\r\nKato\tc@x.jp\r\n");
    EXPECT_TRUE(fs::exists(File(kListsLockFileName)));
}

} // namespace
} // namespace pelmor
