// rand_s: numbers from the system's random source, declared by <stdlib.h>
// only when this comes before it.
#define _CRT_RAND_S

#include "platform/FileIo.h"

#include <iterator>
#include <optional>
#include <stdlib.h>
#include <windows.h>

namespace pelmor {

namespace {

// Closes the handle when it goes.
class FileHandle {
public:
    explicit FileHandle(HANDLE h) : handle_(h) {}
    ~FileHandle()
    {
        if (Valid())
            CloseHandle(handle_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return handle_; }
    // Closes now and tells whether that worked.
    bool Close()
    {
        const HANDLE h = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        return CloseHandle(h) != 0;
    }

private:
    HANDLE handle_;
};

// The attributes of a file on a disk; none for a pipe, a console or
// another device. The attributes alone are asked for:
// GetFileInformationByHandle wants the volume's serial number too, which
// under Wine is a round trip to its mount manager (some 1.5 ms a file).
std::optional<DWORD> DiskFileAttributes(HANDLE file)
{
    if (GetFileType(file) != FILE_TYPE_DISK)
        return std::nullopt;
    FILE_ATTRIBUTE_TAG_INFO info{};
    if (!GetFileInformationByHandleEx(file, FileAttributeTagInfo, &info, sizeof info))
        return std::nullopt;
    return info.FileAttributes;
}

// A regular file on a disk: no device, and not a folder (CreateFileW opens
// a folder only when asked, but a device can still claim to be one).
bool IsRegularFile(HANDLE file)
{
    const std::optional<DWORD> attributes = DiskFileAttributes(file);
    return attributes && (*attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool WriteAll(HANDLE file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const DWORD chunk = bytes.size() > 0x40000000 ? 0x40000000 : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// "." + six letters or digits + the ending, as RemoveReplaceLeftovers
// recognises them. Each character is drawn from the system's random
// source, which any thread may use.
std::wstring TemporarySuffix()
{
    static constexpr wchar_t kAlphabet[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr unsigned int kLetters = static_cast<unsigned int>(std::size(kAlphabet)) - 1;
    std::wstring suffix(L".");
    for (int i = 0; i < 6; ++i) {
        unsigned int value = 0;
        if (rand_s(&value) != 0)
            value = GetTickCount() ^ (GetCurrentProcessId() << 8) ^ static_cast<unsigned int>(i * 7919);
        suffix += kAlphabet[value % kLetters];
    }
    // The ending is plain ASCII.
    suffix.append(kReplaceTemporaryEnding.begin(), kReplaceTemporaryEnding.end());
    return suffix;
}

// Why an open failed: no such file, or what stands there is no regular
// file (a folder, a busy pipe, a console without a console: all read as
// missing); any other failure is a file there that cannot be read (no
// access, held by another program without sharing, a file server that
// does not answer), which is never replaced.
FileState StateAfterFailedOpen(const FilePath& path, DWORD openError)
{
    switch (openError) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_PIPE_BUSY:
    case ERROR_INVALID_HANDLE:
        return FileState::Missing;
    default:
        break;
    }
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return FileState::Missing;
    return FileState::Unreadable;
}

} // namespace

FileContent ReadFileContent(const FilePath& path, std::size_t maxBytes)
{
    // OPEN_EXISTING never waits: a pipe whose instances are all busy fails
    // at once, a folder cannot be opened without backup semantics, and
    // links are followed to what they name.
    FileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file.Valid())
        return {StateAfterFailedOpen(path, GetLastError()), {}};
    if (!IsRegularFile(file.Get()))
        return {FileState::Missing, {}};
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.Get(), &size) || size.QuadPart < 0)
        return {FileState::Unreadable, {}};
    if (static_cast<unsigned long long>(size.QuadPart) > maxBytes)
        return {FileState::Unreadable, {}};
    FileContent content{FileState::Read, {}};
    std::string& bytes = content.bytes;
    bytes.reserve(static_cast<std::size_t>(size.QuadPart));
    char buffer[16384];
    // The file may grow while it is read; the bound holds all the same.
    while (bytes.size() <= maxBytes) {
        DWORD n = 0;
        if (!ReadFile(file.Get(), buffer, sizeof buffer, &n, nullptr))
            return {FileState::Unreadable, {}};
        if (n == 0)
            return content;
        bytes.append(buffer, n);
    }
    return {FileState::Unreadable, {}};
}

bool ReplaceFileAtomically(const FilePath& path, std::string_view bytes)
{
    // CREATE_NEW makes sure the temporary name is ours; a name taken
    // already is drawn again. Without security attributes the handle is
    // not inherited by a program started meanwhile, and the file takes the
    // access list that the folder passes on to new files.
    std::wstring temp;
    HANDLE created = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 100 && created == INVALID_HANDLE_VALUE; ++attempt) {
        temp = path.native() + TemporarySuffix();
        created = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (created == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS &&
            GetLastError() != ERROR_ALREADY_EXISTS)
            return false;
    }
    FileHandle file(created);
    if (!file.Valid())
        return false;
    const bool written = WriteAll(file.Get(), bytes) && FlushFileBuffers(file.Get());
    // MOVEFILE_WRITE_THROUGH returns only once the rename is on disk.
    if (!file.Close() || !written ||
        !MoveFileExW(temp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(temp.c_str());
        return false;
    }
    return true;
}

// FILE_APPEND_DATA alone: every write goes to the end, also when another
// desk appended meanwhile. A reparse point (a link) is opened as itself
// and refused, as a folder or a device is.
bool AppendFileBytes(const FilePath& path, std::string_view bytes)
{
    FileHandle file(CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file.Valid())
        return false;
    const std::optional<DWORD> attributes = DiskFileAttributes(file.Get());
    if (!attributes || (*attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0)
        return false;
    const bool written = WriteAll(file.Get(), bytes) && FlushFileBuffers(file.Get());
    return file.Close() && written;
}

bool PathExists(const FilePath& path, bool& failed)
{
    failed = false;
    if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES)
        return true;
    switch (GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_FILENAME_EXCED_RANGE:
        return false;
    default:
        failed = true;
        return false;
    }
}

} // namespace pelmor
