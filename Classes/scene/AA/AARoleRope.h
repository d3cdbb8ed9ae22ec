// One rope of the AA game: it hangs from the bar, carries its number on a round tag, and
// holds its figure below it until the figure drops.
#pragma once

#include "engine/scene/Node.h"

class AARoleSprite;
class VKLabel;

namespace engine {
class Sprite;
}

class AARoleRope : public engine::Node {
public:
    static constexpr float kScale = 0.6f;
    static constexpr float kLabelHeight = 60;
    static constexpr float kTagHeight = 0.47f;  // of the picture, from its bottom
    static constexpr float kOverlap = 5;        // the figure's top goes this far up the rope

    static AARoleRope* create(int id) { return engine::create<AARoleRope>(id); }
    using Node::init;
    bool init(int id);

    virtual AARoleSprite* getRoleSprite() const { return role_; }
    virtual VKLabel* getNumberLabel() const { return label_; }
    engine::Sprite* getRopeSprite() const { return rope_; }

private:
    engine::Sprite* rope_ = nullptr;  // children; the figure leaves when it drops
    VKLabel* label_ = nullptr;
    AARoleSprite* role_ = nullptr;
};
