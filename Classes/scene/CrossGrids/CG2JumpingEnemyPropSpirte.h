// A monster that hops from cell to cell along its CrossGrids row, one cell every half
// second in the row's direction of travel; a hero landing on its cell crashes.
#pragma once

#include "Classes/scene/CrossGrids/CG2PropSprite.h"

class CG2JumpingEnemyPropSpirte : public CG2PropSprite {
public:
    static CG2JumpingEnemyPropSpirte* create() { return engine::create<CG2JumpingEnemyPropSpirte>(); }
    using CG2PropSprite::init;
    bool init();

    /// Moves into the next cell ahead (left when `left`), keeping its place on screen, and
    /// hops to its middle.
    void startJump(bool left);

private:
    bool left_ = false;
    // Fetched with the monster; it shows the hopping figure's faces instead.
    engine::Ref<engine::SpriteFrame> up_, down_, right_;
};
