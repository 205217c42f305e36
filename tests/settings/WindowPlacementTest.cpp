/*
 * Checks RestoredWindowPosition against a table of saved rectangles, each paired with a screen and
 * the corner expected for it. One loop feeds the rows to the function with a fixed window size and
 * compares the whole resulting area. The rows cover places that stay, places pulled back onto the
 * screen, windows larger than the screen, and coordinates at the 32-bit limits.
 */
#include "settings/WindowPlacement.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace pelmor {
namespace {

// Each row names the saved rectangle and the screen; the window is 420 by
// 712 throughout, so on `one` it fits at x 0..1500 and y 0..368.
TEST(RestoredWindowPosition, KeepsTheWholeWindowOnTheScreenAndKeepsTheCurrentSize)
{
    // Differences of these limits do not fit in 32 bits: kMin - kMax is -4294967295, which wraps
    // to 1 and would pass for a real width.
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    const PixelArea one{0, 0, 1920, 1080};
    const PixelArea leftAndAbove{-1280, -1024, 3200, 2104}; // R = 1920, B = 1080
    const PixelArea sxga{0, 0, 1280, 1024};
    // Flush with the right and bottom edges the window would start at 400 - 420 = -20 and 600 -
    // 712 = -112; the rows using this screen expect 0, 0 instead.
    const PixelArea small{0, 0, 400, 600};
    const PixelArea smallLeftAndAbove{-400, -600, 400, 600}; // R = 0, B = 0
    const WindowSize size{420, 712};

    struct Case {
        const char* what;
        // Edges in the order left, top, right, bottom, whereas PixelArea is a corner followed by a
        // width and a height.
        SavedRect saved;
        PixelArea screen;
        std::int32_t x;
        std::int32_t y;
    };
    // The saved width matters once the left edge is off the screen: 2000 to 2600 is 600 wide, so x
    // is 1920 - 600 = 1320. For 2000 to 2400 that gives 1520, where 420 pixels would end at 1940,
    // so 1500 is expected.
    const Case cases[] = {
        // Where the edge checks leave the whole window on the screen, their place stays.
        {"defaults of a first start", {0, 0, 639, 319}, one, 0, 0},
        {"left of the screen", {-500, 10, 100, 330}, one, 0, 10},
        {"on a monitor left of the primary", {-500, 10, 100, 330}, leftAndAbove, -500, 10},
        {"top above the screen", {10, -2000, 400, -1700}, leftAndAbove, 10, -1024},
        {"far left of and above a screen left of and above the primary", {-3000, -3000, -2000, -2000}, leftAndAbove,
         -1280, -1024},
        {"exactly fitting at the right and bottom edges", {1500, 368, 1920, 1080}, one, 1500, 368},
        {"flush with the right and bottom edges at the saved size", {2000, 1200, 2420, 1912}, one, 1500, 368},
        {"flush right at a wider saved width", {2000, 10, 2600, 330}, one, 1320, 10},
        {"INT_MIN edges", {kMin, kMin, kMin, kMin}, one, 0, 0},
        {"INT_MIN edges on a screen left of and above the primary", {kMin, kMin, kMax, kMax}, leftAndAbove, -1280,
         -1024},

        // Otherwise the window moves just onto the screen.
        {"one pixel past the right and bottom edges", {1501, 369, 1921, 1081}, one, 1500, 368},
        {"left beyond the right edge, saved narrower", {2000, 10, 2400, 330}, one, 1500, 10},
        {"top beyond the bottom, saved shorter", {10, 1200, 400, 1500}, one, 10, 368},
        {"left and top equal to the right and bottom edges", {1920, 1080, 2000, 1200}, one, 1500, 368},
        {"body past the right and bottom edges", {1800, 900, 2400, 1300}, one, 1500, 368},
        {"saved wider than the screen", {2000, 0, 5000, 100}, one, 0, 0},
        {"wraps to one pixel on the screen", {kMax, 0, kMin, 100}, one, 1500, 0},
        {"INT_MAX left and top", {kMax, kMax, kMax, kMax}, one, 1500, 368},
        {"INT_MAX left and top, INT_MIN right and bottom", {kMax, kMax, kMin, kMin}, one, 1500, 368},
        {"right before left on both axes", {1000, 1000, 10, 10}, sxga, 860, 312},
        {"right before left, both beyond the screen", {2000, 1200, 10, 10}, one, 1500, 368},
        {"flush place whose right edge wraps in 32 bits", {2000, 10, 1920 + 2000 - kMax, 330}, one, 1500, 10},
        {"past the edges of a screen left of and above the primary", {1900, 1000, 2000, 1100}, leftAndAbove, 1500,
         368},

        // A window larger than the screen goes to its left and top edges.
        {"window larger than the screen", {100, 100, 500, 500}, small, 0, 0},
        {"window larger than a screen left of and above the primary", {-100, -100, 300, 300}, smallLeftAndAbove,
         -400, -600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PixelArea expected{c.x, c.y, size.cx, size.cy};
        // The expected area carries the current size, so a result that took over the saved width
        // or height fails too.
        EXPECT_EQ(RestoredWindowPosition(c.saved, c.screen, size), expected);
    }
}

} // namespace
} // namespace pelmor
