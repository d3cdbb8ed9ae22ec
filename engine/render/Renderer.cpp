#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

uint32_t packColour(Color3B c, uint8_t opacity) {
    auto pre = [opacity](uint8_t v) { return uint32_t(v * opacity / 255); };
    return pre(c.r) | pre(c.g) << 8 | pre(c.b) << 16 | uint32_t(opacity) << 24;
}

void Renderer::begin(Display* display, Size design, Size window, Color4F clear) {
    display_ = display;
    design_ = design;
    window_ = window;
    float s = design.width > 0 ? window.width / design.width : 1;
    toWindow_ = Affine{s, 0, 0, window.height / std::max(1.0f, design.height), 0, 0};
    if (display_) display_->beginFrame(int(window.width), int(window.height), clear);
}

void Renderer::beginTarget(Display* display, Size size) {
    display_ = display;
    design_ = window_ = size;
    toWindow_ = Affine{};
}

void Renderer::end() {
    flush();
    if (display_) display_->endFrame();
}

void Renderer::drawTree(Node* root, const Affine& parentWorld) {
    std::vector<Item> outer;
    outer.swap(items_);
    root->visit(*this, parentWorld);
    std::vector<Item> mine;
    mine.swap(items_);
    items_.swap(outer);
    std::stable_sort(mine.begin(), mine.end(), [](const Item& a, const Item& b) { return a.z < b.z; });
    for (const Item& item : mine) item.node->draw(*this, item.world);
}

std::vector<std::pair<Node*, Affine>> Renderer::order(Node* root) {
    std::vector<Item> outer;
    outer.swap(items_);
    root->visit(*this, Affine{});
    std::vector<Item> mine;
    mine.swap(items_);
    items_.swap(outer);
    std::stable_sort(mine.begin(), mine.end(), [](const Item& a, const Item& b) { return a.z < b.z; });
    std::vector<std::pair<Node*, Affine>> result;
    for (const Item& item : mine) result.emplace_back(item.node, item.world);
    return result;
}

void Renderer::quad(const Vec2 (&corners)[4], const Vec2 (&uv)[4], TextureId texture, uint32_t rgba,
                    Blend blend) {
    Vertex v[4];
    float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
    for (int i = 0; i < 4; ++i) {
        Vec2 p = toWindow_.apply(corners[i]);
        v[i] = Vertex{p.x, p.y, uv[i].x, uv[i].y, rgba};
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    if (x1 < 0 || y1 < 0 || x0 > window_.width || y0 > window_.height) return;  // off screen
    static const uint16_t kQuad[6] = {0, 1, 2, 0, 2, 3};
    if (texture != texture_ || blend != blend_ || vertices_.size() + 4 > 65535) flush();
    texture_ = texture, blend_ = blend;
    auto base = uint16_t(vertices_.size());
    vertices_.insert(vertices_.end(), v, v + 4);
    for (uint16_t i : kQuad) indices_.push_back(uint16_t(base + i));
}

void Renderer::triangles(std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                         TextureId texture, Blend blend) {
    if (texture != texture_ || blend != blend_ || vertices_.size() + vertices.size() > 65535) flush();
    texture_ = texture, blend_ = blend;
    auto base = uint16_t(vertices_.size());
    for (Vertex v : vertices) {
        Vec2 p = toWindow_.apply({v.x, v.y});
        v.x = p.x, v.y = p.y;
        vertices_.push_back(v);
    }
    for (uint16_t i : indices) indices_.push_back(uint16_t(base + i));
}

void Renderer::flush() {
    if (display_ && !indices_.empty()) display_->drawTriangles(vertices_, indices_, texture_, blend_);
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
