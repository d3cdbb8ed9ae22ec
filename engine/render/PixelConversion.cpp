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

Image halved(const Image& image) {
    Image half{(image.width + 1) / 2, (image.height + 1) / 2, {}};
    half.pixels.resize(size_t(half.width) * size_t(half.height) * 4);
    for (int y = 0; y < half.height; ++y) {
        int y0 = 2 * y, y1 = std::min(2 * y + 1, image.height - 1);
        for (int x = 0; x < half.width; ++x) {
            int x0 = 2 * x, x1 = std::min(2 * x + 1, image.width - 1);
            const uint8_t* a = image.at(x0, y0);
            const uint8_t* b = image.at(x1, y0);
            const uint8_t* c = image.at(x0, y1);
            const uint8_t* d = image.at(x1, y1);
            uint8_t* out = half.at(x, y);
            for (int i = 0; i < 4; ++i) {
                out[i] = uint8_t((a[i] + b[i] + c[i] + d[i] + 2) / 4);
            }
        }
    }
    return half;
}

}  // namespace engine
