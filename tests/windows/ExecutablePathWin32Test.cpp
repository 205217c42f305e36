#include "TestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <windows.h>

namespace pelmor {
namespace {

namespace fs = std::filesystem;

// A long path (one that needs the buffer to grow, yet one that Wine can
// still start) is read whole.
TEST(ExecutablePathWin32, NamesAProgramInADeepFolder)
{
    test::TempDir dir;
    fs::path deep = dir.Path();
    while (deep.native().size() < 220)
        deep /= "a-rather-long-folder-name";
    fs::create_directories(deep);
    const fs::path probe = deep / "Pelmor.exe";
    fs::copy_file(SETTINGS_PATH_PROBE, probe);
    const fs::path out = dir / "out.txt";
    // Started directly: cmd.exe does not start a program that deep.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    const HANDLE output = CreateFileW(out.c_str(), GENERIC_WRITE, 0, &inherit, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(output, INVALID_HANDLE_VALUE);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = output;
    std::wstring command = L"\"" + probe.native() + L"\"";
    PROCESS_INFORMATION child{};
    ASSERT_TRUE(CreateProcessW(probe.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                               &startup, &child))
        << GetLastError();
    WaitForSingleObject(child.hProcess, INFINITE);
    DWORD exitCode = 1;
    GetExitCodeProcess(child.hProcess, &exitCode);
    CloseHandle(child.hProcess);
    CloseHandle(child.hThread);
    CloseHandle(output);
    ASSERT_EQ(exitCode, 0u);
    EXPECT_EQ(test::ReadBytes(out), (deep / "Pelmor.ini").string() + "\n");
}

} // namespace
} // namespace pelmor
