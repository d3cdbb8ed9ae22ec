/*
 * Draws a picture as a three by three grid of quads, places children at their own speeds relative
 * to a moving parent, and keeps a texture for a parent of sprites. The grid is worked out afresh
 * at each draw from the content size and border, so changing either needs no further call. The
 * parallax node places its children when one is added, when it is moved and again at each visit.
 */
#include "engine/scene/NineSliceSprite.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

NineSliceSprite::NineSliceSprite() {
    setAnchor({0.5f, 0.5f});
}

NineSliceSprite* NineSliceSprite::create(const std::string& picture) {
    return engine::create<NineSliceSprite>(picture);
}

bool NineSliceSprite::init(const std::string& picture) {
    frame_ = findPicture(picture);
    // Without a picture init still succeeds: the node stays in the tree at 1 by 1, and draw skips
    // it because frame_ is null.
    if (!frame_) {
        logError("missing picture: {}", picture);
        setContentSize(Size(1, 1));
        return true;
    }
    Size s = frame_->size();
    setContentSize(s);
    border_ = std::min(s.width, s.height) / 3;
    return true;
}

void NineSliceSprite::draw(Renderer& renderer, const Affine& world) {
    // A fully transparent sprite is still drawn into a mask, where its shape counts.
    if (!frame_ || (opacity() == 0 && !renderer.drawingMask())) {
        return;
    }
    Rect r = frame_->rect();
    Size s = contentSize();
    Texture* tex = frame_->texture();
    float tw = std::max(1.0f, float(tex->width())), th = std::max(1.0f, float(tex->height()));
    // On screen the border shrinks to fit a small node, or the corners would overlap. With a
    // border of 30 and a width of 40, b is 20 and the middle column has no width; the picture is
    // still cut at 30.
    float b = std::min({border_, s.width / 2, s.height / 2});
    // Columns and rows: where they stand on screen and in the picture (y up in both).
    float xs[4] = {0, b, s.width - b, s.width}, ys[4] = {0, b, s.height - b, s.height};
    float us[4] = {r.minX(), r.minX() + border_, r.maxX() - border_, r.maxX()};
    // Row 0 is the bottom one on screen and starts at the rect's maxY, so v falls as y rises.
    float vs[4] = {r.maxY(), r.maxY() - border_, r.minY() + border_, r.minY()};
    uint32_t colour = vertexColour();
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            Vec2 corners[4] = {world.apply({xs[i], ys[j]}), world.apply({xs[i + 1], ys[j]}),
                               world.apply({xs[i + 1], ys[j + 1]}), world.apply({xs[i], ys[j + 1]})};
            Vec2 uv[4] = {{us[i] / tw, vs[j] / th},
                          {us[i + 1] / tw, vs[j] / th},
                          {us[i + 1] / tw, vs[j + 1] / th},
                          {us[i] / tw, vs[j + 1] / th}};
            renderer.quad(corners, uv, tex->id(), colour);
        }
    }
}

// ParallaxNode --------------------------------------------------------------------------

ParallaxNode* ParallaxNode::create() {
    return engine::create<ParallaxNode>();
}

void ParallaxNode::addChild(Node* child, int localZ, Vec2 ratio, Vec2 offset) {
    if (!child) {
        return;
    }
    layers_.push_back({child, ratio, offset});
    Node::addChild(child, localZ);
    // Must follow Node::addChild: placing drops every entry whose child has another parent, which
    // also clears the entry of a child that addChild refused.
    placeChildren();
}

void ParallaxNode::setPosition(Vec2 position) {
    Node::setPosition(position);
    placeChildren();
}

void ParallaxNode::placeChildren() {
    std::erase_if(layers_, [this](const Layer& l) { return l.child->parent() != this; });
    Vec2 world = worldPosition();
    for (const Layer& l : layers_) {
        // With a ratio of 0.5, an offset of 10 and the node at world x 100, the child stands at
        // 60; moving the node by 20 moves it by 10.
        Vec2 wanted{world.x * l.ratio.x + l.offset.x, world.y * l.ratio.y + l.offset.y};
        Vec2 local = convertToLocal(wanted);
        // An unmoved child is left alone, so its cached local transform stays valid.
        if (local != l.child->position()) {
            l.child->setPosition(local);
        }
    }
}

void ParallaxNode::visit(Renderer& renderer, const Affine& parentWorld) {
    placeChildren();  // an ancestor may have moved
    Node::visit(renderer, parentWorld);
}

// SpriteBatchNode -----------------------------------------------------------------------

SpriteBatchNode* SpriteBatchNode::create(const std::string& texture, int capacity) {
    return engine::create<SpriteBatchNode>(texture, capacity);
}

bool SpriteBatchNode::init(const std::string& texture, int) {
    texture_ = TextureCache::instance().load(texture);
    return true;
}

}  // namespace engine
