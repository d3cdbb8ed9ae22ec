/*
 * Stands in for a real display by keeping sizes and a list of batches instead of pixels. Draws
 * merge into the last batch until the texture, the blend or the stencil state changes, and
 * beginFrame() starts the list anew.
 */
#include "engine/render/HeadlessDisplay.h"

#include <utility>

namespace engine {

TextureId HeadlessDisplay::beginTexture(int width, int height, TextureOptions) {
    // Ids start at 1, as 0 means no texture.
    sizes_[++next_] = {width, height};
    return next_;
}

void HeadlessDisplay::beginFrame(int pixelWidth, int pixelHeight, Color4F) {
    width_ = pixelWidth;
    height_ = pixelHeight;
    frame_.clear();
}

void HeadlessDisplay::drawTriangles(std::span<const Vertex>, std::span<const uint16_t> indices,
                                    TextureId texture, Blend blend) {
    // Reads and clears the mark in one go, so a stencil change splits only once. Without one, two
    // like draws of 6 indices make one batch of 4 triangles.
    bool split = std::exchange(split_, false);
    if (!split && !frame_.empty() && frame_.back().texture == texture && frame_.back().blend == blend) {
        frame_.back().triangles += indices.size() / 3;
        return;
    }
    frame_.push_back({texture, blend, indices.size() / 3});
}

TargetId HeadlessDisplay::createTarget(int width, int height, TextureId* texture) {
    *texture = createTexture(Image{width, height, {}});
    // Target and texture share one id, which lets readTarget() look the size up in sizes_.
    return *texture;
}

Image HeadlessDisplay::readTarget(TargetId id) {
    auto found = sizes_.find(id);
    if (found == sizes_.end()) {
        return {};
    }
    auto [w, h] = found->second;
    return Image{w, h, std::vector<uint8_t>(size_t(w) * h * 4, 0)};
}

Image HeadlessDisplay::readPixels() {
    Image image{width_, height_, std::vector<uint8_t>(size_t(width_) * height_ * 4, 0)};
    return image;
}

}  // namespace engine
