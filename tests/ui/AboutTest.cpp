/*
 * Drives the about dialog with a simulated user and a recording desktop, so the click on the link
 * is judged by the URL it hands over while no browser starts. Escape comes last because it ends
 * the dialog.
 */
#include "ui/CAboutDlg.h"

#include "Driver.h"
#include "RecordingServices.h"
#include "res/MakerInfo.h"
#include "res/ResourceIds.h"

#include <gtest/gtest.h>

namespace pelmor {
namespace {

using test::Driver;
using namespace res;

TEST(CAboutDlg, ShowsTheVersionAndOpensTheMakersPageAndStaysOpen)
{
    test::RecordingDesktop desktop;
    CAboutDlg about(nullptr, desktop);
    about.Create();
    EXPECT_EQ(about.GetText(IDC_VERSION), "version 1.22");
    EXPECT_EQ(about.GetText(IDC_LINK), kMakerPageUrl);
    EXPECT_EQ(about.FocusedControl(), kIdOk);

    Driver(about)->UserClick(IDC_LINK);
    EXPECT_EQ(desktop.OpenedUrls(), (std::vector<std::string>{std::string(kMakerPageUrl)}));
    EXPECT_FALSE(about.HasEnded());

    Driver(about)->UserKey(Key::Escape);
    EXPECT_TRUE(about.HasEnded());
    about.Destroy();
}

} // namespace
} // namespace pelmor
