// Where the Qt back end puts a window whose frame, known only once the
// window manager has framed it, sticks out of the screen: just far enough
// in to lie whole on it; a frame on the screen stays where it is.
#include "framework/qt/QtFrameOnScreen.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace pelmor {
namespace {

constexpr std::int32_t kMax = 2147483647;

TEST(QtFrameOnScreen, MovesAFrameThatSticksOutJustFarEnough)
{
    const Rect screen{0, 0, 1600, 1200};
    const struct {
        const char* label;
        Rect frame;
        Rect screen;
        FramePosition expected;
    } cases[] = {
        {"wholly on the screen", {100, 80, 464, 785}, screen, {100, 80}},
        {"touching the far edges", {1236, 495, 1600, 1200}, screen, {1236, 495}},
        // The client's 362 x 684 placed flush with the far edges, then
        // openbox's frame of 1, 1, 20, 1 around it.
        {"the frame past the far edges", {1237, 496, 1601, 1201}, screen, {1236, 495}},
        {"past the near edges", {-5, -30, 359, 675}, screen, {0, 0}},
        {"wider and taller than the screen", {300, 200, 2300, 1500}, screen, {0, 0}},
        {"a screen left of and above the first", {1500, -900, 1864, -195}, {-1280, -1024, 1600, 1200},
         {1236, -900}},
        {"edges at the ends of 32 bits", {kMax - 364, kMax - 705, kMax, kMax}, screen, {1236, 495}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(FrameOnScreen(c.frame, c.screen), c.expected);
    }
}

} // namespace
} // namespace pelmor
