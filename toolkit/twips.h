#pragma once

namespace korvax::toolkit {

// The game's layouts are measured in twips: 1440 to the inch, 15 to a pixel at 96 dpi. The
// pixels here are 96-dpi pixels; a backend scales them on high-density screens.
inline constexpr int kTwipsPerPixel = 15;

constexpr int pixels(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr PixelRect toPixels() const { return {pixels(left), pixels(top), pixels(width), pixels(height)}; }
};

}  // namespace korvax::toolkit
