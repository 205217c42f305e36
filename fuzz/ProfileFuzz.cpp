// The settings file's profile functions: the file's bytes, read as text
// (past a byte-order mark; a UTF-16 text in UTF-8) and written back
// unchanged, are the same bytes; after SetProfileValue the key reads back as the value
// written, also once the text has been written back in the file's encoding
// and read again; every other key of the file reads as it did; and writing
// the same value again leaves the text as it is (the program relies on that
// to skip rewriting an unchanged file).
//
// Input: the file's bytes, NUL, section, NUL, key, NUL, value (the file's
// bytes may hold NULs: the last three NULs part the fields). The names
// and the value are first made into ones that a profile line can hold: no
// line breaks, no blanks around them, no "=" in the key, a key that does
// not start a comment or a section header, a section name without "]".

#include "FuzzSupport.h"
#include "platform/Profile.h"
#include "text/Cp932.h"
#include "text/Utf16.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using pelmor::fuzz::Shown;

std::string Trimmed(std::string text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string Without(std::string_view text, std::string_view bytes)
{
    std::string out;
    for (const char c : text) {
        if (bytes.find(c) == std::string_view::npos)
            out += c;
    }
    return out;
}

// A section name that "[name]" gives back: walking "name]" by character
// meets its first "]" at the end (no "]" inside, no lead byte eating it).
bool HoldsAsSectionName(std::string_view name)
{
    const std::string header = std::string(name) + "]";
    std::size_t pos = 0;
    while (pos < header.size()) {
        const std::size_t start = pos;
        if (pelmor::NextCharCode(header, pos) == ']')
            return start == name.size();
    }
    return false;
}

struct Names {
    std::vector<std::string> sections;
    std::vector<std::pair<std::string, std::string>> pairs; // section, key as they stand
    std::vector<std::string> keys;
};

// The section and key names that the text's lines carry, read loosely:
// FindProfileValue decides what each of them means.
Names NamesIn(std::string_view text)
{
    Names names;
    std::optional<std::string> section;
    while (!text.empty()) {
        const std::size_t lf = text.find('\n');
        std::string line(text.substr(0, lf));
        text.remove_prefix(lf == std::string_view::npos ? text.size() : lf + 1);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        line = Trimmed(std::move(line));
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            std::size_t pos = 1;
            std::size_t end = line.size();
            while (pos < line.size()) {
                const std::size_t start = pos;
                if (pelmor::NextCharCode(line, pos) == ']') {
                    end = start;
                    break;
                }
            }
            section = Trimmed(line.substr(1, end - 1));
            names.sections.push_back(*section);
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        names.keys.push_back(Trimmed(line.substr(0, equals)));
        if (section)
            names.pairs.emplace_back(*section, names.keys.back());
    }
    return names;
}

// True when a file in `encoding` holds `text` as it is: a UTF-16 file
// holds only what converts to UTF-16 and back unchanged.
bool Holds(pelmor::ProfileEncoding encoding, std::string_view text)
{
    return encoding != pelmor::ProfileEncoding::Utf16Le || pelmor::Utf16LeToUtf8(pelmor::Utf8ToUtf16Le(text)) == text;
}

std::string Value(const std::optional<std::string>& value)
{
    return value ? Shown(*value) : "(none)";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string_view fields[3];
    for (int i = 2; i >= 0; --i) {
        const std::size_t nul = input.rfind('\0');
        if (nul == std::string_view::npos)
            return 0;
        fields[i] = input.substr(nul + 1);
        input = input.substr(0, nul);
    }
    const pelmor::ProfileText file = pelmor::DecodeProfileText(std::string(input));
    const std::string reencoded = pelmor::EncodeProfileText(file);
    PELMOR_FUZZ_CHECK(reencoded == input, "the file " + Shown(input) + " read and written back is " + Shown(reencoded));
    const std::string_view before = file.text;
    const std::string section = Trimmed(Without(fields[0], "\r\n"));
    std::string key = Trimmed(Without(fields[1], "\r\n="));
    if (!key.empty() && (key.front() == ';' || key.front() == '['))
        key.insert(0, "k");
    const std::string value = Trimmed(Without(fields[2], "\r\n"));
    if (!HoldsAsSectionName(section))
        return 0;

    const std::string after = pelmor::SetProfileValue(before, section, key, value);
    // Built only for a failure's message.
    const auto what = [&] {
        return "[" + Shown(section) + "] " + Shown(key) + " = " + Shown(value) + " in " + Shown(before) + " gave " +
               Shown(after);
    };

    const std::optional<std::string> read = pelmor::FindProfileValue(after, section, key);
    PELMOR_FUZZ_CHECK(read == value, "read back " + Value(read) + " after setting " + what());
    PELMOR_FUZZ_CHECK(pelmor::SetProfileValue(after, section, key, value) == after, "setting again " + what());

    if (Holds(file.encoding, section) && Holds(file.encoding, key) && Holds(file.encoding, value)) {
        pelmor::ProfileText written = file;
        written.text = after;
        const pelmor::ProfileText reread = pelmor::DecodeProfileText(pelmor::EncodeProfileText(written));
        PELMOR_FUZZ_CHECK(reread.encoding == file.encoding && reread.text == after && reread.oddByte == file.oddByte,
                          "written back and read again as " + Shown(reread.text) + " after setting " + what());
    }

    // The names as they stand in the file, and the set key and section
    // crossed with the file's sections and keys.
    Names names = NamesIn(before);
    for (const std::string& other : names.sections)
        names.pairs.emplace_back(other, key);
    for (const std::string& other : names.keys)
        names.pairs.emplace_back(section, other);
    names.pairs.resize(std::min<std::size_t>(names.pairs.size(), 256));
    for (const auto& [otherSection, otherKey] : names.pairs) {
        if (pelmor::EqualsIgnoringCase(otherSection, section) && pelmor::EqualsIgnoringCase(otherKey, key))
            continue;
        const auto was = pelmor::FindProfileValue(before, otherSection, otherKey);
        const auto is = pelmor::FindProfileValue(after, otherSection, otherKey);
        PELMOR_FUZZ_CHECK(was == is, "[" + Shown(otherSection) + "] " + Shown(otherKey) + " was " + Value(was) +
                                         ", is " + Value(is) + " after setting " + what());
    }
    return 0;
}
