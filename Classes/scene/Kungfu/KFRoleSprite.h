// The figures of the Kungfu game: the common base of the hero and the enemies, standing on
// their position, with the poses by direction and the curved flight of a knocked-out figure.
#pragma once

#include <functional>

#include "Classes/scene/SceneBase/GLRoleSprite.h"

class KFRoleSprite : public GLRoleSprite {
public:
    /// Status in play; 0 means knocked out or dead.
    static constexpr GLStatus kInPlay = 1;

    using GLRoleSprite::init;
    /// Stands the figure on its position and puts it in play.
    bool init();

    /// The hero's still pose for a direction: right-facing (mirrored for left), back, front.
    void showStatusWithDirection(GLDirection direction);
    static float getMoveAngleWithDirection(GLDirection direction);
    /// Out of play, every action and callback stopped: a spinning curve to `target`, then `done`.
    void flyBezierToTarget(engine::Vec2 target, std::function<void()> done);
};

/// The hero in the middle of the floor.
class KFPlayerSprite : public KFRoleSprite {
public:
    static KFPlayerSprite* create() { return engine::create<KFPlayerSprite>(); }
    bool init();

    /// A quick lunge in the direction of the swipe and back.
    void shootEnegy(GLDirection direction);
    /// The bump, the dead face, and the end of the round a second later.
    void dead();
};
