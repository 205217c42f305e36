// Qt takes no plugins from the program's own folder, which holds the
// program's data and is writable for everyone who uses it: after start the
// plugin folders are Qt's own, without the program's folder.
#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

#include <gtest/gtest.h>

namespace pelmor {
namespace {

TEST(QtPluginFolders, TheProgramsFolderIsNoneOfThem)
{
    const QStringList folders = QCoreApplication::libraryPaths();
    const QString program = QDir(QCoreApplication::applicationDirPath()).canonicalPath();
    ASSERT_FALSE(program.isEmpty());
    EXPECT_FALSE(folders.contains(program)) << folders.join(u' ').toStdString();
    EXPECT_TRUE(folders.contains(QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath)).canonicalPath()))
        << "Qt's own plugins are still found: " << folders.join(u' ').toStdString();
}

} // namespace
} // namespace pelmor
