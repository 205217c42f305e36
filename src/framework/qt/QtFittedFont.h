#pragma once
// The font that keeps a line of text whole in a box: the templates' boxes
// were made for the Windows font, whose digits are narrower than those of
// the Linux fonts.

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include <algorithm>

namespace pelmor {

// `font`, smaller where `text` is wider than `room` pixels in it: text
// width grows with the font's size, so from the size that should just
// fit, one pixel down at a time while it does not, to 9 pixels at least.
inline QFont FontFitting(QFont font, const QString& text, int room)
{
    constexpr int smallest = 9;
    const int width = QFontMetrics(font).horizontalAdvance(text);
    if (width > room && width > 0) {
        font.setPixelSize(std::max(smallest, font.pixelSize() * room / width));
        while (font.pixelSize() > smallest && QFontMetrics(font).horizontalAdvance(text) > room)
            font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

} // namespace pelmor
