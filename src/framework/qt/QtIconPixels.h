#pragma once
// The program's icon in the sizes a window and the About box use, as
// pixels made at build time from its images (MakeIconPixels.cpp).

#include <span>

namespace pelmor {

struct IconPixels {
    int width;
    int height;
    const unsigned* argb;  // premultiplied 32-bit ARGB, row after row
};

std::span<const IconPixels> ProgramIconPixels();

} // namespace pelmor
