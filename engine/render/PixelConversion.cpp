#include "engine/render/PixelConversion.h"

#include <algorithm>
#include <cstring>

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

/// One row of a halved picture from the two rows that it covers (the same row twice for a
/// last odd one); a last odd column counts alone.
void halveRow(const uint8_t* upper, const uint8_t* lower, int inWidth, int outWidth, uint8_t* out) {
    for (int x = 0; x < outWidth; ++x) {
        size_t x0 = size_t(2 * x) * 4, x1 = size_t(std::min(2 * x + 1, inWidth - 1)) * 4;
        for (size_t i = 0; i < 4; ++i) {
            out[size_t(x) * 4 + i] =
                uint8_t((upper[x0 + i] + upper[x1 + i] + lower[x0 + i] + lower[x1 + i] + 2) / 4);
        }
    }
}

}  // namespace

std::vector<uint16_t> toRgba4444(const Image& image, int top) {
    std::vector<uint16_t> out(size_t(image.width) * image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = image.at(x, y);
            int row = top + y;
            unsigned a = quantise(p[3], x, row);
            unsigned r = std::min(a, quantise(p[0], x, row)), g = std::min(a, quantise(p[1], x, row)),
                     b = std::min(a, quantise(p[2], x, row));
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
        halveRow(image.at(0, y0), image.at(0, y1), image.width, half.width, half.at(0, y));
    }
    return half;
}

LevelStripes::LevelStripes(int width, int height, int reductions, bool mipmaps) {
    nodes_.emplace_back(width, height);
    for (int i = 0; i < reductions; ++i) {
        const Node& above = nodes_.back();
        nodes_.emplace_back((above.width + 1) / 2, (above.height + 1) / 2);
    }
    firstLevel_ = nodes_.size() - 1;
    while (mipmaps && (nodes_.back().width > 1 || nodes_.back().height > 1)) {
        const Node& above = nodes_.back();
        nodes_.emplace_back(std::max(1, above.width / 2), std::max(1, above.height / 2));
    }
}

int LevelStripes::firstRow(int level) const {
    const Node& node = nodes_[firstLevel_ + level];
    return node.made - node.fresh.height;
}

void LevelStripes::add(const Image& rows) {
    for (size_t n = firstLevel_; n < nodes_.size(); ++n) {
        nodes_[n].fresh.height = 0;
        nodes_[n].fresh.pixels.clear();
    }
    for (int y = 0; y < rows.height && !complete(); ++y) {
        push(0, rows.at(0, y));
    }
}

// A row of node n arrives: a level keeps it, and with the row paired to it (or alone, when it is
// a last odd one) it makes a row of the node below, unless that node rounds it away.
void LevelStripes::push(size_t n, const uint8_t* row) {
    Node& node = nodes_[n];
    int y = node.made++;
    size_t bytes = size_t(node.width) * 4;
    if (n >= firstLevel_) {
        node.fresh.pixels.insert(node.fresh.pixels.end(), row, row + bytes);
        ++node.fresh.height;
    }
    if (n + 1 == nodes_.size() || y / 2 >= nodes_[n + 1].height) {
        return;
    }
    bool last = y == node.height - 1;
    if (y % 2 == 0 && !last) {
        node.pending.assign(row, row + bytes);
        return;
    }
    Node& below = nodes_[n + 1];
    node.halved.resize(size_t(below.width) * 4);
    halveRow(y % 2 == 0 ? row : node.pending.data(), row, node.width, below.width, node.halved.data());
    push(n + 1, node.halved.data());
}

}  // namespace engine
