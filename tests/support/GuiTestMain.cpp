// main() for tests on real widgets: the window toolkit on its offscreen
// platform, so no display is needed.
#include "framework/GuiApplication.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    pelmor::GuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
