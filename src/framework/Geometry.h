#pragma once
// Rectangles and sizes in screen pixels, signed as the platform gives them.

#include <algorithm>
#include <cstdint>

namespace pelmor {

struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    std::int32_t Width() const { return right - left; }
    std::int32_t Height() const { return bottom - top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Where something of `size` that starts at `at` goes on one axis of a
// screen that runs from `origin` to `farEdge`: where it is when it lies
// whole on the screen, else moved just far enough in, and to `origin` when
// it is larger than the screen. In 64 bits, so that no edge can wrap; the
// result lies between `origin` and `at`.
inline std::int32_t KeptOnScreen(std::int64_t at, std::int64_t size, std::int64_t origin, std::int64_t farEdge)
{
    return static_cast<std::int32_t>(std::max(std::min(at, farEdge - size), origin));
}

} // namespace pelmor
