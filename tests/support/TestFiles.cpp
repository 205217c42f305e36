/*
 * Implements the file, permission, environment and timing helpers for tests, with one half for
 * Windows and one for POSIX systems. The Windows half also decides at run time whether it is under
 * Wine, and then hands the read-only work to a Linux shell. ReadOnlyDirectory changes the folder
 * in its constructor and undoes that in its destructor, so it has to go before the TempDir that
 * holds the folder. RunWithReadOnlyDirectory and Hex are shared by both halves.
 */
#include "TestFiles.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

#ifdef _WIN32
#include <random>
#include <windows.h>

#include <aclapi.h>
#else
#include <cerrno>
#include <grp.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace pelmor::test {

#ifdef _WIN32

// Creating the directory is itself the test for a free name, so two processes cannot both take the
// same one. The attempts are limited so that an unusable base directory ends in an exception, not
// an endless loop.
TempDir::TempDir()
{
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::mt19937 random(std::random_device{}() ^ GetCurrentProcessId());
    // The bounds are inclusive and sizeof counts the terminating NUL: 37 - 2 = 35 is the index of
    // the last of the 36 characters.
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof kAlphabet) - 2);
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = "pelmor-test-";
        for (int i = 0; i < 6; ++i)
            name += kAlphabet[pick(random)];
        if (CreateDirectoryW((base / name).c_str(), nullptr)) {
            path_ = base / name;
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary directory");
}

#else

TempDir::TempDir()
{
    // mkdtemp replaces the six X characters in place, so it needs a writable string, which
    // afterwards holds the real name.
    std::string pattern = (std::filesystem::temp_directory_path() / "pelmor-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

#endif

TempDir::~TempDir()
{
    // Errors go into this variable and are ignored, because an exception must not leave a
    // destructor.
    std::error_code error;
    // A test may have made the directory read-only; make it writable again
    // so that it can be removed.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, error);
    std::filesystem::remove_all(path_, error);
}

std::string ReadBytes(const std::filesystem::path& path)
{
    // Binary mode keeps CR LF pairs as they are on Windows. If the open fails, the iterator is at
    // its end at once and the result is empty.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

#ifdef _WIN32

namespace {

using UnixFileName = char*(CDECL*)(LPCWSTR);

// Wine's own function for the Linux path of a Windows path; null on Windows.
UnixFileName WineUnixFileName()
{
    // kernel32 is loaded in every Windows process, so its handle needs no release. A name that is
    // not exported gives null, which callers use to tell Windows from Wine.
    return reinterpret_cast<UnixFileName>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
}

// The Linux path of a Windows path, when running under Wine.
std::string UnixPathOf(const std::filesystem::path& path)
{
    const UnixFileName unixFileName = WineUnixFileName();
    if (!unixFileName)
        throw std::runtime_error("not under Wine");
    char* name = unixFileName(path.c_str());
    if (!name)
        throw std::runtime_error("no Linux path for " + path.string());
    // Copied first, since the buffer goes back to the process heap on the next line.
    std::string result(name);
    HeapFree(GetProcessHeap(), 0, name);
    return result;
}

// On Windows itself: an entry in the folder's access list that denies
// everyone the adding and removing of entries (Wine keeps such lists but
// does not enforce them). With `deny` false the entry goes again.
bool SetDenyWrites(const std::filesystem::path& dir, bool deny)
{
    SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
    PSID everyone = nullptr;
    if (!AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone))
        return false;
    PACL oldAcl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    std::wstring name = dir.native();
    bool done = false;
    // oldAcl points into the descriptor's memory, so the descriptor is freed only after the new
    // list has been built, and oldAcl is not freed separately.
    if (GetNamedSecurityInfoW(name.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &oldAcl,
                              nullptr, &descriptor) == ERROR_SUCCESS) {
        EXPLICIT_ACCESSW access{};
        // Read rights are not among these, so the files in the folder stay readable.
        access.grfAccessPermissions = FILE_ADD_FILE | FILE_ADD_SUBDIRECTORY | FILE_DELETE_CHILD;
        access.grfAccessMode = deny ? DENY_ACCESS : REVOKE_ACCESS;
        // The entry applies to the folder alone and is not passed down to its files and
        // subfolders.
        access.grfInheritance = NO_INHERITANCE;
        access.Trustee.TrusteeForm = TRUSTEE_IS_SID;
        access.Trustee.TrusteeType = TRUSTEE_IS_WELL_KNOWN_GROUP;
        // With TRUSTEE_IS_SID this field carries the SID pointer, not a string.
        access.Trustee.ptstrName = static_cast<LPWSTR>(everyone);
        PACL newAcl = nullptr;
        if (SetEntriesInAclW(1, &access, oldAcl, &newAcl) == ERROR_SUCCESS) {
            done = SetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                         newAcl, nullptr) == ERROR_SUCCESS;
            LocalFree(newAcl);
        }
        LocalFree(descriptor);
    }
    FreeSid(everyone);
    return done;
}

// Nothing is special to the shell inside single quotes except the quote itself, which closes the
// string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string ShellQuoted(const std::string& text)
{
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Runs `script` with the Linux shell, from under Wine, and waits for it:
// Wine starts a Linux program without a handle to wait on, so the script
// leaves its exit status in a file beside `dir`, and that is waited for.
int RunLinuxShell(const std::filesystem::path& dir, const std::string& script)
{
    // It lies beside the folder because the folder itself may be read-only by the time the status
    // is written.
    const std::filesystem::path done = dir.parent_path() / (dir.filename().string() + ".status");
    std::error_code error;
    // Making the folder read-only and undoing it use the same status file; a leftover one would be
    // taken for this run's result.
    std::filesystem::remove(done, error);
    const std::string doneUnix = UnixPathOf(done);
    // The script finds the folder's resolved path in $d; if realpath fails, the script is skipped
    // and that failure becomes the status. The status is written under a temporary name and then
    // renamed, so the polling below cannot find a file that is still empty.
    const std::string full = "d=$(realpath " + ShellQuoted(UnixPathOf(dir)) + ") && { " + script + "; }; echo $? > " +
                             ShellQuoted(doneUnix + ".tmp") + " && mv " + ShellQuoted(doneUnix + ".tmp") + " " +
                             ShellQuoted(doneUnix);
    std::wstring command = L"/bin/sh -c \"";
    for (const char c : full) {
        // Wine splits the command line as Windows does: only a quote
        // needs a backslash (the script holds no backslash).
        if (c == '"')
            command += L'\\';
        command += static_cast<wchar_t>(static_cast<unsigned char>(c));
    }
    command += L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // CreateProcessW may write to the command line, so it gets the string's own buffer. Z: is the
    // drive by which Wine normally shows the Linux root.
    if (!CreateProcessW(L"Z:\\bin\\sh", command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        throw std::runtime_error("cannot start the Linux shell");
    if (process.hProcess)
        CloseHandle(process.hProcess);
    if (process.hThread)
        CloseHandle(process.hThread);
    // Polls every 10 ms, for about ten seconds at most.
    for (int i = 0; i < 1000; ++i) {
        if (std::filesystem::exists(done, error)) {
            const int status = std::atoi(ReadBytes(done).c_str());
            std::filesystem::remove(done, error);
            return status;
        }
        Sleep(10);
    }
    throw std::runtime_error("the Linux shell did not finish");
}

} // namespace

// Under Wine the Linux side does it, as the Linux tests do: permissions do
// not stop root, so as root the folder is bind-mounted read-only over
// itself; otherwise its write permissions go. On Windows an entry in the
// folder's access list denies the writes.
ReadOnlyDirectory::ReadOnlyDirectory(std::filesystem::path dir) : dir_(std::move(dir))
{
    // If the remount fails, the script unmounts the folder again and ends with false, so a
    // non-zero status leaves no bind mount behind.
    const bool readOnly =
        WineUnixFileName()
            ? RunLinuxShell(dir_, "if [ \"$(id -u)\" = 0 ]; then mount --bind \"$d\" \"$d\" && "
                                  "{ mount -o remount,bind,ro \"$d\" \"$d\" || { umount -l \"$d\"; false; }; }; "
                                  "else chmod a-w \"$d\"; fi") == 0
            : SetDenyWrites(dir_, true);
    if (!readOnly)
        throw std::runtime_error("cannot make " + dir_.string() + " read-only");
    // On Windows this is set for each of the three ways, not only for a mount; the destructor then
    // picks the matching way back.
    mounted_ = true;
}

ReadOnlyDirectory::~ReadOnlyDirectory()
{
    if (!mounted_)
        return;
    if (WineUnixFileName())
        RunLinuxShell(dir_, "if [ \"$(id -u)\" = 0 ]; then umount -l \"$d\"; else chmod u+w \"$d\"; fi");
    else
        SetDenyWrites(dir_, false);
}

void SetEnv(const char* name, const char* value)
{
    // _putenv_s removes a variable that is given an empty value, so null is passed on as one.
    _putenv_s(name, value ? value : "");
}

double MonotonicSeconds()
{
    LARGE_INTEGER frequency{};
    LARGE_INTEGER now{};
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&now);
    // The counter's starting point is arbitrary, so only differences between two results mean
    // anything.
    return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

#else

ReadOnlyDirectory::ReadOnlyDirectory(std::filesystem::path dir) : dir_(std::move(dir))
{
    if (geteuid() != 0) {
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_write |
                                               std::filesystem::perms::group_write |
                                               std::filesystem::perms::others_write,
                                     std::filesystem::perm_options::remove);
        // mounted_ stays false, which sends the destructor to the permissions branch.
        return;
    }
    if (mount(dir_.c_str(), dir_.c_str(), nullptr, MS_BIND, nullptr) != 0)
        throw std::runtime_error("cannot bind-mount " + dir_.string());
    // A bind mount ignores the read-only flag when it is first made, so a second call has to set
    // it.
    if (mount(nullptr, dir_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        // The destructor does not run after a constructor throws, so the bind mount is undone
        // here.
        umount2(dir_.c_str(), MNT_DETACH);
        throw std::runtime_error("cannot remount read-only " + dir_.string());
    }
    mounted_ = true;
}

ReadOnlyDirectory::~ReadOnlyDirectory()
{
    if (mounted_)
        umount2(dir_.c_str(), MNT_DETACH);
    else
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
}

void SetEnv(const char* name, const char* value)
{
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

bool AsUser(unsigned uid, unsigned gid, const std::vector<unsigned>& groups, const std::function<bool()>& body)
{
    // Giving up root cannot be undone, so a child process does it and the test keeps its own user.
    // Whatever the body changes in memory stays in the child; only its result comes back, as the
    // exit status.
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("cannot fork");
    if (child == 0) {
        const std::vector<gid_t> groupIds(groups.begin(), groups.end());
        // The user comes last: once root is given up, the process may no longer set its groups.
        if (geteuid() == 0 &&
            (setgroups(groupIds.size(), groupIds.data()) != 0 || setgid(gid) != 0 || setuid(uid) != 0))
            _exit(2);
        // _exit skips the exit handlers and stream buffers copied from the parent, which would
        // otherwise run or be written twice.
        _exit(body() ? 0 : 1);
    }
    int status = 0;
    // A signal can interrupt the wait before the child has ended, so it is taken up again.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by a signal counts as false, as does one that could not change its user and
    // left with 2.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double MonotonicSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

#endif

int RunWithReadOnlyDirectory(const std::filesystem::path& dir, const std::function<int()>& body)
{
    // The folder becomes writable again after the body's result is taken, and also when the body
    // throws.
    const ReadOnlyDirectory readOnly(dir);
    return body();
}

std::string Hex(std::string_view bytes)
{
    std::string out;
    // Room for two digits, a space and the terminating NUL.
    char pair[4];
    for (const char c : bytes) {
        // Without the cast, where char is signed, byte 8F would be widened to FFFFFF8F and cut off
        // by the buffer.
        std::snprintf(pair, sizeof pair, "%02X ", static_cast<unsigned char>(c));
        out += pair;
    }
    // Drops the last space, so "A\n" gives "41 0A"; pop_back on an empty string is undefined.
    if (!out.empty())
        out.pop_back();
    return out;
}

} // namespace pelmor::test
