// Qt's own texts are Japanese whatever the locale: the edit fields' context
// menus under LANG=C and under ja_JP (CTest runs this program in both). A
// folder without Qt's translation installs nothing and fails nothing.
#include "framework/qt/QtTranslation.h"

#include "TestFiles.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStringList>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace pelmor {
namespace {

// The menu's entries without their shortcuts, " | " between them.
std::string ActionTexts(QMenu* menu)
{
    // Qt appends the shortcut to an entry's text after a tab, and field 0 is what stands before
    // it; a text without a tab stays whole. The "&" of the access keys is kept, so the expected
    // text contains it.
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
    // createStandardContextMenu hands the menu over to its caller, so it is deleted here, after
    // the texts have been copied out of its actions.
    delete menu;
    return texts.join(QStringLiteral(" | ")).toStdString();
}

TEST(QtTranslation, EditFieldsContextMenusAreJapanese)
{
    // Entries that are disabled in an empty field are listed too, so neither field needs text or a
    // selection.
    const std::string expected = "元に戻す(&U) | やり直す(&R) | 切り取り(&T) | コピー(&C) | 貼り付け(&P) | 削除 | すべてを選択";
    QLineEdit line;
    EXPECT_EQ(ActionTexts(line.createStandardContextMenu()), expected) << "a one-line edit field";
    QPlainTextEdit text;
    EXPECT_EQ(ActionTexts(text.createStandardContextMenu()), expected) << "the matter's text field";
}

// Counts the language changes that an installed translator announces.
class LanguageChanges final : public QObject {
public:
    LanguageChanges() { qApp->installEventFilter(this); }
    ~LanguageChanges() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A filter on the application object sees the events of other objects as well. Widgets get
        // a LanguageChange of their own, so without the check on watched one installation could
        // count several times.
        if (watched == qApp && event->type() == QEvent::LanguageChange)
            ++count;
        // False lets the event go on to its receiver; the filter only counts.
        return false;
    }
};

TEST(QtTranslation, AFolderWithoutItInstallsNothing)
{
    const test::TempDir dir;
    // Qt is asked where its translations are, so the good case copies the file that belongs to the
    // Qt in use.
    const std::filesystem::path installed =
        std::filesystem::path(QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString()) / "qtbase_ja.qm";
    struct Case {
        const char* what;
        // Gets a path that does not exist yet and prepares it; the first case leaves it missing.
        std::function<void(const std::filesystem::path&)> make;
        bool loads;
    };
    const Case cases[] = {
        {"no such folder", [](const std::filesystem::path&) {}, false},
        {"an empty folder", [](const std::filesystem::path& folder) { std::filesystem::create_directory(folder); },
         false},
        {"a damaged file",
         [](const std::filesystem::path& folder) {
             std::filesystem::create_directory(folder);
             // The stream is a temporary, closed at the end of this statement, so the text is in
             // the file before it is loaded.
             std::ofstream(folder / "qtbase_ja.qm") << "not a translation";
         },
         false},
        {"Qt's own file",
         [&installed](const std::filesystem::path& folder) {
             std::filesystem::create_directory(folder);
             std::filesystem::copy_file(installed, folder / "qtbase_ja.qm");
         },
         true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Folders "0" to "3", a new one per case, so no case finds the file of another.
        const std::filesystem::path folder = dir / std::to_string(n++);
        c.make(folder);
        // Made anew for each case, so the count starts at 0 and covers just the one load below.
        LanguageChanges changes;
        EXPECT_EQ(LoadQtTranslation(*qApp, QString::fromStdString(folder.string())), c.loads);
        EXPECT_EQ(changes.count, c.loads ? 1 : 0);
    }
    // Qt's texts stay as they were.
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "Select All"), QStringLiteral("すべてを選択"));
}

} // namespace
} // namespace pelmor
