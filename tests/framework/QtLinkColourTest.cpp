// A link label stays readable on the window it is drawn on: the template's
// blue on a light window, else the palette's link colour or a lighter (or
// darker) blue with a contrast of at least 4.5:1, measured on the pixels
// that the window draws, also when the palette changes while it is open.
#include "framework/CDialog.h"
#include "framework/qt/QtDialogBackend.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPalette>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace pelmor {
namespace {

constexpr int IDC_LINK = 1001;

using K = ControlKind;
constexpr ControlTemplate kControls[] = {
    {kIdOk, K::PushButton, "OK", 130, 80, 50, 14, style::DefaultButton | style::TabStop},
    {IDC_LINK, K::Label, "https://example.com/pelmor/", 10, 10, 150, 12},
};
constexpr DialogTemplate kTemplate{902, "Link", 190, 100, "MS Shell Dlg", 9, 0, kControls};

// Undoes the sRGB curve of each channel, then weighs the three by how bright the eye finds them.
// The weights add up to 1, so black gives 0 and white 1, while pure blue gives only 0.0722: that
// is why it is lost on dark windows.
double Luminance(QRgb rgb)
{
    const auto linear = [](int c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

// The lighter colour goes on top, so the order of the arguments does not matter. Equal colours
// give 1, black and white 21. Blue on white: (1 + 0.05) / (0.0722 + 0.05), about 8.6.
double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What the window shows of its link: the background (the commonest pixel
// of the label's area) and the text colour (the pixel that stands out most
// from it: the underline's and the strokes' full colour).
struct Drawn {
    QRgb background;
    QRgb text;
};

Drawn DrawnLink(QDialog* window)
{
    QLabel* link = nullptr;
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->property("pelmorLink").toBool())
            link = label;
    // ADD_FAILURE does not leave the function. The empty result has two equal colours, a contrast
    // of 1, so the callers can go on without a label.
    if (!link) {
        ADD_FAILURE() << "no link label";
        return {};
    }
    const QImage image = window->grab(link->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> counts;
    // The alpha byte is forced to 255 because QColor::rgb() returns opaque values, and the tests
    // compare these pixels with it for equality.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    const QRgb background =
        std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    // Starts at the background itself, with contrast 1: a label that draws no text returns two
    // equal colours and misses the 4.5. Smoothed edge pixels are blends of text and background, so
    // they lose against the full colour.
    QRgb text = background;
    for (const auto& [rgb, count] : counts)
        if (Contrast(rgb, background) > Contrast(text, background))
            text = rgb;
    return {background, text};
}

// Roles not set here keep the application's colours. setColor without a colour group sets the
// active, inactive and disabled groups alike, so it does not matter whether the window under test
// is active.
QPalette WindowPalette(QColor window, QColor text, QColor link)
{
    QPalette palette(QApplication::palette());
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Link, link);
    return palette;
}

// Each test gets a new fixture and so a newly created dialog, without the window palette of an
// earlier test. The application's palette outlives the fixture: it is saved before the dialog
// exists and put back after the dialog is destroyed. window_ is only borrowed from the back end,
// between Create and Destroy.
class QtLinkColour : public testing::Test {
protected:
    void SetUp() override
    {
        saved_ = QApplication::palette();
        dialog_.Create();
        dialog_.MakeLink(IDC_LINK);
        window_ = static_cast<QtDialogBackend&>(dialog_.Backend()).Window();
    }
    void TearDown() override
    {
        dialog_.Destroy();
        QApplication::setPalette(saved_);
    }

    CDialog dialog_{kTemplate, nullptr};
    QDialog* window_ = nullptr;
    QPalette saved_;
};

const QColor kBlue(0, 0, 255);

TEST_F(QtLinkColour, StaysTheTemplatesBlueOnALightWindow)
{
    for (const QColor light : {QColor(0xF0, 0xF0, 0xF0), QColor(Qt::white), QColor(0xEF, 0xEF, 0xEF)}) {
        SCOPED_TRACE(light.name().toStdString());
        // The link colour differs from the template's blue, so the pixels tell which of the two
        // was taken.
        window_->setPalette(WindowPalette(light, Qt::black, QColor(0x00, 0x66, 0xCC)));
        const Drawn drawn = DrawnLink(window_);
        EXPECT_EQ(drawn.background, light.rgb());
        EXPECT_EQ(drawn.text, kBlue.rgb()) << "not the palette's link colour where the blue reads";
    }
}

TEST_F(QtLinkColour, ReadsOnADarkOrGreyWindow)
{
    struct Case {
        const char* what;
        QColor window;
        QColor link;
        // True where the palette's link colour itself reaches 4.5 on the window and must be taken
        // unchanged. Fusion's link colour on dark grey comes to about 3.1, hence false.
        bool paletteLinkReads;
    };
    // On the mid grey even white reaches only about 3.9, so no lighter blue can pass there; the
    // link has to turn darker. On the near-black windows it has to turn lighter.
    const Case cases[] = {
        {"near-black, blue link colour", QColor(0x1E, 0x1E, 0x1E), kBlue, false},
        {"near-black, readable link colour", QColor(0x1E, 0x1E, 0x1E), QColor(0x8A, 0xB4, 0xF8), true},
        {"dark grey, Fusion's dark link colour", QColor(0x35, 0x35, 0x35), QColor(0x2A, 0x82, 0xDA), false},
        {"black, link colour as dark as the window", QColor(Qt::black), QColor(0x00, 0x00, 0x40), false},
        {"mid grey, where the blue is too dark", QColor(0x80, 0x80, 0x80), kBlue, false},
    };
    // All cases run on the same open window, so a colour chosen for one palette must not stick
    // when the next is set.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window_->setPalette(WindowPalette(c.window, QColor(0xE0, 0xE0, 0xE0), c.link));
        const Drawn drawn = DrawnLink(window_);
        EXPECT_EQ(drawn.background, c.window.rgb());
        EXPECT_GE(Contrast(drawn.text, drawn.background), 4.5);
        if (c.paletteLinkReads)
            EXPECT_EQ(drawn.text, c.link.rgb());
        else
            EXPECT_GT(qBlue(drawn.text), std::max(qRed(drawn.text), qGreen(drawn.text))) << "still a blue";
    }
}

TEST_F(QtLinkColour, FollowsTheApplicationsPaletteWhileOpen)
{
    // Set on the application, not on the window: the window has no palette of its own in this test
    // and takes over the application's.
    QApplication::setPalette(WindowPalette(QColor(0x1E, 0x1E, 0x1E), QColor(0xE0, 0xE0, 0xE0), kBlue));
    QApplication::processEvents(); // the change reaches the widgets through the event loop
    Drawn drawn = DrawnLink(window_);
    EXPECT_EQ(drawn.background, QColor(0x1E, 0x1E, 0x1E).rgb());
    EXPECT_GE(Contrast(drawn.text, drawn.background), 4.5) << "a dark theme switched on";

    // Back to light: the blue has to return exactly, not the shade that was chosen for the dark
    // window.
    QApplication::setPalette(WindowPalette(QColor(0xF0, 0xF0, 0xF0), Qt::black, kBlue));
    QApplication::processEvents();
    drawn = DrawnLink(window_);
    EXPECT_EQ(drawn.text, kBlue.rgb()) << "and off again";
}

} // namespace
} // namespace pelmor
