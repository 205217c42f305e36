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
// Only the left and top edges are checked, each against one side: a left
// edge beyond the screen's right edge puts a window of the saved width
// flush with that edge, a left edge left of the screen moves to its left
// edge; top and bottom alike. The size stays `current`. Arithmetic wraps
// as 32-bit signed integers do on the platform.
PixelArea RestoredWindowPosition(const SavedRect& saved, const PixelArea& virtualScreen,
                                 const WindowSize& current);

} // namespace pelmor
