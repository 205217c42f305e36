#include "app/CPelmorApp.h"

#include "TestFiles.h"
#include "framework/CDialog.h"
#include "platform/InstanceLock.h"
#include "res/ResourceIds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace pelmor {
namespace {

class CPelmorAppTest : public testing::Test {
protected:
    void SetUp() override
    {
#ifndef _WIN32
        // The lock file's folder; Windows has no such folder for it.
        setenv("XDG_RUNTIME_DIR", runtime_.Path().c_str(), 1);
#endif
        // Every dialog that opens is noted and closed at once.
        CDialog::SetModalHook([this](CDialog& dialog) {
            opened_.push_back(dialog.TemplateId());
            dialog.EndDialog(kIdCancel);
        });
    }
    void TearDown() override
    {
        CDialog::SetModalHook(nullptr);
#ifndef _WIN32
        unsetenv("XDG_RUNTIME_DIR");
#endif
    }

    test::TempDir runtime_;
    test::TempDir data_;
    std::vector<int> opened_;
};

TEST_F(CPelmorAppTest, RunsTheMainWindowAndEnds)
{
    CPelmorApp app(data_.Path(), data_ / "Pelmor.ini");
    EXPECT_FALSE(app.InitInstance()) << "no message loop follows";
    EXPECT_EQ(opened_, (std::vector<int>{res::IDD_PELMOR_DIALOG}));
    EXPECT_EQ(app.SettingsPath, data_ / "Pelmor.ini");
    EXPECT_TRUE(std::filesystem::exists(data_ / "Pelmor.ini")) << "the window wrote its settings";
    EXPECT_EQ(app.ExitInstance(), 0);
}

// What saves cut off by a kill left beside the four files: removed at the
// next start, and nothing else.
const std::vector<std::string> kLeftovers = {"PelmorWhite.lst.Ab12Cd", "PelmorBlack.lst.000000",
                                             "PelmorDist.lst.zzZZ99", "Pelmor.ini.q1W2e3"};
const std::vector<std::string> kOthers = {"PelmorWhite.lst", "PelmorWhite.lst.bak", "PelmorDist.lst.1",
                                          "Other.lst.Ab12Cd", "notes.txt"};

TEST_F(CPelmorAppTest, TheNextStartRemovesWhatInterruptedSavesLeft)
{
    for (const std::string& name : kLeftovers)
        test::WriteBytes(data_ / name, "cut off");
    for (const std::string& name : kOthers)
        test::WriteBytes(data_ / name, "mine\r\n");
    CPelmorApp app(data_.Path(), data_ / "Pelmor.ini");
    app.InitInstance();
    for (const std::string& name : kLeftovers)
        EXPECT_FALSE(std::filesystem::exists(data_ / name)) << name;
    for (const std::string& name : kOthers)
        EXPECT_EQ(test::ReadBytes(data_ / name), "mine\r\n") << name;
}

TEST_F(CPelmorAppTest, ASecondCopyEndsSilently)
{
    InstanceLock running("Pelmor_Inspection");
    ASSERT_TRUE(running.TryAcquire());
    // The running copy may be in the middle of a save.
    test::WriteBytes(data_ / kLeftovers[0], "being written");
    CPelmorApp app(data_.Path(), data_ / "Pelmor.ini");
    EXPECT_FALSE(app.InitInstance());
    EXPECT_TRUE(opened_.empty()) << "no window";
    EXPECT_FALSE(std::filesystem::exists(data_ / "Pelmor.ini")) << "nothing written";
    EXPECT_EQ(test::ReadBytes(data_ / kLeftovers[0]), "being written") << "nothing removed";
}

} // namespace
} // namespace pelmor
