// Reads a window's pixels back from the X server, with Xlib kept out of the tests' sources.
#pragma once

#include <cstdint>
#include <vector>

namespace test {

/// The window's top left width x height pixels as 0xRRGGBB row by row; empty if it cannot be read.
std::vector<std::uint32_t> readWindowPixels(unsigned long window, int width, int height);

}  // namespace test
