/*
 * Checks how DataDirectoryFor picks the folder for the program's files from the executable's
 * folder and the values of XDG_DATA_HOME and HOME. It works on the arguments alone, so the rows
 * need no such folders and leave the real environment untouched.
 */
#include "platform/DataDirectory.h"

#include <gtest/gtest.h>

namespace pelmor {
namespace {

namespace fs = std::filesystem;

// A null pointer stands for a variable that is not set, an empty string for one set to nothing;
// both have to give the same result. An empty `expected` means that no folder was found.
struct DataDirectoryCase {
    const char* executableDirectory;
    const char* xdgDataHome;
    const char* home;
    const char* expected;
};

TEST(DataDirectoryFor, KeepsTheFilesBesideTheProgramUnlessItIsInstalled)
{
    // Installed means that the path ends in the two parts usr and bin once "..", as in
    // /usr/sbin/../bin, and a closing slash are resolved. /usr/local/bin and /home/aki/usrbin
    // therefore do not count.
    const DataDirectoryCase cases[] = {
        // A folder of its own, whatever the environment says.
        {"/home/aki/.local/share/pelmor", "/home/aki/data", "/home/aki", "/home/aki/.local/share/pelmor"},
        {"/srv/share/pelmor", nullptr, nullptr, "/srv/share/pelmor"},
        {"/opt/bin", "/x", "/home/aki", "/opt/bin"},
        {"/usr/local/bin", "/x", "/home/aki", "/usr/local/bin"},
        {"/home/aki/usrbin", "/x", "/home/aki", "/home/aki/usrbin"},
        // Installed: the user's data folder.
        {"/usr/bin", "/home/aki/data", "/home/aki", "/home/aki/data/pelmor"},
        {"/usr/bin/", "/home/aki/data", "/home/aki", "/home/aki/data/pelmor"},
        {"/usr/bin", nullptr, "/home/aki", "/home/aki/.local/share/pelmor"},
        {"/usr/bin", "", "/home/aki", "/home/aki/.local/share/pelmor"},
        // A relative XDG_DATA_HOME is invalid and ignored.
        {"/usr/bin", "data", "/home/aki", "/home/aki/.local/share/pelmor"},
        // A package's tree unpacked under another root.
        {"/tmp/root/usr/bin", "/tmp/data", "/tmp/home", "/tmp/data/pelmor"},
        {"/tmp/root/usr/sbin/../bin", nullptr, "/tmp/home", "/tmp/home/.local/share/pelmor"},
        // Nowhere to keep them.
        {"/usr/bin", nullptr, nullptr, ""},
        {"/usr/bin", nullptr, "", ""},
    };
    for (const auto& c : cases) {
        // Both sides are compared in generic form, with forward slashes, so the rows also hold
        // where paths use another separator.
        EXPECT_EQ(DataDirectoryFor(c.executableDirectory, c.xdgDataHome, c.home).generic_string(),
                  fs::path(c.expected).generic_string())
            << c.executableDirectory << " XDG_DATA_HOME=" << (c.xdgDataHome ? c.xdgDataHome : "(unset)")
            << " HOME=" << (c.home ? c.home : "(unset)");
    }
}

} // namespace
} // namespace pelmor
