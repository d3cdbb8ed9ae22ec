#include "engine/render/gl/GlDisplay.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

namespace {

// The stream is drawn with 32-bit indices, so one call may hold any number of sprites;
// past this many vertices a batch is drawn anyway, to bound the upload.
constexpr size_t kMaxBatchVertices = 1 << 18;

// How many texels a pixel may span along either axis while the first level alone is sampled:
// past 2^-kLodBias the shader's level falls below the first. A little is kept in hand for the
// rasteriser's own rounding, so that near the limit the mipmaps are sampled as they would be.
const float kFirstLevelSpan = std::exp2(-kLodBias) * 0.99f;

}  // namespace

GlDisplay::GlDisplay() {
    if (!shader_.build(&error_)) {
        return;
    }
    createBuffers();
    const uint8_t white[4] = {255, 255, 255, 255};
    white_ = createTexture(Image{1, 1, {white, white + 4}}, {.mipmaps = false});
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
}

GlDisplay::~GlDisplay() {
    while (!targets_.empty()) {
        destroyTarget(targets_.begin()->first);
    }
    glDeleteTextures(1, &white_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
    shader_.destroy();
}

void GlDisplay::createBuffers() {
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    constexpr GLsizei stride = sizeof(Vertex);
    // GL takes each attribute's offset in the bound buffer as a pointer, so these casts are its API.
    // NOLINTBEGIN(performance-no-int-to-ptr)
    glEnableVertexAttribArray(kPositionSlot);
    glVertexAttribPointer(kPositionSlot, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(Vertex, x));
    glEnableVertexAttribArray(kUvSlot);
    glVertexAttribPointer(kUvSlot, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(Vertex, u));
    glEnableVertexAttribArray(kColorSlot);
    glVertexAttribPointer(kColorSlot, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, (void*)offsetof(Vertex, rgba));
    // NOLINTEND(performance-no-int-to-ptr)
}

void GlDisplay::setFrameArea(int x, int y, int windowWidth, int windowHeight) {
    areaX_ = x;
    areaY_ = y;
    windowWidth_ = windowWidth;
    windowHeight_ = windowHeight;
}

void GlDisplay::beginFrame(int pixelWidth, int pixelHeight, Color4F colour) {
    drawCalls_ = 0;
    vertices_.clear();
    indices_.clear();
    surfaces_.assign(1, Surface{});
    Surface& window = surface();
    window.x = areaX_;
    window.y = areaY_;
    window.width = pixelWidth;
    window.height = pixelHeight;
    glBindVertexArray(vertexArray_);
    glUseProgram(shader_.program);
    applySurface();
    bool bars = windowWidth_ > pixelWidth || windowHeight_ > pixelHeight;
    if (bars) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    clear(colour);
}

void GlDisplay::endFrame() {
    while (surfaces_.size() > 1) {
        endTarget();
    }
    flush();
    lastDrawCalls_ = drawCalls_;
}

bool GlDisplay::outside(std::span<const Vertex> vertices) const {
    float minX = vertices[0].x, maxX = minX, minY = vertices[0].y, maxY = minY;
    for (const Vertex& v : vertices) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    const Surface& s = surfaces_.back();
    return maxX < 0 || maxY < 0 || minX > float(s.width) || minY > float(s.height);
}

void GlDisplay::drawTriangles(std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                              TextureId texture, Blend blend) {
    if (vertices.empty() || indices.empty() || surfaces_.empty() || outside(vertices)) {
        return;
    }
    if (texture != batchTexture_ || blend != batchBlend_ ||
        vertices_.size() + vertices.size() > kMaxBatchVertices) {
        flush();
        batchTexture_ = texture;
        batchBlend_ = blend;
        auto found = textures_.find(texture);
        batchMipmapped_ = found != textures_.end() && found->second.mipmaps ? &found->second : nullptr;
    }
    if (batchMipmapped_ && !batchShrinks_) {
        batchShrinks_ = shrinksPastFirstLevel(vertices, indices);
    }
    auto base = uint32_t(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    size_t start = indices_.size();
    indices_.resize(start + indices.size());
    uint32_t* out = indices_.data() + start;
    for (size_t i = 0; i < indices.size(); ++i) {
        out[i] = base + indices[i];
    }
}

void GlDisplay::flush() {
    if (indices_.empty()) {
        return;
    }
    bindBatchTexture();
    if (batchBlend_ == Blend::Additive) {
        glBlendFunc(GL_ONE, GL_ONE);
    } else {
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices_.size() * sizeof(uint32_t)), indices_.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, GLsizei(indices_.size()), GL_UNSIGNED_INT, nullptr);
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
    batchShrinks_ = false;
}

// Each triangle maps pixels to texels by one linear map; its columns are how far a step of a
// pixel along x and along y moves in the texture, whose longer length sets the level.
bool GlDisplay::shrinksPastFirstLevel(std::span<const Vertex> vertices,
                                      std::span<const uint16_t> indices) const {
    const float width = float(batchMipmapped_->width), height = float(batchMipmapped_->height);
    const float limit = kFirstLevelSpan * kFirstLevelSpan;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vertex& a = vertices[indices[i]];
        const Vertex& b = vertices[indices[i + 1]];
        const Vertex& c = vertices[indices[i + 2]];
        float ex = b.x - a.x, ey = b.y - a.y, fx = c.x - a.x, fy = c.y - a.y;
        float area = ex * fy - ey * fx;
        if (std::abs(area) < 1e-6f) {
            continue;  // covers no pixel
        }
        float su = (b.u - a.u) * width, sv = (b.v - a.v) * height;
        float tu = (c.u - a.u) * width, tv = (c.v - a.v) * height;
        float uAlongX = (su * fy - tu * ey) / area, vAlongX = (sv * fy - tv * ey) / area;
        float uAlongY = (tu * ex - su * fx) / area, vAlongY = (tv * ex - sv * fx) / area;
        if (std::max(uAlongX * uAlongX + vAlongX * vAlongX, uAlongY * uAlongY + vAlongY * vAlongY) > limit) {
            return true;
        }
    }
    return false;
}

// Sampling only the first level where no triangle shrinks the texture past it leaves every
// pixel as it was, since the level chosen would be the first, without the cost of choosing.
void GlDisplay::bindBatchTexture() {
    glBindTexture(GL_TEXTURE_2D, batchTexture_ ? batchTexture_ : white_);
    if (batchMipmapped_ && batchMipmapped_->throughMipmaps != batchShrinks_) {
        batchMipmapped_->throughMipmaps = batchShrinks_;
        setFilters(*batchMipmapped_);
    }
}

void GlDisplay::applySurface() {
    const Surface& s = surface();
    glBindFramebuffer(GL_FRAMEBUFFER, s.framebuffer);
    glViewport(s.x, s.y, s.width, s.height);
    float flip = s.flipped ? -1.f : 1.f;
    glUniform2f(shader_.scale, 2.f / float(std::max(s.width, 1)), flip * 2.f / float(std::max(s.height, 1)));
    glUniform2f(shader_.offset, -1.f, -flip);
    applyStencil();
}

void GlDisplay::clear(Color4F c) {
    const Surface& s = surface();
    glEnable(GL_SCISSOR_TEST);
    glScissor(s.x, s.y, s.width, s.height);
    glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
    // The stencil is cleared where a mask begins, only in the frames that clip.
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    applyStencil();
}

Image GlDisplay::readPixels() {
    if (surfaces_.empty()) {
        return {};
    }
    flush();
    const Surface& s = surface();
    return read(s.x, s.y, s.width, s.height, s.flipped);
}

Image GlDisplay::readTarget(TargetId id) {
    auto found = targets_.find(id);
    if (found == targets_.end()) {
        return {};
    }
    flush();
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    Image image = read(0, 0, found->second.width, found->second.height, true);
    glBindFramebuffer(GL_FRAMEBUFFER, surfaces_.empty() ? 0 : surface().framebuffer);
    return image;
}

// Rows come bottom first from the driver; a target already holds its top row first.
Image GlDisplay::read(int x, int y, int width, int height, bool topRowFirst) {
    Image image{width, height, std::vector<uint8_t>(size_t(width) * height * 4)};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    if (!topRowFirst) {
        size_t row = size_t(width) * 4;
        for (int r = 0; r < height / 2; ++r) {
            std::swap_ranges(image.at(0, r), image.at(0, r) + row, image.at(0, height - 1 - r));
        }
    }
    return image;
}

}  // namespace engine
