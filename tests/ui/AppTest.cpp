#include "app/CPelmorApp.h"

#include "TestFiles.h"
#include "framework/CDialog.h"
#include "platform/InstanceLock.h"
#include "res/ResourceIds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace pelmor {
namespace {

class CPelmorAppTest : public testing::Test {
protected:
    void SetUp() override
    {
        setenv("XDG_RUNTIME_DIR", runtime_.Path().c_str(), 1);
        // Every dialog that opens is noted and closed at once.
        CDialog::SetModalHook([this](CDialog& dialog) {
            opened_.push_back(dialog.TemplateId());
            dialog.EndDialog(res::IDCANCEL);
        });
    }
    void TearDown() override
    {
        CDialog::SetModalHook(nullptr);
        unsetenv("XDG_RUNTIME_DIR");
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

TEST_F(CPelmorAppTest, ASecondCopyEndsSilently)
{
    InstanceLock running("Pelmor_Inspection");
    ASSERT_TRUE(running.TryAcquire());
    CPelmorApp app(data_.Path(), data_ / "Pelmor.ini");
    EXPECT_FALSE(app.InitInstance());
    EXPECT_TRUE(opened_.empty()) << "no window";
    EXPECT_FALSE(std::filesystem::exists(data_ / "Pelmor.ini")) << "nothing written";
}

} // namespace
} // namespace pelmor
