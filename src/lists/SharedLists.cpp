/*
 * Keeps an in-memory table in step with a list file that others may rewrite. For each list it
 * remembers the rows last seen in the file and a fingerprint of the bytes; the remembered rows are
 * the base from which a window's own edits are told apart. Load sets that base, Refresh takes in
 * outside changes without writing, and Save merges the edits into the current file under a lock.
 * The three templates hold the logic, and NameKind and DestKind supply what differs between the
 * lists. A list should be loaded before it is refreshed or saved, or its table's rows count as
 * additions.
 */
#include "lists/SharedLists.h"

#include "lists/ListFileFormat.h"
#include "lists/ListMerge.h"
#include "platform/FileLock.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace pelmor {

namespace {

std::size_t HashOf(std::string_view bytes)
{
    return std::hash<std::string_view>{}(bytes);
}

// How one kind of list is read, compared, merged, ordered and written.
struct NameKind {
    using Table = NameTable;
    using Entry = std::string;
    using Row = std::string_view;

    // The rows point into `bytes`, which must outlive them. The callback does not stop at the
    // table's capacity, so a merge also sees the rows that do not fit a table.
    static std::vector<Row> RowsOfFile(std::string_view bytes)
    {
        std::vector<Row> rows;
        ForEachNameRow(bytes, [&](std::string_view name) {
            rows.push_back(name);
            return true;
        });
        return rows;
    }
    static std::vector<Row> RowsOfTable(const Table& table)
    {
        return {table.Names.begin(), table.Names.begin() + EntriesHeld(table)};
    }
    static std::vector<Row> RowsOf(const std::vector<Entry>& entries) { return {entries.begin(), entries.end()}; }
    static std::vector<Row> Merge(const std::vector<Row>& now, const std::vector<Row>& before,
                                  const std::vector<Row>& after, int)
    {
        return MergeNameRows(now, before, after);
    }
    static void Order(std::vector<Row>& rows, int) { OrderNameRows(rows); }
    static bool Same(const std::vector<Row>& a, const std::vector<Row>& b) { return SameNameRows(a, b); }
    static void AppendLine(std::string& bytes, Row row) { AppendNameLine(bytes, row); }
    static Entry EntryOf(Row row) { return std::string(row); }
    // The table holds the entries, as a load leaves it.
    static void Fill(Table& table, std::vector<Entry> entries)
    {
        // `entries` must not exceed the table's capacity, which callers ensure by building it with
        // TableEntries. Names past Count keep their old texts.
        table.Count = static_cast<std::int32_t>(entries.size());
        std::move(entries.begin(), entries.end(), table.Names.begin());
    }
};

struct DestKind {
    using Table = DestTable;
    using Entry = DestEntry;
    using Row = DestRow;

    static std::vector<Row> RowsOfFile(std::string_view bytes)
    {
        std::vector<Row> rows;
        ForEachDestRow(bytes, [&](std::string_view name, std::string_view address) {
            rows.push_back({name, address});
            return true;
        });
        return rows;
    }
    static std::vector<Row> RowsOfTable(const Table& table)
    {
        std::vector<Row> rows;
        for (int i = 0; i < EntriesHeld(table); ++i) {
            const DestEntry& entry = table.Entries[static_cast<std::size_t>(i)];
            rows.push_back({entry.Name, entry.Address});
        }
        return rows;
    }
    static std::vector<Row> RowsOf(const std::vector<Entry>& entries)
    {
        std::vector<Row> rows;
        for (const DestEntry& entry : entries)
            rows.push_back({entry.Name, entry.Address});
        return rows;
    }
    static std::vector<Row> Merge(const std::vector<Row>& now, const std::vector<Row>& before,
                                  const std::vector<Row>& after, int sortByName)
    {
        return MergeDestRows(now, before, after, sortByName);
    }
    static void Order(std::vector<Row>& rows, int sortByName) { OrderDestRows(rows, sortByName); }
    static bool Same(const std::vector<Row>& a, const std::vector<Row>& b) { return SameDestRows(a, b); }
    static void AppendLine(std::string& bytes, Row row) { AppendDestLine(bytes, row.name, row.address); }
    static Entry EntryOf(Row row) { return {std::string(row.name), std::string(row.address)}; }
    // Every slot past the entries is emptied, so the table ends where they do.
    static void Fill(Table& table, std::vector<Entry> entries)
    {
        table.Count = static_cast<std::int32_t>(entries.size());
        std::move(entries.begin(), entries.end(), table.Entries.begin());
        std::fill(table.Entries.begin() + static_cast<std::ptrdiff_t>(entries.size()), table.Entries.end(),
                  DestEntry{});
    }
};

// The first rows of a file that a table holds.
template <typename Kind>
std::vector<typename Kind::Entry> TableEntries(const std::vector<typename Kind::Row>& rows)
{
    std::vector<typename Kind::Entry> entries;
    const std::size_t count = std::min(rows.size(), static_cast<std::size_t>(kListCapacity));
    entries.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        entries.push_back(Kind::EntryOf(rows[i]));
    return entries;
}

} // namespace

bool SharedLists::Known::Matches(const FileContent& content) const
{
    return content.state == state && content.bytes.size() == size && HashOf(content.bytes) == hash;
}

// `rows` counts the whole file, not what was kept: with a capacity of 500, a file of 500 rows sets
// tableHoldsAll and one of 501 clears it.
SharedLists::Known SharedLists::KnownFrom(FileState state, std::string_view bytes, std::size_t rows)
{
    return {state, bytes.size(), HashOf(bytes), rows <= static_cast<std::size_t>(kListCapacity)};
}

SharedLists::SharedLists(FilePath directory)
    : files_(std::move(directory)),
      callers_{NameListFileName(NameList::Callers), {}, {}},
      black_{NameListFileName(NameList::Black), {}, {}},
      dests_{kDestListFileName, {}, {}}
{
}

SharedLists::Held<std::string>& SharedLists::NameHeld(NameList list)
{
    return list == NameList::Callers ? callers_ : black_;
}

template <typename Kind>
void SharedLists::LoadList(Held<typename Kind::Entry>& held, typename Kind::Table& table)
{
    const FileContent content = files_.ReadListFile(held.fileName);
    const std::vector<typename Kind::Row> rows = Kind::RowsOfFile(content.bytes);
    // The state is recorded along with the bytes, so a file that was unreadable here and can be
    // read later counts as changed at the next refresh.
    held.file = KnownFrom(content.state, content.bytes, rows.size());
    held.rows = TableEntries<Kind>(rows);
    Kind::Fill(table, held.rows);
}

template <typename Kind>
bool SharedLists::RefreshList(Held<typename Kind::Entry>& held, typename Kind::Table& table, int sortByName)
{
    const FileContent content = files_.ReadListFile(held.fileName);
    // An unreadable file leaves both the table and the base alone, so unsaved edits survive and a
    // later refresh can try again.
    if (content.state == FileState::Unreadable || held.file.Matches(content))
        return false;
    const std::vector<typename Kind::Row> now = Kind::RowsOfFile(content.bytes);
    const std::vector<typename Kind::Row> before = Kind::RowsOf(held.rows);
    const std::vector<typename Kind::Row> after = Kind::RowsOfTable(table);
    // `before` and `after` point into held.rows and the table, so the new entries are copied out
    // before either is overwritten. A table without edits takes the file's rows in file order;
    // only a merge sorts them.
    std::vector<typename Kind::Entry> entries =
        Kind::Same(before, after) ? TableEntries<Kind>(now) : TableEntries<Kind>(Kind::Merge(now, before, after, sortByName));
    held.file = KnownFrom(content.state, content.bytes, now.size());
    // The base becomes the file's rows, not the merged ones. The window's edits thus still differ
    // from it, and the next save writes them.
    held.rows = TableEntries<Kind>(now);
    Kind::Fill(table, std::move(entries));
    return true;
}

template <typename Kind>
bool SharedLists::SaveList(Held<typename Kind::Entry>& held, typename Kind::Table& table, int sortByName)
{
    // Without the lock in time (another copy hangs, or the folder is read
    // only) the save goes on as a plain one.
    const FileLock lock(files_.ListFilePath(kListsLockFileName), kListsLockTimeoutMs);
    // Read after taking the lock, so a copy that holds the same lock cannot write between this
    // read and the write below.
    const FileContent content = files_.ReadListFile(held.fileName);
    if (content.state == FileState::Unreadable)
        return false;
    const std::vector<typename Kind::Row> after = Kind::RowsOfTable(table);
    std::vector<typename Kind::Row> rows;
    // The table may replace the file outright only if the file is unchanged and fitted the table
    // whole. With 600 rows in the file and 500 in the table, writing the table would drop 100
    // rows; the merge keeps them, as they are in neither `before` nor `after`.
    if (held.file.tableHoldsAll && held.file.Matches(content)) {
        rows = after;
        Kind::Order(rows, sortByName);
    } else {
        rows = Kind::Merge(Kind::RowsOfFile(content.bytes), Kind::RowsOf(held.rows), after, sortByName);
    }
    std::string bytes;
    for (const typename Kind::Row& row : rows)
        Kind::AppendLine(bytes, row);
    if (!files_.WriteListFile(held.fileName, bytes))
        return false;
    // The fingerprint comes from the bytes just written, so the next refresh does not take this
    // save for an outside change. It is set only after the write succeeded; a failed save keeps
    // the old base and the edits.
    held.file = KnownFrom(FileState::Read, bytes, rows.size());
    held.rows = TableEntries<Kind>(rows);
    Kind::Fill(table, held.rows);
    return true;
}

void SharedLists::Load(NameList list, NameTable& table)
{
    LoadList<NameKind>(NameHeld(list), table);
}

void SharedLists::Load(DestTable& table)
{
    LoadList<DestKind>(dests_, table);
}

bool SharedLists::Refresh(NameList list, NameTable& table)
{
    // The 0 only fills the sort parameter shared with destinations; NameKind ignores it.
    return RefreshList<NameKind>(NameHeld(list), table, 0);
}

bool SharedLists::Refresh(DestTable& table, int sortByName)
{
    return RefreshList<DestKind>(dests_, table, sortByName);
}

bool SharedLists::Save(NameList list, NameTable& table)
{
    return SaveList<NameKind>(NameHeld(list), table, 0);
}

bool SharedLists::Save(DestTable& table, int sortByName)
{
    return SaveList<DestKind>(dests_, table, sortByName);
}

} // namespace pelmor
