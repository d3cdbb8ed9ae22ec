/*
 * Rasterises triangles on the CPU into four-byte pixels, in the window's image or in a texture
 * used as a render target. drawTriangles hands each index triple to triangle, which finds the
 * covered pixels, mixes the vertex colours with a texel and has pixel blend the result or record
 * it in a mask. Textures and targets share one map and one run of ids, and a non-zero target_
 * turns drawing away from the window. Clipping runs in order: beginStencil, the shape, useStencil,
 * the content, popStencil.
 */
#include "engine/render/SoftwareDisplay.h"

#include <algorithm>
#include <cmath>

namespace engine {

TextureId SoftwareDisplay::beginTexture(int width, int height, TextureOptions) {
    // Ids count up from 1, which leaves 0 free to mean no texture in drawTriangles and the window
    // in target_.
    Image& image = textures_[++next_];
    image.width = std::max(width, 0);
    image.height = std::max(height, 0);
    image.pixels.assign(size_t(image.width) * size_t(image.height) * 4, 0);
    filled_[next_] = 0;
    return next_;
}

// filled_ holds the next free row, so bands stack downwards from the top. A band of another width
// is dropped, and so is one that comes after endTexture, which erases the entry. A band that
// overruns is cut: with 80 of 100 rows filled, a band of 32 adds 20.
void SoftwareDisplay::addTextureRows(TextureId id, const Image& rows) {
    auto filled = filled_.find(id);
    auto found = textures_.find(id);
    if (filled == filled_.end() || found == textures_.end() || rows.width != found->second.width) {
        return;
    }
    int count = std::min(rows.height, found->second.height - filled->second);
    if (count > 0) {
        std::copy_n(rows.pixels.begin(), size_t(count) * size_t(rows.width) * 4,
                    found->second.at(0, filled->second));
        filled->second += count;
    }
}

void SoftwareDisplay::clear(Image& image, Color4F c) {
    auto byte = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    // Stored colours are premultiplied by alpha, as the blending in pixel expects: (1, 0.5, 0,
    // 0.5) becomes the bytes 128, 64, 0, 128.
    uint8_t px[4] = {byte(c.r * c.a), byte(c.g * c.a), byte(c.b * c.a), byte(c.a)};
    image.pixels.resize(size_t(image.width) * image.height * 4);
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        std::copy(px, px + 4, &image.pixels[i]);
    }
}

void SoftwareDisplay::beginFrame(int w, int h, Color4F colour) {
    window_.width = w;
    window_.height = h;
    clear(window_, colour);
    masks_.clear();
    calls_ = 0;
}

void SoftwareDisplay::drawTriangles(std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                                    TextureId texture, Blend blend) {
    ++calls_;
    auto found = textures_.find(texture);
    const Image* tex =
        texture && found != textures_.end() && !found->second.empty() ? &found->second : nullptr;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        triangle(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], tex, blend);
    }
}

bool SoftwareDisplay::passes(size_t index) const {
    for (const Mask& m : masks_) {
        if (m.writing) {
            continue;
        }
        // A plain mask rejects pixels whose bit is clear, an inverted one those whose bit is set.
        // Every finished mask on the stack has to agree, which is how nested clips intersect.
        if ((m.bits[index] != 0) == m.inverted) {
            return false;
        }
    }
    return true;
}

// A mask takes the geometry, or the texels above its threshold: never the vertex colour.
void SoftwareDisplay::pixel(Image& out, int x, int y, const float (&c)[4], float texelAlpha, Blend blend) {
    size_t index = size_t(y) * out.width + x;
    // While the top mask is being written, window drawing sets bits and leaves the colours alone.
    // Masks are sized to the window, so drawing into a target neither writes nor tests them.
    if (!masks_.empty() && masks_.back().writing && !target_) {
        Mask& m = masks_.back();
        if (m.threshold >= 1 || texelAlpha > m.threshold) {
            m.bits[index] = 1;
        }
        return;
    }
    if (!target_ && !passes(index)) {
        return;
    }
    uint8_t* d = out.at(x, y);
    // The source is already premultiplied, so it is added whole and alpha scales just what lies
    // beneath: 0.25 at alpha 0.5 over a byte of 200 gives 63.75 + 100, stored as 164.
    float keep = blend == Blend::Additive ? 1 : 1 - c[3];
    for (int k = 0; k < 4; ++k) {
        d[k] = uint8_t(std::lround(std::clamp(c[k] * 255 + d[k] * keep, 0.0f, 255.0f)));
    }
}

void SoftwareDisplay::triangle(const Vertex& a, const Vertex& b, const Vertex& c, const Image* tex,
                               Blend blend) {
    Image& out = canvas();
    float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    // The weights below divide by this area, so a triangle with almost none is dropped first.
    if (std::abs(area) < 1e-6f || out.empty()) {
        return;
    }
    int x0 = std::max(0, int(std::floor(std::min({a.x, b.x, c.x}))));
    int x1 = std::min(out.width - 1, int(std::ceil(std::max({a.x, b.x, c.x}))));
    int y0 = std::max(0, int(std::floor(std::min({a.y, b.y, c.y}))));
    int y1 = std::min(out.height - 1, int(std::ceil(std::max({a.y, b.y, c.y}))));
    auto channel = [](uint32_t rgba, int k) { return float((rgba >> (8 * k)) & 0xFF) / 255; };
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // Pixel centres, nudged so that an edge two triangles share covers each pixel once.
            float px = float(x) + 0.5f + 1.3e-4f, py = float(y) + 0.5f + 2.7e-4f;
            // Each weight is the signed area opposite its corner over the whole. Both change sign
            // together with the winding, so triangles of either winding are drawn.
            float wa = ((b.x - px) * (c.y - py) - (c.x - px) * (b.y - py)) / area;
            float wb = ((c.x - px) * (a.y - py) - (a.x - px) * (c.y - py)) / area;
            float wc = 1 - wa - wb;
            if (wa < 0 || wb < 0 || wc < 0) {
                continue;
            }
            float colour[4], texelAlpha = 1;
            for (int k = 0; k < 4; ++k) {
                colour[k] = wa * channel(a.rgba, k) + wb * channel(b.rgba, k) + wc * channel(c.rgba, k);
            }
            if (tex) {
                float u = wa * a.u + wb * b.u + wc * c.u, v = wa * a.v + wb * b.v + wc * c.v;
                // A coordinate of 1 would land one past the end: at width 64 it gives 64, clamped
                // to texel 63.
                int tx = std::clamp(int(u * float(tex->width)), 0, tex->width - 1);
                int ty = std::clamp(int(v * float(tex->height)), 0, tex->height - 1);
                const uint8_t* t = tex->at(tx, ty);
                for (int k = 0; k < 4; ++k) {
                    colour[k] *= float(t[k]) / 255;
                }
                texelAlpha = float(t[3]) / 255;
            }
            // Rows are stored from the top, the window's and a target's alike.
            pixel(out, x, out.height - 1 - y, colour, texelAlpha, blend);
        }
    }
}

void SoftwareDisplay::beginStencil(float threshold) {
    masks_.push_back(Mask{std::vector<uint8_t>(size_t(window_.width) * window_.height, 0), threshold});
}

void SoftwareDisplay::useStencil(bool inverted) {
    if (masks_.empty()) {
        return;
    }
    masks_.back().writing = false;
    masks_.back().inverted = inverted;
}

void SoftwareDisplay::popStencil() {
    if (!masks_.empty()) {
        masks_.pop_back();
    }
}

TargetId SoftwareDisplay::createTarget(int width, int height, TextureId* texture) {
    *texture = beginTexture(width, height);
    // Closing the upload at once keeps the zeroed pixels as the target's start; its texture and
    // target ids are the same number.
    endTexture(*texture);
    return *texture;
}

Image SoftwareDisplay::readTarget(TargetId id) {
    auto found = textures_.find(id);
    return found == textures_.end() ? Image{} : found->second;
}

void SoftwareDisplay::beginTarget(TargetId id, Color4F colour) {
    target_ = id;
    clear(textures_[id], colour);
}

}  // namespace engine
