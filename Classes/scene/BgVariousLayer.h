// A background that cross-fades for ever between four game backgrounds, in a shuffled
// order.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

class BgVariousLayer : public engine::Layer {
public:
    static BgVariousLayer* create() { return engine::create<BgVariousLayer>(); }
    bool init();

    /// Fades the top background out to show the next, then sends it to the bottom.
    void changingBgSprite();

    const std::vector<engine::Ref<engine::Sprite>>& getSprites() const { return sprites_; }
    int getTopIndex() const { return topIndex_; }

private:
    void sendTopToBottom();

    std::vector<engine::Ref<engine::Sprite>> sprites_;
    int topIndex_ = 0;
    int nextZ_ = 0;  // each sprite sent down goes below all the others
};
