#include "framework/qt/QtFrameOnScreen.h"

#include <algorithm>

namespace pelmor {
namespace {

// One axis, in 64 bits: no edge of a frame or screen can wrap here.
std::int32_t Place(std::int32_t low, std::int32_t high, std::int32_t origin, std::int32_t farEdge)
{
    const std::int64_t size = std::int64_t{high} - low;
    const std::int64_t last = std::int64_t{farEdge} - size;
    return static_cast<std::int32_t>(std::max<std::int64_t>(std::min<std::int64_t>(low, last), origin));
}

} // namespace

FramePosition FrameOnScreen(const Rect& frame, const Rect& screen)
{
    return {Place(frame.left, frame.right, screen.left, screen.right),
            Place(frame.top, frame.bottom, screen.top, screen.bottom)};
}

} // namespace pelmor
