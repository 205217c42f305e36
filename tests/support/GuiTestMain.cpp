// main() for tests on real widgets, whichever back end: on Linux the Qt
// toolkit on its offscreen platform, so no display is needed; the Windows
// controls need nothing here (their tests run on a display of their own).
#include "framework/GuiApplication.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
#ifndef _WIN32
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
#endif
    testing::InitGoogleTest(&argc, argv);
    pelmor::GuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
