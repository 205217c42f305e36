#include "app/CPelmorApp.h"

#include "TestFiles.h"
#include "framework/CDialog.h"
#include "platform/InstanceLock.h"
#include "res/ResourceIds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>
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

// The main window runs on the lists of the folder it is given, and its
// settings go to the file it is given; then the program ends.
TEST_F(CPelmorAppTest, RunsTheMainWindowOnItsFolderAndEnds)
{
    test::WriteBytes(data_ / "PelmorWhite.lst", "Suzuki\r\n");
    test::WriteBytes(data_ / "PelmorDist.lst", "Head office\tboss@example.jp\r\n");
    std::vector<std::string> shown;
    CDialog::SetModalHook([&](CDialog& dialog) {
        opened_.push_back(dialog.TemplateId());
        for (const int id : {res::IDC_CALLER, res::IDC_DEST})
            for (int i = 0; i < dialog.ComboCount(id); ++i)
                shown.push_back(dialog.ComboItemText(id, i));
        dialog.EndDialog(kIdCancel);
    });
    const std::filesystem::path settings = runtime_ / "elsewhere.ini";
    CPelmorApp app(data_.Path(), settings);
    EXPECT_FALSE(app.InitInstance()) << "no message loop follows";
    EXPECT_EQ(opened_, (std::vector<int>{res::IDD_PELMOR_DIALOG}));
    EXPECT_EQ(shown, (std::vector<std::string>{"Suzuki", "Head office"}));
    EXPECT_NE(test::ReadBytes(settings).find("[Setup]\r\n"), std::string::npos) << "the window wrote its settings";
    EXPECT_FALSE(std::filesystem::exists(data_ / "Pelmor.ini"));
    EXPECT_EQ(app.ExitInstance(), 0);
}

// What saves cut off by a kill left beside the four files, last written
// eleven minutes ago: removed at the next start, and nothing else; not a
// younger one, which may be another copy's save in flight, nor the names
// of earlier versions' temporary files, which a person may use too.
const std::vector<std::string> kLeftovers = {
    "PelmorWhite.lst.Ab12Cd.pelmor-tmp", "PelmorBlack.lst.000000.pelmor-tmp", "PelmorDist.lst.zzZZ99.pelmor-tmp",
    "Pelmor.ini.q1W2e3.pelmor-tmp"};
const std::vector<std::string> kOthers = {"PelmorWhite.lst",        "PelmorWhite.lst.bak", "PelmorWhite.lst.backup",
                                          "PelmorWhite.lst.Ab12Cd", "PelmorDist.lst.1",    "Other.lst.Ab12Cd.pelmor-tmp",
                                          "notes.txt"};

void WriteAgedFile(const std::filesystem::path& path, std::string_view bytes, std::chrono::minutes age)
{
    test::WriteBytes(path, bytes);
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - age);
}

TEST_F(CPelmorAppTest, TheNextStartRemovesWhatInterruptedSavesLeft)
{
    for (const std::string& name : kLeftovers)
        WriteAgedFile(data_ / name, "cut off", std::chrono::minutes(11));
    for (const std::string& name : kOthers)
        WriteAgedFile(data_ / name, "mine\r\n", std::chrono::minutes(11));
    const std::string inFlight = "PelmorBlack.lst.Xy34Zw.pelmor-tmp";
    test::WriteBytes(data_ / inFlight, "being written");
    CPelmorApp app(data_.Path(), data_ / "Pelmor.ini");
    app.InitInstance();
    for (const std::string& name : kLeftovers)
        EXPECT_FALSE(std::filesystem::exists(data_ / name)) << name;
    for (const std::string& name : kOthers)
        EXPECT_EQ(test::ReadBytes(data_ / name), "mine\r\n") << name;
    EXPECT_EQ(test::ReadBytes(data_ / inFlight), "being written");
}

TEST_F(CPelmorAppTest, ASecondCopyEndsSilently)
{
    InstanceLock running("Pelmor_Inspection");
    ASSERT_TRUE(running.TryAcquire());
    // Not even an old leftover goes: this copy does nothing at all.
    WriteAgedFile(data_ / kLeftovers[0], "being written", std::chrono::minutes(11));
    CPelmorApp app(data_.Path(), data_ / "Pelmor.ini");
    EXPECT_FALSE(app.InitInstance());
    EXPECT_TRUE(opened_.empty()) << "no window";
    EXPECT_FALSE(std::filesystem::exists(data_ / "Pelmor.ini")) << "nothing written";
    EXPECT_EQ(test::ReadBytes(data_ / kLeftovers[0]), "being written") << "nothing removed";
}

} // namespace
} // namespace pelmor
