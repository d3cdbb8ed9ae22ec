// A bomb of the Battle game, shot in a straight line across one window height, then gone.
#pragma once

#include "Classes/scene/SceneBase/GLSPrite.h"

class BABulletSprite : public GLSPrite {
public:
    /// Node tags of the hero's bombs and of the enemies' bombs.
    static constexpr int kLeadTag = 2;
    static constexpr int kEnemyTag = 4;

    /// A bomb of the hero (`lead`) or of an enemy, with its body and tag.
    static BABulletSprite* create(bool lead) { return engine::create<BABulletSprite>(lead); }
    using GLSPrite::init;
    bool init(bool lead);

    /// From `from`, turned to `angle` (radians), one window height at `speed` units a second.
    void shoot(engine::Vec2 from, float angle, float speed);
    void blast();
};
