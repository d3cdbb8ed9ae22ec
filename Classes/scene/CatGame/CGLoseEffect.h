// The cloud burst of a lost life in the CatGame game: three puffs thrown out in a fan around
// a direction, growing and fading; the effect removes itself after 5 s.
#pragma once

#include "engine/scene/Node.h"

class CGLoseEffect : public engine::Node {
public:
    static CGLoseEffect* create(float angle) { return engine::create<CGLoseEffect>(angle); }
    using engine::Node::init;
    bool init(float angle);
};
