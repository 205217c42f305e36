#include "platform/Profile.h"

#include "platform/FileIo.h"
#include "text/Cp932.h"
#include "text/Utf16.h"

#include <charconv>
#include <system_error>
#include <utility>

namespace pelmor {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";

std::string_view TrimBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// One line of the file: its text is [begin, textEnd), its line end (LF or
// CR LF, or nothing on a last line without one) is [textEnd, end).
struct Line {
    std::size_t begin = 0;
    std::size_t textEnd = 0;
    std::size_t end = 0;

    bool HasLineEnd() const { return end > textEnd; }
};

Line LineAt(std::string_view fileText, std::size_t begin)
{
    Line line{begin, fileText.size(), fileText.size()};
    const std::size_t lf = fileText.find('\n', begin);
    if (lf != std::string_view::npos) {
        line.end = lf + 1;
        line.textEnd = lf > begin && fileText[lf - 1] == '\r' ? lf - 1 : lf;
    }
    return line;
}

// The name of a "[Section]" header line, or nothing for any other line.
// The closing bracket is found by character, so a double-byte character
// whose second byte is ']' stays part of the name.
std::optional<std::string_view> SectionName(std::string_view text)
{
    text = TrimBlanks(text);
    if (text.empty() || text.front() != '[')
        return std::nullopt;
    text.remove_prefix(1);
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        if (NextCharCode(text, pos) == ']')
            return TrimBlanks(text.substr(0, start));
    }
    return TrimBlanks(text);
}

bool IsBlankOrComment(std::string_view text)
{
    text = TrimBlanks(text);
    return text.empty() || text.front() == ';';
}

// What a scan of one section found.
struct SectionScan {
    bool found = false;
    // The section's last line that is neither blank nor a comment (its
    // header when it has no such line): a new key goes after it.
    Line last;
    bool keyFound = false;
    Line keyLine;
    // Where the value of the key line starts (after "=" and any blanks).
    std::size_t valueBegin = 0;
};

// Scans the first section named `section` for the first line that sets `key`.
SectionScan ScanSection(std::string_view fileText, std::string_view section, std::string_view key)
{
    SectionScan scan;
    for (std::size_t begin = 0; begin < fileText.size();) {
        const Line line = LineAt(fileText, begin);
        begin = line.end;
        const std::string_view text = fileText.substr(line.begin, line.textEnd - line.begin);
        if (const auto name = SectionName(text)) {
            if (scan.found)
                break;
            if (EqualsIgnoringCase(*name, section)) {
                scan.found = true;
                scan.last = line;
            }
            continue;
        }
        if (!scan.found || IsBlankOrComment(text))
            continue;
        scan.last = line;
        const std::size_t equals = text.find('=');
        if (scan.keyFound || equals == std::string_view::npos ||
            !EqualsIgnoringCase(TrimBlanks(text.substr(0, equals)), key))
            continue;
        scan.keyFound = true;
        scan.keyLine = line;
        const std::size_t valueOffset = text.find_first_not_of(" \t", equals + 1);
        scan.valueBegin = line.begin + (valueOffset == std::string_view::npos ? text.size() : valueOffset);
    }
    return scan;
}

// Plain decimal: optional blanks, an optional sign, digits; whatever
// follows the digits is ignored. No digits, or a number out of range,
// gives the default.
int ParseProfileInt(std::string_view value, int defaultValue)
{
    value = TrimBlanks(value);
    if (!value.empty() && value.front() == '+') {
        value.remove_prefix(1);
        if (value.empty() || value.front() < '0' || value.front() > '9')
            return defaultValue;
    }
    int result = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), result);
    return error == std::errc{} ? result : defaultValue;
}

} // namespace

std::optional<std::string> FindProfileValue(std::string_view fileText, std::string_view section,
                                            std::string_view key)
{
    const SectionScan scan = ScanSection(fileText, section, key);
    if (!scan.keyFound)
        return std::nullopt;
    return std::string(TrimBlanks(fileText.substr(scan.valueBegin, scan.keyLine.textEnd - scan.valueBegin)));
}

std::string SetProfileValue(std::string_view fileText, std::string_view section,
                            std::string_view key, std::string_view value)
{
    const SectionScan scan = ScanSection(fileText, section, key);
    std::string out;
    out.reserve(fileText.size() + section.size() + key.size() + value.size() + 8);
    if (scan.keyFound) {
        // Only the value changes; the key keeps its spelling and spacing.
        out.append(fileText.substr(0, scan.valueBegin));
        out.append(value);
        out.append(kLineEnd);
        out.append(fileText.substr(scan.keyLine.end));
    } else if (scan.found) {
        out.append(fileText.substr(0, scan.last.end));
        if (!scan.last.HasLineEnd())
            out.append(kLineEnd);
        out.append(key).append("=").append(value).append(kLineEnd);
        out.append(fileText.substr(scan.last.end));
    } else {
        out.append(fileText);
        if (!fileText.empty() && fileText.back() != '\n')
            out.append(kLineEnd);
        out.append("[").append(section).append("]").append(kLineEnd);
        out.append(key).append("=").append(value).append(kLineEnd);
    }
    return out;
}

ProfileText DecodeProfileText(std::string fileBytes)
{
    ProfileText content;
    const std::string_view bytes(fileBytes);
    if (bytes.starts_with(kUtf16LeMark)) {
        content.encoding = ProfileEncoding::Utf16Le;
        const std::string_view units = bytes.substr(kUtf16LeMark.size());
        content.text = Utf16LeToUtf8(units);
        if (units.size() % 2 != 0)
            content.oddByte = units.substr(units.size() - 1);
    } else if (bytes.starts_with(kUtf8Mark)) {
        content.encoding = ProfileEncoding::Utf8;
        content.text = bytes.substr(kUtf8Mark.size());
    } else {
        content.text = std::move(fileBytes);
    }
    return content;
}

std::string EncodeProfileText(const ProfileText& content)
{
    switch (content.encoding) {
    case ProfileEncoding::Utf8:
        return std::string(kUtf8Mark) + content.text;
    case ProfileEncoding::Utf16Le:
        return std::string(kUtf16LeMark) + Utf8ToUtf16Le(content.text) + content.oddByte;
    case ProfileEncoding::Plain:
        break;
    }
    return content.text;
}

ProfileFile::ProfileFile(FilePath file) : file_(std::move(file))
{
    if (auto bytes = ReadFileBytes(file_)) {
        content_ = DecodeProfileText(std::move(*bytes));
    } else {
        // A file that is there but cannot be read is not replaced by one
        // that holds only what this program writes.
        bool failed = false;
        readable_ = !PathExists(file_, failed) && !failed;
    }
    saved_ = content_.text;
}

int ProfileFile::ReadInt(std::string_view section, std::string_view key, int defaultValue) const
{
    const auto value = FindProfileValue(content_.text, section, key);
    return value ? ParseProfileInt(*value, defaultValue) : defaultValue;
}

void ProfileFile::WriteInt(std::string_view section, std::string_view key, int value)
{
    content_.text = SetProfileValue(content_.text, section, key, std::to_string(value));
}

bool ProfileFile::Save()
{
    if (!readable_)
        return false;
    // Values written as they stand leave the file as it is.
    if (content_.text == saved_)
        return true;
    if (!ReplaceFileAtomically(file_, EncodeProfileText(content_)))
        return false;
    saved_ = content_.text;
    return true;
}

} // namespace pelmor
