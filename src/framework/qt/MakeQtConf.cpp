// pelmor_make_qt_conf FILE: writes a qt.conf that names the folders of the
// Qt library this tool is linked to, as that library has them built in.
// The program carries it as its resource :/qt/etc/qt.conf, which Qt reads
// instead of a qt.conf in the program's own folder: that folder holds the
// program's data and is writable for its users, and a qt.conf there could
// send Qt to plugins of anyone's making.
#include <QLibraryInfo>
#include <QSettings>

#include <utility>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    // The keys of qt.conf's [Paths] group, each with what it names.
    const std::pair<const char*, QLibraryInfo::LibraryPath> keys[] = {
        {"Prefix", QLibraryInfo::PrefixPath},
        {"Documentation", QLibraryInfo::DocumentationPath},
        {"Headers", QLibraryInfo::HeadersPath},
        {"Libraries", QLibraryInfo::LibrariesPath},
        {"LibraryExecutables", QLibraryInfo::LibraryExecutablesPath},
        {"Binaries", QLibraryInfo::BinariesPath},
        {"Plugins", QLibraryInfo::PluginsPath},
        {"QmlImports", QLibraryInfo::QmlImportsPath},
        {"ArchData", QLibraryInfo::ArchDataPath},
        {"Data", QLibraryInfo::DataPath},
        {"Translations", QLibraryInfo::TranslationsPath},
        {"Examples", QLibraryInfo::ExamplesPath},
        {"Tests", QLibraryInfo::TestsPath},
        {"Settings", QLibraryInfo::SettingsPath},
    };
    QSettings conf(QString::fromLocal8Bit(argv[1]), QSettings::IniFormat);
    conf.clear();
    conf.beginGroup(QStringLiteral("Paths"));
    for (const auto& [key, path] : keys)
        conf.setValue(QLatin1String(key), QLibraryInfo::path(path));
    conf.endGroup();
    conf.sync();
    return conf.status() == QSettings::NoError ? 0 : 1;
}
