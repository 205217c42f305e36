/*
 * Maps the two name lists and the destination list to files in one directory and moves rows
 * between those files and fixed-size tables. Loads and saves work through staging members kept in
 * the object, so two calls on one object must not run at the same time. Splitting and writing
 * lines is left to the row functions of ListFileFormat, and a save builds its whole text in memory
 * before WriteListFile replaces the file.
 */
#include "lists/CFileCtrl.h"

#include "lists/ListFileFormat.h"
#include "platform/FileIo.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace pelmor {

std::string_view NameListFileName(NameList list)
{
    return list == NameList::Callers ? kWhiteListFileName : kBlackListFileName;
}

CFileCtrl::CFileCtrl(FilePath directory) : directory_(std::move(directory)) {}

FilePath CFileCtrl::ListFilePath(std::string_view fileName) const
{
    return directory_ / fileName;
}

FileContent CFileCtrl::ReadListFile(std::string_view fileName) const
{
    return ReadFileContent(ListFilePath(fileName));
}

bool CFileCtrl::WriteListFile(std::string_view fileName, std::string_view bytes) const
{
    return ReplaceFileAtomically(ListFilePath(fileName), bytes);
}

std::int32_t CFileCtrl::LoadNameList(NameTable& table, NameList list)
{
    const std::optional<std::string> bytes = ReadFileBytes(ListFilePath(NameListFileName(list)));
    if (!bytes) {
        stagingNames_.Count = 0;
        table = stagingNames_;
        return -1;
    }
    std::int32_t stored = 0;
    ForEachNameRow(*bytes, [&](std::string_view name) {
        // The row is stored before the capacity test, so the row that fills the last slot returns
        // false and ends the parse. With 500 slots the highest index used is 499.
        stagingNames_.Names[static_cast<std::size_t>(stored++)] = name;
        return stored < kListCapacity;
    });
    stagingNames_.Count = stored;
    table = stagingNames_;
    return 0;
}

std::int32_t CFileCtrl::SaveNameList(const NameTable& table, NameList list)
{
    stagingNames_ = table;
    const auto count = static_cast<std::size_t>(EntriesHeld(stagingNames_));
    std::string bytes;
    for (std::size_t i = 0; i < count; ++i)
        AppendNameLine(bytes, stagingNames_.Names[i]);
    return WriteListFile(NameListFileName(list), bytes) ? 0 : -1;
}

std::int32_t CFileCtrl::LoadDestList(DestTable& table)
{
    const std::optional<std::string> bytes = ReadFileBytes(ListFilePath(kDestListFileName));
    if (!bytes) {
        table.Count = 0;
        table.Entries[0] = DestEntry{};
        return -1;
    }
    std::int32_t stored = 0;
    ForEachDestRow(*bytes, [&](std::string_view name, std::string_view address) {
        stagingDests_[static_cast<std::size_t>(stored++)] = {std::string(name), std::string(address)};
        return stored < kListCapacity;
    });
    table.Count = stored;
    // Only the first `stored` entries are overwritten; those past Count keep their earlier texts,
    // so a reader must stop at Count.
    std::copy_n(stagingDests_.begin(), stored, table.Entries.begin());
    return 0;
}

std::int32_t CFileCtrl::SaveDestList(const DestTable& table)
{
    const auto count = static_cast<std::size_t>(EntriesHeld(table));
    std::copy_n(table.Entries.begin(), count, stagingDests_.begin());
    std::string bytes;
    for (std::size_t i = 0; i < count; ++i)
        AppendDestLine(bytes, stagingDests_[i].Name, stagingDests_[i].Address);
    return WriteListFile(kDestListFileName, bytes) ? 0 : -1;
}

} // namespace pelmor
