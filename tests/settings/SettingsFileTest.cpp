#include "settings/SettingsFile.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace pelmor {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempDir;

TEST(LocateSettingsFile, NamesTheFileNextToTheExecutableWhateverItsNameAndTheCurrentDirectory)
{
    TempDir home;
    TempDir elsewhere;
#ifdef _WIN32
    const fs::path probe = home / "renamed-pelmor.exe";
    fs::copy_file(SETTINGS_PATH_PROBE, probe);
    const std::string command =
        "cd /d \"" + elsewhere.Path().string() + "\" && \"" + probe.string() + "\" > out.txt";
#else
    const fs::path probe = home / "renamed-pelmor";
    fs::copy_file(SETTINGS_PATH_PROBE, probe);
    fs::permissions(probe, fs::perms::owner_exec, fs::perm_options::add);
    const std::string command =
        "cd '" + elsewhere.Path().string() + "' && '" + probe.string() + "' > out.txt";
#endif
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    EXPECT_EQ(ReadBytes(elsewhere / "out.txt"), (fs::canonical(home.Path()) / "Pelmor.ini").string() + "\n");
}

} // namespace
} // namespace pelmor
