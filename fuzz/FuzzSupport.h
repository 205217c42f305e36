#pragma once
// What the fuzz targets share: a failed property aborts with the values
// involved, inputs are cut into fields at NUL bytes, and the list target
// gets a scratch directory of its own.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace pelmor::fuzz {

// The bytes as C escapes, for a failure message.
inline std::string Shown(std::string_view bytes)
{
    std::string out = "\"";
    char escape[5];
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F && c != '"' && c != '\\') {
            out += c;
        } else {
            std::snprintf(escape, sizeof escape, "\\x%02X", b);
            out += escape;
        }
    }
    return out + "\"";
}

[[noreturn]] inline void Fail(const char* file, int line, const char* condition, const std::string& detail)
{
    std::fprintf(stderr, "%s:%d: property broken: %s\n%s\n", file, line, condition, detail.c_str());
    std::abort();
}

#define PELMOR_FUZZ_CHECK(condition, detail)                                                       \
    do {                                                                                           \
        if (!(condition))                                                                          \
            ::pelmor::fuzz::Fail(__FILE__, __LINE__, #condition, (detail));                        \
    } while (false)

// The input cut at its first `count - 1` NUL bytes into `count` fields;
// fields that the input does not reach are missing from the result, and
// the last field keeps any further NULs.
inline std::vector<std::string_view> Fields(std::string_view data, std::size_t count)
{
    std::vector<std::string_view> fields;
    while (fields.size() + 1 < count) {
        const std::size_t nul = data.find('\0');
        if (nul == std::string_view::npos)
            break;
        fields.push_back(data.substr(0, nul));
        data.remove_prefix(nul + 1);
    }
    fields.push_back(data);
    return fields;
}

// A fresh directory under the temporary directory ($TMPDIR), removed with
// everything in it when the process ends normally.
class ScratchDirectory {
public:
    ScratchDirectory()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "pelmor-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        path_ = pattern;
    }
    ~ScratchDirectory()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace pelmor::fuzz
