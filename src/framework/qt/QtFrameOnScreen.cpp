/*
 * Settles each axis on its own, with the frame's extent taken in 64 bits so that the subtraction
 * cannot overflow.
 */
#include "framework/qt/QtFrameOnScreen.h"

namespace pelmor {

FramePosition FrameOnScreen(const Rect& frame, const Rect& screen)
{
    return {KeptOnScreen(frame.left, std::int64_t{frame.right} - frame.left, screen.left, screen.right),
            KeptOnScreen(frame.top, std::int64_t{frame.bottom} - frame.top, screen.top, screen.bottom)};
}

} // namespace pelmor
