// A hero of the second Ladder staircase: the first one's hero, as tall as the window's
// share of 133 units.
#pragma once

#include "Classes/scene/Ladder/LARoleSprite.h"
#include "Classes/scene/Ladder02/LA2LogicUtil.h"

class LA2RoleSprite : public LARoleSprite {
public:
    static LA2RoleSprite* create() { return engine::create<LA2RoleSprite>(); }
    bool init() { return LARoleSprite::init(LA2LogicUtil::widthScale() * LA2LogicUtil::kHeroHeight); }
};
