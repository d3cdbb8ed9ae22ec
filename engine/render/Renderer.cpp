/*
 * Collects the nodes of a subtree, sorts them by z and lets each draw itself; their draw calls
 * come back here as quads and triangles. These are moved to window pixels and gathered in one
 * shared batch, which goes to the display when the texture or blend changes, when 16-bit indices
 * run out, or on flush() and end(). begin() or beginTarget() has to come first, since it sets the
 * display and the transform that later calls use.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

uint32_t packColour(Color3B c, uint8_t opacity) {
    // Integer division rounds down: 200 at opacity 128 gives 25600 / 255 = 100. Red lands in the
    // lowest byte, alpha in the highest.
    auto pre = [opacity](uint8_t v) { return uint32_t(v * opacity / 255); };
    return pre(c.r) | pre(c.g) << 8 | pre(c.b) << 16 | uint32_t(opacity) << 24;
}

void Renderer::begin(Display* display, Size design, Size window, Color4F clear) {
    display_ = display;
    design_ = design;
    window_ = window;
    float s = design.width > 0 ? window.width / design.width : 1;
    // Each axis has its own scale: a 960 x 640 design in a 1920 x 960 window gives 2 across and
    // 1.5 up. A design width of zero falls back to 1, and the height is held to at least 1, so
    // neither divides by zero.
    toWindow_ = Affine{s, 0, 0, window.height / std::max(1.0f, design.height), 0, 0};
    if (display_) {
        display_->beginFrame(int(window.width), int(window.height), clear);
    }
}

// Starts no frame on the display. Triangles still batched would go to the display set here, so
// flush before switching.
void Renderer::beginTarget(Display* display, Size size) {
    display_ = display;
    design_ = window_ = size;
    toWindow_ = Affine{};
}

void Renderer::end() {
    // The last batch has to go out before the frame closes.
    flush();
    if (display_) {
        display_->endFrame();
    }
}

// The items of a subtree in draw order. A clipping node collects its children while its
// parent's items are being drawn, so each collection has a list of its own; lists are reused
// to spare the allocations.
std::vector<Renderer::Item> Renderer::collect(Node* root, const Affine& parentWorld) {
    std::vector<Item> outer = std::move(items_);
    // A moved-from vector has unspecified contents, so it is emptied before submit() adds to it.
    items_.clear();
    if (!spare_.empty()) {
        items_ = std::move(spare_.back());
        spare_.pop_back();
    }
    root->visit(*this, parentWorld);
    std::vector<Item> mine = std::move(items_);
    items_ = std::move(outer);
    auto byZ = [](const Item& a, const Item& b) { return a.z < b.z; };
    if (!std::is_sorted(mine.begin(), mine.end(), byZ)) {
        // Stable, so nodes of equal z keep the order in which they were visited.
        std::stable_sort(mine.begin(), mine.end(), byZ);
    }
    return mine;
}

void Renderer::recycle(std::vector<Item> items) {
    items.clear();
    spare_.push_back(std::move(items));
}

void Renderer::drawTree(Node* root, const Affine& parentWorld) {
    std::vector<Item> mine = collect(root, parentWorld);
    // The list is local, so a node that calls drawTree() from its draw() does not disturb this
    // loop.
    for (const Item& item : mine) {
        item.node->draw(*this, item.world);
    }
    recycle(std::move(mine));
}

std::vector<std::pair<Node*, Affine>> Renderer::order(Node* root) {
    std::vector<Item> mine = collect(root, Affine{});
    std::vector<std::pair<Node*, Affine>> result;
    result.reserve(mine.size());
    for (const Item& item : mine) {
        result.emplace_back(item.node, item.world);
    }
    recycle(std::move(mine));
    return result;
}

void Renderer::quad(const Vec2 (&corners)[4], const Vec2 (&uv)[4], TextureId texture, uint32_t rgba,
                    Blend blend) {
    Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 p = toWindow_.apply(corners[i]);
        v[i] = Vertex{p.x, p.y, uv[i].x, uv[i].y, rgba};
    }
    addQuad(v, texture, blend);
}

// Sprites come this way: one transform to window pixels, and the corners by addition.
void Renderer::rect(const Affine& world, Size size, const Vec2 (&uv)[4], TextureId texture, uint32_t rgba,
                    Blend blend) {
    // The transformed origin and two edge vectors give all four corners. With scale 2, offset
    // (100, 50) and size 10 x 5, they run from (100, 50) to (120, 60).
    Affine t = toWindow_ * world;
    Vec2 o{t.tx, t.ty}, across{t.a * size.width, t.b * size.width}, up{t.c * size.height, t.d * size.height};
    Vec2 p[4] = {o, o + across, o + across + up, o + up};
    Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i] = Vertex{p[i].x, p[i].y, uv[i].x, uv[i].y, rgba};
    }
    addQuad(v, texture, blend);
}

void Renderer::addQuad(const Vertex (&v)[4], TextureId texture, Blend blend) {
    float x0 = std::min({v[0].x, v[1].x, v[2].x, v[3].x}), x1 = std::max({v[0].x, v[1].x, v[2].x, v[3].x});
    float y0 = std::min({v[0].y, v[1].y, v[2].y, v[3].y}), y1 = std::max({v[0].y, v[1].y, v[2].y, v[3].y});
    // Tests the bounding box, so a rotated quad may be kept though it misses the window; one that
    // just touches the border is kept too.
    if (x1 < 0 || y1 < 0 || x0 > window_.width || y0 > window_.height) {
        return;  // off screen
    }
    // Flush before the new texture and blend are stored, because flush() draws with the stored
    // ones. 16383 quads fill 65532 vertices, and the next quad starts a new batch.
    if (texture != texture_ || blend != blend_ || vertices_.size() + 4 > 65535) {
        flush();
    }
    texture_ = texture, blend_ = blend;
    auto base = uint16_t(vertices_.size());
    vertices_.insert(vertices_.end(), v, v + 4);
    const uint16_t quad[6] = {base, uint16_t(base + 1), uint16_t(base + 2),
                              base, uint16_t(base + 2), uint16_t(base + 3)};
    indices_.insert(indices_.end(), quad, quad + 6);
}

template <class Place>
void Renderer::addTriangles(std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                            TextureId texture, Blend blend, Place place) {
    // Nothing is culled here, and one call is never split between batches.
    if (texture != texture_ || blend != blend_ || vertices_.size() + vertices.size() > 65535) {
        flush();
    }
    texture_ = texture, blend_ = blend;
    size_t base = vertices_.size();
    vertices_.resize(base + vertices.size());
    Vertex* out = vertices_.data() + base;
    for (Vertex v : vertices) {
        Vec2 p = place(Vec2{v.x, v.y});
        v.x = p.x, v.y = p.y;
        *out++ = v;
    }
    // Indices count from the call's own first vertex, so each is shifted by the base: index 2
    // becomes 102 after 100 batched vertices.
    size_t first = indices_.size();
    indices_.resize(first + indices.size());
    uint16_t* index = indices_.data() + first;
    for (uint16_t i : indices) {
        *index++ = uint16_t(base + i);
    }
}

void Renderer::triangles(std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                         TextureId texture, Blend blend) {
    addTriangles(vertices, indices, texture, blend, [this](Vec2 p) { return toWindow_.apply(p); });
}

void Renderer::triangles(std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                         const Affine& world, TextureId texture, Blend blend) {
    // The world first, then the window, as two steps: the same pixels as a placed copy.
    addTriangles(vertices, indices, texture, blend, [&](Vec2 p) { return toWindow_.apply(world.apply(p)); });
}

void Renderer::flush() {
    if (display_ && !indices_.empty()) {
        display_->drawTriangles(vertices_, indices_, texture_, blend_);
    }
    // Cleared even without a display, so undrawn triangles do not pile up.
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
