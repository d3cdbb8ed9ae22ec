// A platform of the stick game. Its origin is its top right corner: the body, the bonus dot
// and a stick standing on it all lie at negative x.
#pragma once

#include "engine/scene/Node.h"

class SHStickNode : public engine::Node {
public:
    static SHStickNode* create() { return engine::create<SHStickNode>(); }
    SHStickNode() { ++s_stageCount; }
    bool init();

    /// Platforms built so far; a new game resets it, so its first platform sees 1.
    static int s_stageCount;

    static constexpr float kTop = 592;  // platform tops, in screen units
    static constexpr float kFirstWidth = 300;
    static constexpr int kMinWidth = 90, kWidthRange = 210;
    static constexpr float kDotHeight = 27;
    static constexpr float kBodyDrop = 291;  // the body's centre below the top

    /// The bonus dot's centre in the node's space; 0 on a platform without a dot.
    virtual float getTargetX() const { return targetX_; }
    float getWidth() const { return contentSize().width; }

private:
    void addDot(float width);

    float targetX_ = 0;
};
