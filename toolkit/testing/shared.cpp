// What the test drivers do the same way on every backend: they find controls through the
// window's table, as the game does.
#include "toolkit/backend.h"
#include "toolkit/testing/driver.h"
#include "unicode/utf.h"

#include <algorithm>

namespace korvax::toolkit::testing {

std::vector<std::string> visibleControls(Window& window) {
    std::vector<std::string> names;
    for (const auto& entry : window.core().controls.entries())
        if (entry.kind != ControlKind::MenuItem && backend::isShown(*entry.control)) names.push_back(entry.name);
    std::sort(names.begin(), names.end());
    return names;
}

void paste(Window& window, std::string_view box, std::string_view text) { paste(window, box, unicode::toUtf16(text)); }

bool Picture::inked(const PixelRect& region, std::uint32_t backgroundColour) const {
    for (int y = std::max(0, region.top); y < std::min(height, region.top + region.height); ++y)
        for (int x = std::max(0, region.left); x < std::min(width, region.left + region.width); ++x)
            if (pixels[static_cast<std::size_t>(y * width + x)] != backgroundColour) return true;
    return false;
}

}  // namespace korvax::toolkit::testing
