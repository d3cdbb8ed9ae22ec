// A picture in memory: 8-bit RGBA rows from the top, alpha premultiplied.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4 bytes, premultiplied

    bool empty() const { return width <= 0 || height <= 0; }
    /// Whether it holds its pixels, not just its size.
    bool hasPixels() const { return !empty() && pixels.size() >= size_t(width) * size_t(height) * 4; }
    uint8_t* at(int x, int y) { return pixels.data() + (size_t(y) * width + x) * 4; }
    const uint8_t* at(int x, int y) const { return pixels.data() + (size_t(y) * width + x) * 4; }
};

}  // namespace engine
