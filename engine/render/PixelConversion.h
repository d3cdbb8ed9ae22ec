// Pixel formats of fewer bits: premultiplied RGBA8888 pictures quantised to 4 bits a channel,
// with ordered dithering so that soft gradients do not band; and pictures halved in size.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

/// One 16-bit value a pixel, red in the top four bits, alpha in the lowest; rows from the
/// top. Colour never exceeds alpha, so the pixels stay premultiplied.
std::vector<uint16_t> toRgba4444(const Image& image);

/// Half the width and height (rounded up), each pixel the mean of the two by two it covers (a
/// last odd row or column counts alone): premultiplied pixels average correctly.
Image halved(const Image& image);

}  // namespace engine
