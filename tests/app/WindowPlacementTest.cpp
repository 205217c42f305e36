/*
 * Runs RestoredWindowPosition over a table of saved rectangles and screens and compares the whole
 * resulting area: the position comes from the case, the size from the window's current size, not
 * from the saved rectangle.
 */
#include "app/WindowPlacement.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace pelmor {
namespace {

TEST(RestoredWindowPosition, ChecksOnlyTheLeftAndTopEdgesAndKeepsTheCurrentSize)
{
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    const PixelArea one{0, 0, 1920, 1080};
    const PixelArea leftAndAbove{-1280, -1024, 3200, 2104}; // R = 1920, B = 1080
    const WindowSize size{420, 712};

    struct Case {
        const char* what;
        SavedRect saved;
        PixelArea screen;
        std::int32_t x;
        std::int32_t y;
    };
    // An edge beyond the right or bottom is pulled back by the saved extent, not the current one:
    // left 2000 with right 2400 gives 1920 - 400 = 1520. In the wrapping case the width kMin -
    // kMax is 1 modulo 2^32, so x is 1920 - 1 = 1919.
    const Case cases[] = {
        {"defaults of a first start", {0, 0, 639, 319}, one, 0, 0},
        {"left beyond the right edge", {2000, 10, 2400, 330}, one, 1520, 10},
        {"left of the screen", {-500, 10, 100, 330}, one, 0, 10},
        {"on a monitor left of the primary", {-500, 10, 100, 330}, leftAndAbove, -500, 10},
        {"top above the screen", {10, -2000, 400, -1700}, leftAndAbove, 10, -1024},
        {"top beyond the bottom", {10, 1200, 400, 1500}, one, 10, 780},
        {"left equal to the right edge", {1920, 1080, 2000, 1200}, one, 1920, 1080},
        {"body past the right edge stays", {1800, 900, 2400, 1300}, one, 1800, 900},
        {"wider than the screen", {2000, 0, 5000, 100}, one, -1080, 0},
        {"wraps as 32-bit integers", {kMax, 0, kMin, 100}, one, 1919, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PixelArea expected{c.x, c.y, size.cx, size.cy};
        EXPECT_EQ(RestoredWindowPosition(c.saved, c.screen, size), expected);
    }
}

} // namespace
} // namespace pelmor
