#include "framework/qt/QtLinkColour.h"

#include <QEvent>
#include <QLabel>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace pelmor {

namespace {

// WCAG 2's contrast ratio of two colours, from 1 to 21.
double RelativeLuminance(const QColor& colour)
{
    const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The link colour on the palette's window background: the template's blue
// where it reads (4.5:1, as for normal text), else the palette's own link
// colour where that reads, else the blue made lighter (on a dark window)
// or darker until it reads. White and black give at least 4.58:1 on
// whichever side they belong to, so the search always ends.
QColor LinkColour(const QPalette& palette)
{
    constexpr double kReadable = 4.5;
    const QColor blue(0, 0, 255);
    const QColor background = palette.color(QPalette::Window);
    if (ContrastRatio(blue, background) >= kReadable)
        return blue;
    const QColor link = palette.color(QPalette::Link);
    if (ContrastRatio(link, background) >= kReadable)
        return link;
    const bool darkBackground = ContrastRatio(Qt::white, background) >= ContrastRatio(Qt::black, background);
    for (int factor = 110; factor <= 10000; factor += 10) {
        const QColor candidate = darkBackground ? blue.lighter(factor) : blue.darker(factor);
        if (ContrastRatio(candidate, background) >= kReadable)
            return candidate;
    }
    return darkBackground ? QColor(Qt::white) : QColor(Qt::black);
}

// Keeps a link label's colour readable when the palette changes (a theme
// switched while the window is open, a palette set on the window).
class LinkColourKeeper final : public QObject {
public:
    explicit LinkColourKeeper(QLabel* label) : QObject(label), label_(label)
    {
        label->installEventFilter(this);
        Apply();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == label_ && event->type() == QEvent::PaletteChange)
            Apply();
        return false;
    }

private:
    void Apply()
    {
        QPalette palette = label_->palette();
        const QColor colour = LinkColour(palette);
        if (palette.color(QPalette::WindowText) == colour && palette.isBrushSet(QPalette::Active, QPalette::WindowText))
            return;
        palette.setColor(QPalette::WindowText, colour);
        label_->setPalette(palette);
    }

    QLabel* label_;
};

} // namespace

void KeepLinkColourReadable(QLabel& label)
{
    new LinkColourKeeper(&label);
}

} // namespace pelmor
