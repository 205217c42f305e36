#include "settings/WindowPlacement.h"

#include <algorithm>

namespace pelmor {

namespace {

// Sums and differences modulo 2^32, so that values read from a hand-edited
// file cannot overflow into undefined behaviour.
std::int32_t Plus(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t Minus(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// One axis: `low` and `high` are the saved edges, `origin` and `extent`
// the screen's, `size` the window's.
std::int32_t PlaceEdge(std::int32_t low, std::int32_t high, std::int32_t origin, std::int32_t extent,
                       std::int32_t size)
{
    const std::int32_t farEdge = Plus(origin, extent);
    const std::int32_t first = low > farEdge ? Minus(farEdge, Minus(high, low)) : std::max(low, origin);

    // Keep the window whole on the screen; the origin wins when it cannot be.
    return KeptOnScreen(first, size, origin, std::int64_t{origin} + extent);
}

} // namespace

PixelArea RestoredWindowPosition(const SavedRect& saved, const PixelArea& virtualScreen,
                                 const WindowSize& current)
{
    return {PlaceEdge(saved.left, saved.right, virtualScreen.x, virtualScreen.cx, current.cx),
            PlaceEdge(saved.top, saved.bottom, virtualScreen.y, virtualScreen.cy, current.cy), current.cx,
            current.cy};
}

} // namespace pelmor
