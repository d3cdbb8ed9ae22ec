/*
 * Turns a picture name, a frame or a texture into the one frame that the sprite shows, and draws
 * that frame over the content size. The ways of creating a picture all end in setFrame, which
 * keeps the content size in step with the frame.
 */
#include "engine/scene/Sprite.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

Sprite::Sprite() {
    setAnchor({0.5f, 0.5f});
}

Sprite* Sprite::create() {
    return engine::create<Sprite>();
}
Sprite* Sprite::create(const std::string& picture) {
    return engine::create<Sprite>(picture);
}

Sprite* Sprite::createWithFrame(SpriteFrame* frame) {
    auto* sprite = new Sprite;
    sprite->initWithFrame(frame);
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    auto* sprite = new Sprite;
    sprite->initWithTexture(texture);
    sprite->autorelease();
    return sprite;
}

bool Sprite::init() {
    return true;
}

bool Sprite::init(const std::string& picture) {
    setFrame(picture);
    return true;
}

bool Sprite::initWithFrame(SpriteFrame* frame) {
    setFrame(frame);
    return true;
}

bool Sprite::initWithTexture(Texture* texture) {
    // A null texture leaves the sprite without a picture, yet initialisation still succeeds.
    if (texture) {
        setFrame(SpriteFrame::create(texture, Rect({}, texture->size())));
    }
    return true;
}

void Sprite::setFrame(SpriteFrame* frame) {
    // A null frame hides the sprite but leaves its content size as it was.
    frame_ = frame;
    if (frame) {
        setContentSize(frame->size());
    }
}

void Sprite::setFrame(const std::string& picture) {
    // The name is kept even when the lookup fails, so pictureName still tells what was asked for.
    picture_ = picture;
    SpriteFrame* frame = findPicture(picture);
    if (!frame) {
        logError("missing picture: {}", picture);
        frame_.reset();
        setContentSize(Size(1, 1));
        return;
    }
    setFrame(frame);
}

Texture* Sprite::texture() const {
    return frame_ ? frame_->texture() : nullptr;
}

void Sprite::draw(Renderer& renderer, const Affine& world) {
    if (!frame_ || (opacity() == 0 && !renderer.drawingMask())) {
        return;
    }
    Texture* tex = frame_->texture();
    Size s = contentSize();
    Rect r = frame_->rect();
    float w = std::max(1, tex->width()), h = std::max(1, tex->height());
    // v0 belongs to the bottom edge and v1 to the top, as texture rows run downwards; the corners
    // below go anticlockwise from the bottom left. Swapping a pair mirrors the picture without
    // moving the rectangle.
    float u0 = r.minX() / w, u1 = r.maxX() / w, v0 = r.maxY() / h, v1 = r.minY() / h;
    if (flipX_) {
        std::swap(u0, u1);
    }
    if (flipY_) {
        std::swap(v0, v1);
    }
    Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    renderer.rect(world, s, uv, tex->id(), vertexColour());
}

}  // namespace engine
