/*
 * Tells whether any pixel inside a rectangle, clipped to the picture, differs from a background
 * colour.
 */
#include "toolkit/testing/driver.h"

#include <algorithm>

namespace korvax::toolkit::testing {

bool Picture::inked(const PixelRect& region, std::uint32_t backgroundColour) const {
    // A rectangle wholly off the picture scans nothing and gives false.
    for (int y = std::max(0, region.top); y < std::min(height, region.top + region.height); ++y)
        for (int x = std::max(0, region.left); x < std::min(width, region.left + region.width); ++x)
            if (pixels[static_cast<std::size_t>(y * width + x)] != backgroundColour) return true;
    return false;
}

}  // namespace korvax::toolkit::testing
