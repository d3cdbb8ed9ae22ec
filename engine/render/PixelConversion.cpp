#include "engine/render/PixelConversion.h"

#include <algorithm>

namespace engine {

namespace {

// The 4 x 4 ordered-dither matrix.
constexpr uint8_t kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

/// 0-255 to 0-15, pushed up or down by the pixel's place in the matrix; 0, 255 and every
/// exact level stay as they are.
unsigned quantise(uint8_t value, int x, int y) {
    float threshold = (float(kBayer[y & 3][x & 3]) + 0.5f) / 16;
    return std::min(15u, unsigned(float(value) * 15 / 255 + threshold));
}

}  // namespace

std::vector<uint16_t> toRgba4444(const Image& image) {
    std::vector<uint16_t> out(size_t(image.width) * image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = image.at(x, y);
            unsigned a = quantise(p[3], x, y);
            unsigned r = std::min(a, quantise(p[0], x, y)), g = std::min(a, quantise(p[1], x, y)),
                     b = std::min(a, quantise(p[2], x, y));
            out[size_t(y) * image.width + x] = uint16_t(r << 12 | g << 8 | b << 4 | a);
        }
    }
    return out;
}

}  // namespace engine
