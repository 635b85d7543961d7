#pragma once

#include "toolkit/testing/driver.h"

#include <string>

namespace korvax::toolkit::backend {

// Writes a picture as a PNG file (stored, not compressed: the driver's pictures are small and
// Windows has no PNG writer of its own that a plain Win32 program can reach simply).
bool writePng(const testing::Picture& picture, const std::string& path);

}  // namespace korvax::toolkit::backend
