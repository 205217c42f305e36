#pragma once
// Where a window's outer frame goes on the screen: where it stands when it
// lies whole on the screen, else moved just far enough to, and to the
// screen's left (top) edge when it is wider (taller) than the screen.

#include "framework/Geometry.h"

#include <cstdint>

namespace pelmor {

struct FramePosition {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const FramePosition&, const FramePosition&) = default;
};

// The top left for `frame` on `screen`.
FramePosition FrameOnScreen(const Rect& frame, const Rect& screen);

} // namespace pelmor
