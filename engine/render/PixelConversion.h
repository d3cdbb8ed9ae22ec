// Pixel formats of fewer bits: premultiplied RGBA8888 pictures quantised to 4 bits a channel,
// with ordered dithering so that soft gradients do not band; and pictures halved in size, whole
// or a band of rows at a time.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

/// One 16-bit value a pixel, red in the top four bits, alpha in the lowest; rows from the
/// top. Colour never exceeds alpha, so the pixels stay premultiplied. `top` is the row of the
/// whole picture that the image's first row is, so that bands dither as the whole would.
std::vector<uint16_t> toRgba4444(const Image& image, int top = 0);

/// Half the width and height (rounded up), each pixel the mean of the two by two it covers (a
/// last odd row or column counts alone): premultiplied pixels average correctly.
Image halved(const Image& image);

/// The levels that a display keeps of a picture that arrives a band of rows at a time, top
/// first: the picture halved `reductions` times (rounding up, as halved() does), then, with
/// mipmaps, each level below it down to 1 x 1 (half again, rounding down, as the graphics
/// library sizes them). A level's rows are made as soon as the rows above them have arrived,
/// so that no level, nor the picture, ever has to exist whole in memory.
class LevelStripes {
public:
    LevelStripes(int width, int height, int reductions, bool mipmaps);
    int levels() const { return int(nodes_.size() - firstLevel_); }
    int width(int level) const { return nodes_[firstLevel_ + level].width; }
    int height(int level) const { return nodes_[firstLevel_ + level].height; }
    /// Takes the next rows of the picture (its width, any number of rows).
    void add(const Image& rows);
    /// The rows of a level that the last add() completed (height 0 for none), and the row of the
    /// level that the first of them is.
    const Image& rows(int level) const { return nodes_[firstLevel_ + level].fresh; }
    int firstRow(int level) const;
    int pictureWidth() const { return nodes_.front().width; }
    /// The rows of the picture still to come.
    int rowsToCome() const { return nodes_.front().height - nodes_.front().made; }
    bool complete() const { return rowsToCome() <= 0; }

private:
    // The picture, each reduction of it and each mipmap level, in order; each made from the one before.
    struct Node {
        Node(int w, int h) : width(w), height(h), fresh{w, 0, {}} {}
        int width, height;
        int made = 0;                  // rows arrived so far
        std::vector<uint8_t> pending;  // an even row waiting for the odd one below it
        std::vector<uint8_t> halved;   // the row that it and the pending one make below
        Image fresh;                   // a level's rows that the current add() made
    };
    void push(size_t node, const uint8_t* row);

    std::vector<Node> nodes_;
    size_t firstLevel_ = 0;
};

}  // namespace engine
