// The floor of the Kungfu game: thirteen tiles in a plus, the hero's in the middle and three
// along each of the four arms, a seventh of the window wide each.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

class KFGridsNode : public engine::Node {
public:
    static KFGridsNode* create() { return engine::create<KFGridsNode>(); }
    bool init();

    /// One floor tile centred on `point`, scaled to the tile width.
    engine::Sprite* createGridSprite(engine::Vec2 point);
};
