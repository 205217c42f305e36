#pragma once
// Dialog units to pixels, the way Windows converts them: from the dialog
// font's average character width and height (its "base units").

#include <string_view>

namespace pelmor {

struct BaseUnits {
    int cx; // average character width
    int cy; // character height
};

// Windows takes the average width from the 52 Latin letters, rounded:
// (width of "A..Za..z" / 26 + 1) / 2.
constexpr int AverageCharWidth(int widthOfLatinLetters)
{
    return (widthOfLatinLetters / 26 + 1) / 2;
}

constexpr std::string_view kLatinLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// x * cx / 4 and y * cy / 8, rounded to the nearest pixel as MulDiv does.
constexpr int DialogUnitsToPixelsX(int x, BaseUnits base)
{
    const long long n = static_cast<long long>(x) * base.cx;
    return static_cast<int>(n >= 0 ? (n + 2) / 4 : -((-n + 2) / 4));
}

constexpr int DialogUnitsToPixelsY(int y, BaseUnits base)
{
    const long long n = static_cast<long long>(y) * base.cy;
    return static_cast<int>(n >= 0 ? (n + 4) / 8 : -((-n + 4) / 8));
}

} // namespace pelmor
