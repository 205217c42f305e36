#pragma once
// Where the main window opens: its saved rectangle kept on the screen.

#include "framework/Geometry.h"

#include <cstdint>

namespace pelmor {

// The window's normal rectangle as the settings hold it, in screen pixels.
using SavedRect = Rect;

// A top left corner and a size: the virtual screen (the bounding rectangle
// of all monitors) or a window's place.
struct PixelArea {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t cx = 0;
    std::int32_t cy = 0;

    friend bool operator==(const PixelArea&, const PixelArea&) = default;
};

struct WindowSize {
    std::int32_t cx = 0;
    std::int32_t cy = 0;
};

// The place for a window of `current` size that last stood at `saved`.
// Per axis, the saved edge is checked first: a left edge beyond the
// screen's right edge puts a window of the saved width flush with that
// edge, a left edge left of the screen moves to its left edge; top and
// bottom alike, with sums that wrap as 32-bit signed integers do on the
// platform. Where that place leaves the whole window on the virtual screen
// it is kept as it is; otherwise the window moves just far enough to lie
// on the screen, and one wider (or taller) than the screen goes to its
// left (or top) edge. The on-screen check is done in 64 bits, so no edited
// value can wrap past it.
// The size stays `current`.
PixelArea RestoredWindowPosition(const SavedRect& saved, const PixelArea& virtualScreen,
                                 const WindowSize& current);

} // namespace pelmor
