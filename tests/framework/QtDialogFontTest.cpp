// The dialog font on Linux: the first family of the list that is installed
// (IPAPGothic, which scripts/install-deps.sh installs), asked for alone.
#include "framework/CDialog.h"
#include "framework/qt/QtDialogBackend.h"
#include "framework/qt/QtDialogFont.h"
#include "res/Dialogs.h"
#include "res/ResourceIds.h"

#include <QDialog>
#include <QFontInfo>
#include <QLabel>

#include <gtest/gtest.h>

#include <string>

namespace pelmor {
namespace {

// A family that fontconfig does not have still "matches" some other font;
// only one that is there counts.
TEST(QtDialogFont, FirstInstalledFamilyTakesOnlyAFamilyThatIsThere)
{
    const struct {
        QStringList families;
        QString chosen;
    } cases[] = {
        {{"IPAPGothic", "IPAGothic"}, "IPAPGothic"},
        {{"No Such Family Pelmor", "IPAGothic", "IPAPGothic"}, "IPAGothic"},
        {{"No Such Family Pelmor"}, QString()},
        {{}, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.families.join(", ").toStdString());
        EXPECT_EQ(FirstInstalledFamily(c.families).toStdString(), c.chosen.toStdString());
    }
}

// The window and its controls get IPAPGothic, 12 pixels high for 9 points,
// asked for by that one name, in a Japanese session too (where the toolkit
// knows the font by its Japanese name first): a font asked for with the
// whole list makes the toolkit search its fallbacks for each family that
// is missing.
TEST(QtDialogFont, TheWindowShowsTheFirstInstalledFamilyAskedForAlone)
{
    CDialog dialog(res::DialogTemplateOf(res::IDD_ABOUTBOX), nullptr);
    dialog.Create();
    QDialog* window = static_cast<QtDialogBackend&>(dialog.Backend()).Window();
    const QLabel* label = window->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    for (const QFont& font : {window->font(), label->font()}) {
        EXPECT_EQ(font.families().join(", ").toStdString(), "IPAPGothic");
        // Qt reports the name in the session's language.
        const std::string shown = QFontInfo(font).family().toStdString();
        EXPECT_TRUE(shown == "IPAPGothic" || shown == "IPA Pゴシック") << shown;
        EXPECT_EQ(QFontInfo(font).pixelSize(), 12);
    }
    dialog.Destroy();
}

} // namespace
} // namespace pelmor
