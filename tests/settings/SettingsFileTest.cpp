/*
 * Checks which path LocateSettingsFile gives, by running a small probe program and reading what it
 * printed. The answer depends on where the running executable lies, so each test copies the probe
 * into a temporary folder, starts it through the shell from a chosen directory and compares
 * out.txt with the expected path.
 */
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
    // The copy has another name than the program, yet the expected file is still Pelmor.ini: the
    // name does not come from the executable's.
    const fs::path probe = home / "renamed-pelmor";
    fs::copy_file(SETTINGS_PATH_PROBE, probe);
    fs::permissions(probe, fs::perms::owner_exec, fs::perm_options::add);
    // The redirection is relative, so out.txt lands in the directory the probe is started from,
    // not beside the probe.
    const std::string command =
        "cd '" + elsewhere.Path().string() + "' && '" + probe.string() + "' > out.txt";
#endif
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    EXPECT_EQ(ReadBytes(elsewhere / "out.txt"), (fs::canonical(home.Path()) / "Pelmor.ini").string() + "\n");
}

#ifndef _WIN32
// A program in a folder usr/bin is installed with the system: its settings
// go to the user's data folder, made private where it is missing.
TEST(LocateSettingsFile, OfAnInstalledProgramIsInTheUsersDataFolderMadePrivate)
{
    struct Case {
        const char* environment; // XDG_DATA_HOME, relative to the test's folder; null: unset
        const char* settings;    // expected, relative to the test's folder
        const char* made;        // the first folder the program had to make
    };
    const Case cases[] = {
        {nullptr, "home/.local/share/pelmor/Pelmor.ini", "home/.local"},
        {"data", "data/pelmor/Pelmor.ini", "data"},
    };
    for (const Case& c : cases) {
        TempDir work;
        // The expected paths are built from the folder with its links resolved, the form in which
        // the probe prints them.
        const fs::path root = fs::canonical(work.Path());
        fs::create_directories(root / "root/usr/bin");
        fs::create_directories(root / "home");
        const fs::path probe = root / "root/usr/bin/pelmor";
        fs::copy_file(SETTINGS_PATH_PROBE, probe);
        fs::permissions(probe, fs::perms::owner_exec, fs::perm_options::add);
        std::string command = "cd '" + root.string() + "' && HOME='" + (root / "home").string() + "' ";
        // A value inherited from whoever runs the tests would hide the fallback to HOME, so env
        // removes the variable for the probe alone.
        command += c.environment ? "XDG_DATA_HOME='" + (root / c.environment).string() + "' "
                                 : std::string("env -u XDG_DATA_HOME ");
        command += "'" + probe.string() + "' > out.txt";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        EXPECT_EQ(ReadBytes(root / "out.txt"), (root / c.settings).string() + "\n");
        const fs::path folder = (root / c.settings).parent_path();
        // Climbs from the settings folder to the first folder made: for the unset case pelmor,
        // share and .local, stopping at home, which the test made itself.
        for (fs::path dir = folder; dir != (root / c.made).parent_path(); dir = dir.parent_path()) {
            ASSERT_TRUE(fs::is_directory(dir)) << dir;
            // Exactly 0700: the owner has every right, the group and others none.
            EXPECT_EQ(fs::status(dir).permissions() & fs::perms::all, fs::perms::owner_all) << dir;
        }
        EXPECT_FALSE(fs::exists(root / "root/usr/bin/Pelmor.ini"));
    }
}
#endif

} // namespace
} // namespace pelmor
