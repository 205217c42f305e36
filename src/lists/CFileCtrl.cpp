#include "lists/CFileCtrl.h"

#include "lists/TextLines.h"
#include "platform/FileIo.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace pelmor {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kFieldSeparators = "\t\n";

// The next field of a destination line: separators before it are skipped,
// a run of them counts as one. Empty when the line holds no more fields.
std::string_view NextField(std::string_view& line)
{
    const std::size_t start = line.find_first_not_of(kFieldSeparators);
    if (start == std::string_view::npos) {
        line = {};
        return {};
    }
    line.remove_prefix(start);
    const std::size_t end = std::min(line.find_first_of(kFieldSeparators), line.size());
    const std::string_view field = line.substr(0, end);
    line.remove_prefix(end);
    return field;
}

} // namespace

std::string_view NameListFileName(NameList list)
{
    return list == NameList::Callers ? kWhiteListFileName : kBlackListFileName;
}

CFileCtrl::CFileCtrl(std::filesystem::path directory) : directory_(std::move(directory)) {}

std::filesystem::path CFileCtrl::ListFilePath(std::string_view fileName) const
{
    return directory_ / fileName;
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
    ForEachTextLine(*bytes, [&](std::string_view line) {
        if (!line.empty())
            stagingNames_.Names[static_cast<std::size_t>(stored++)] = line;
        return stored < kListCapacity;
    });
    stagingNames_.Count = stored;
    table = stagingNames_;
    return 0;
}

std::int32_t CFileCtrl::SaveNameList(const NameTable& table, NameList list)
{
    stagingNames_ = table;
    const auto count = static_cast<std::size_t>(std::clamp(stagingNames_.Count, 0, kListCapacity));
    std::string bytes;
    for (std::size_t i = 0; i < count; ++i) {
        bytes += stagingNames_.Names[i];
        bytes += kLineEnd;
    }
    return ReplaceFileAtomically(ListFilePath(NameListFileName(list)), bytes) ? 0 : -1;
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
    ForEachTextLine(*bytes, [&](std::string_view line) {
        const std::string_view name = NextField(line);
        if (!name.empty()) {
            DestEntry& entry = stagingDests_[static_cast<std::size_t>(stored++)];
            entry.Name = name;
            entry.Address = NextField(line);
        }
        return stored < kListCapacity;
    });
    table.Count = stored;
    std::copy_n(stagingDests_.begin(), stored, table.Entries.begin());
    return 0;
}

std::int32_t CFileCtrl::SaveDestList(const DestTable& table)
{
    std::size_t count = 0;
    while (count < table.Entries.size() && !table.Entries[count].Name.empty()) {
        stagingDests_[count] = table.Entries[count];
        ++count;
    }
    std::string bytes;
    for (std::size_t i = 0; i < count; ++i) {
        bytes += stagingDests_[i].Name;
        bytes += '\t';
        bytes += stagingDests_[i].Address;
        bytes += kLineEnd;
    }
    return ReplaceFileAtomically(ListFilePath(kDestListFileName), bytes) ? 0 : -1;
}

} // namespace pelmor
