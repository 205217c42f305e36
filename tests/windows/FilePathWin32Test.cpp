#include "platform/FilePath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace pelmor {
namespace {

namespace fs = std::filesystem;

// The program's path takes a file's folder and names it as the C++
// library's path does, for every form of path that the program's folder
// can have: a drive's root, a share, a long path, Japanese folder names,
// doubled and forward separators.
TEST(FilePathWin32, TakesFoldersAndNamesAsTheLibrarysPathDoes)
{
    const wchar_t* const paths[] = {
        L"C:\\Pelmor\\Pelmor.exe",
        L"C:\\Pelmor.exe",
        L"C:\\社内\\受付の伝言\\Pelmor.exe",
        L"\\\\server\\share\\Pelmor\\Pelmor.exe",
        L"\\\\server\\share\\Pelmor.exe",
        L"\\\\?\\C:\\a-rather-long-folder-name\\Pelmor.exe",
        L"\\\\?\\C:\\Pelmor.exe",
        L"C:\\Pelmor\\\\Pelmor.exe",
        L"C:/Pelmor/Pelmor.exe",
        L"C:\\Pelmor\\",
        L"C:Pelmor.ini",
        L"\\Pelmor.exe",
        L"Pelmor.ini",
        L"Pelmor.lst.a1B2c3.pelmor-tmp",
        L".pelmor",
        L"",
    };
    for (const wchar_t* path : paths) {
        SCOPED_TRACE(fs::path(path).string());
        EXPECT_EQ(FilePath(path).parent_path().native(), fs::path(path).parent_path().native());
        EXPECT_EQ(FilePath(path).has_parent_path(), fs::path(path).has_parent_path());
        EXPECT_EQ(FilePath(path).filename().native(), fs::path(path).filename().native());
        EXPECT_EQ(FilePath(path).stem().native(), fs::path(path).stem().native());
        EXPECT_EQ(FilePath(path).string(), fs::path(path).string());
    }
}

// A list file's name joined to the program's folder, as the library's path
// joins it.
TEST(FilePathWin32, JoinsANameToAFolderAsTheLibrarysPathDoes)
{
    struct Case {
        const wchar_t* folder;
        const char* name;
    };
    const Case cases[] = {
        {L"C:\\Pelmor", "PelmorWhite.lst"},
        {L"C:\\", "Pelmor.ini"},
        {L"C:", "Pelmor.ini"},
        {L"C:\\社内\\受付の伝言", "PelmorDist.lst"},
        {L"\\\\server\\share", "PelmorLists.lock"},
        {L"\\\\?\\C:\\a-rather-long-folder-name", "PelmorBlack.lst"},
        {L"C:\\Pelmor\\", "PelmorWhite.lst"},
        {L"C:/Pelmor/", "PelmorWhite.lst"},
        {L"", "Pelmor.ini"},
        {L"C:\\Pelmor", "D:\\Other\\Pelmor.ini"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fs::path(c.folder).string() + " / " + c.name);
        EXPECT_EQ((FilePath(c.folder) / c.name).native(), (fs::path(c.folder) / c.name).native());
    }
}

} // namespace
} // namespace pelmor
