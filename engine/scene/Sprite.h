// A picture on screen: a sprite frame (a rectangle of a texture) drawn over its content
// size, anchored at its centre. Showing another frame changes the content size to it. A
// missing picture logs one error and leaves an invisible 1 x 1 sprite; a sprite may also
// have no picture at all. Flipping mirrors the picture alone.
#pragma once

#include <string>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;

class Sprite : public Node {
public:
    /// A sprite of no picture.
    static Sprite* create();
    /// An atlas frame of that name, else a file on the search paths.
    static Sprite* create(const std::string& picture);
    static Sprite* createWithFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture* texture);

    bool init();
    bool init(const std::string& picture);
    bool initWithFrame(SpriteFrame* frame);
    bool initWithTexture(Texture* texture);

    /// Shows a frame; its size becomes the content size. Null shows nothing.
    void setFrame(SpriteFrame* frame);
    void setFrame(const std::string& picture);
    SpriteFrame* frame() const { return frame_; }
    Texture* texture() const;
    /// The name the picture was asked for by ("" for none).
    const std::string& pictureName() const { return picture_; }
    bool hasPicture() const { return frame_ != nullptr; }

    void setFlippedX(bool flipped) { flipX_ = flipped; }
    void setFlippedY(bool flipped) { flipY_ = flipped; }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }

    void draw(Renderer& renderer, const Affine& world) override;

    Sprite();

protected:
private:
    Ref<SpriteFrame> frame_;
    std::string picture_;
    bool flipX_ = false, flipY_ = false;
};

}  // namespace engine
