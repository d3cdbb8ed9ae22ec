/*
 * Owns an off-screen target of the director's display and shows its texture through a child
 * sprite. Without a display or a target the node keeps its size and sprite, but drawing does
 * nothing and readImage gives an empty image.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height) {
    return engine::create<RenderTexture>(width, height);
}

bool RenderTexture::init(int width, int height) {
    if (width <= 0 || height <= 0) {
        return false;
    }
    display_ = Director::instance().display();
    setContentSize(Size(float(width), float(height)));
    TextureId id = 0;
    if (display_) {
        target_ = display_->createTarget(width, height, &id);
    }
    auto* texture = new Texture;
    texture->initBorrowed(id, width, height);  // the target owns the display's texture
    texture->autorelease();
    sprite_ = Sprite::createWithTexture(texture);
    sprite_->setAnchor({0, 0});
    addChild(sprite_);
    return true;
}

RenderTexture::~RenderTexture() {
    if (display_ && target_) {
        display_->destroyTarget(target_);
    }
}

Image RenderTexture::readImage() const {
    return display_ && target_ ? display_->readTarget(target_) : Image{};
}

void RenderTexture::clear(Color4F colour) {
    if (!display_ || !target_) {
        return;
    }
    display_->beginTarget(target_, colour);
    display_->endTarget();
}

void RenderTexture::render(Node* node, Color4F clearColour) {
    if (!display_ || !target_ || !node) {
        return;
    }
    // A renderer of its own keeps this drawing apart from any other renderer's work.
    Renderer renderer;
    Size s = contentSize();
    display_->beginTarget(target_, clearColour);
    renderer.beginTarget(display_, s);
    // The identity leaves the node's own transform as the only placement; those of its parents
    // play no part.
    renderer.drawTree(node, Affine{});
    // Must come before endTarget, so that geometry still held by the renderer lands in this
    // target.
    renderer.flush();
    display_->endTarget();
}

}  // namespace engine
