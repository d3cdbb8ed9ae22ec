// A picture drawn at run time: nodes are drawn into its target, and its sprite shows it.
#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

class RenderTexture : public Node {
public:
    static RenderTexture* create(int width, int height);
    bool init(int width, int height);
    ~RenderTexture() override;

    /// Clears the picture to the colour and draws a subtree (with its own transform) into it.
    void render(Node* node, Color4F clearColour = {0, 0, 0, 0});
    void clear(Color4F colour);
    /// The picture as drawn so far, top row first; blank on a display that keeps no pixels.
    Image readImage() const;
    Sprite* sprite() const { return sprite_; }

private:
    Display* display_ = nullptr;
    TargetId target_ = 0;
    Sprite* sprite_ = nullptr;
};

}  // namespace engine
