// A picture stretched by its middle: the corners keep their size, the edges stretch along
// one axis. It starts at its picture's size; the border is a third of the shorter side.
#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

class NineSliceSprite : public Node {
public:
    static NineSliceSprite* create(const std::string& picture);
    bool init(const std::string& picture);
    NineSliceSprite();

    /// The border in the picture's pixels.
    void setBorder(float border) { border_ = border; }
    float border() const { return border_; }
    SpriteFrame* frame() const { return frame_; }

    void draw(Renderer& renderer, const Affine& world) override;

private:
    Ref<SpriteFrame> frame_;
    float border_ = 0;
};

/// Children with their own speeds: each stands, in the world, at the parallax node's world
/// position times its ratio plus its offset.
class ParallaxNode : public Node {
public:
    static ParallaxNode* create();
    bool init() { return true; }
    void addChild(Node* child, int localZ, Vec2 ratio, Vec2 offset);
    using Node::addChild;
    using Node::setPosition;
    void setPosition(Vec2 position) override;
    void visit(Renderer& renderer, const Affine& parentWorld) override;
    /// Places the children for the node's world position now.
    void placeChildren();

private:
    struct Layer {
        Node* child;
        Vec2 ratio, offset;
    };
    std::vector<Layer> layers_;
};

/// A plain parent of sprites that share a texture: the renderer batches by itself.
class SpriteBatchNode : public Node {
public:
    static SpriteBatchNode* create(const std::string& texture, int capacity = 29);
    bool init(const std::string& texture, int capacity);
    Texture* texture() const { return texture_; }

private:
    Ref<Texture> texture_;
};

}  // namespace engine
