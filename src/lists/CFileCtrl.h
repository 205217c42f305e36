#pragma once
// Reads and writes the three list files in one directory.

#include "lists/Tables.h"
#include "platform/ExecutablePath.h"
#include "platform/FileIo.h"
#include "platform/FilePath.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace pelmor {

constexpr std::string_view kWhiteListFileName = "PelmorWhite.lst";
constexpr std::string_view kBlackListFileName = "PelmorBlack.lst";
constexpr std::string_view kDestListFileName = "PelmorDist.lst";

// The file of a name list.
std::string_view NameListFileName(NameList list);

// Every operation returns 0 when the file was read or written and -1 when
// it could not be; nothing is ever shown. A save replaces the file only
// once the whole new content is written, so a failed save leaves the old
// file as it was.
class CFileCtrl {
public:
    explicit CFileCtrl(FilePath directory = ExecutableDirectory());

    FilePath ListFilePath(std::string_view fileName) const;

    // A list file read whole, with what the read found; and replaced whole
    // (false when it could not be, the old file then as it was).
    FileContent ReadListFile(std::string_view fileName) const;
    bool WriteListFile(std::string_view fileName, std::string_view bytes) const;

    // Fills `table` whole with the non-blank lines of the list's file, at
    // most 500 of them. A missing file gives an empty table.
    std::int32_t LoadNameList(NameTable& table, NameList list);
    // Writes the first `Count` names, each followed by CR LF.
    std::int32_t SaveNameList(const NameTable& table, NameList list);

    // Sets `Count` and the first `Count` entries from the destination file,
    // one destination a line: display name and address separated by TABs.
    std::int32_t LoadDestList(DestTable& table);
    // Writes "name TAB address CR LF" for the first `Count` entries.
    std::int32_t SaveDestList(const DestTable& table);

private:
    FilePath directory_;
    NameTable stagingNames_;
    std::array<DestEntry, kListCapacity> stagingDests_;
};

} // namespace pelmor
