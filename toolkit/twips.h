#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace korvax::toolkit {

// The game's layouts are measured in twips: 1440 to the inch, 15 to a pixel at 96 dpi.
// Qt's logical pixels are 96-dpi pixels, and Qt scales them on high-density screens.
inline constexpr int kTwipsPerPixel = 15;

constexpr int pixels(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    QRect toPixels() const { return {pixels(left), pixels(top), pixels(width), pixels(height)}; }
};

}  // namespace korvax::toolkit
