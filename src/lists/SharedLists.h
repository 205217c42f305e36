#pragma once
// The three list files of one folder as one window of the program holds
// them, when other copies of the program (other desks on the same folder)
// and people with a text editor may change them too. A save applies what
// this window changed to the file as it is now, under the lists' lock, so
// that nobody's entries are lost; the window then holds the list as saved.
// Each list is held as its file's first 500 rows, as a load gives them;
// rows past those are kept in the file by every save.

#include "lists/CFileCtrl.h"
#include "lists/Tables.h"
#include "platform/FilePath.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pelmor {

// The lock file beside the lists that every save of a list holds.
constexpr std::string_view kListsLockFileName = "PelmorLists.lock";

// How long a save waits for another copy's save to end before it goes on
// without the lock.
constexpr int kListsLockTimeoutMs = 2000;

class SharedLists {
public:
    explicit SharedLists(FilePath directory);

    // Fills `table` from the list's file as CFileCtrl loads it, and keeps
    // what the file held.
    void Load(NameList list, NameTable& table);
    void Load(DestTable& table);

    // When the file is no longer as this window last read or wrote it, the
    // table takes the file's rows, keeping the changes of the table that
    // were not saved yet. True when the table changed; a file that cannot
    // be read leaves it as it is.
    bool Refresh(NameList list, NameTable& table);
    bool Refresh(DestTable& table, int sortByName);

    // Saves what changed in `table` since the list was last loaded,
    // refreshed or saved: into the file as it is now, in the list's order
    // (the names' box order, the destinations by `sortByName`). Where the
    // file is still as this window left it and holds no more rows than the
    // table, the file is the table, as a plain save writes it. On success
    // the table holds the list as saved. False when the file is there but
    // cannot be read, or cannot be written: the file is then left whole and
    // the table as edited, so a later save still carries the change.
    bool Save(NameList list, NameTable& table);
    bool Save(DestTable& table, int sortByName);

private:
    // A file's content as this window last read or wrote it.
    struct Known {
        FileState state = FileState::Missing;
        std::size_t size = 0;
        std::size_t hash = 0;
        bool tableHoldsAll = true; // the file has no rows past the table's

        bool Matches(const FileContent& content) const;
    };
    static Known KnownFrom(FileState state, std::string_view bytes, std::size_t rows);

    // What this window last had of one list: the file, and the rows its
    // table held then.
    template <typename Entry>
    struct Held {
        std::string_view fileName;
        Known file;
        std::vector<Entry> rows;
    };

    template <typename Kind>
    void LoadList(Held<typename Kind::Entry>& held, typename Kind::Table& table);
    template <typename Kind>
    bool RefreshList(Held<typename Kind::Entry>& held, typename Kind::Table& table, int sortByName);
    template <typename Kind>
    bool SaveList(Held<typename Kind::Entry>& held, typename Kind::Table& table, int sortByName);
    Held<std::string>& NameHeld(NameList list);

    CFileCtrl files_;
    Held<std::string> callers_;
    Held<std::string> black_;
    Held<DestEntry> dests_;
};

} // namespace pelmor
