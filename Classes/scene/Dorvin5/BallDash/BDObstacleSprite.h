// A deadly spiked ball of the BallDash game. It may spin, be knocked away by the hero, and
// carry a trigger that fires once when the rising world has brought it down to a height.
#pragma once

#include <functional>

#include "Classes/scene/SceneBase/GLSPrite.h"

class BDObstacleSprite : public GLSPrite {
public:
    using ActiveFunc = std::function<void(BDObstacleSprite*)>;
    /// Action tags: the spin, and the path of a ball that swings, circles or weaves.
    static constexpr int kRotationTag = 1;
    static constexpr int kPathTag = 0;

    static BDObstacleSprite* create() { return engine::create<BDObstacleSprite>(); }
    using GLSPrite::init;
    bool init();

    /// Turns by `speed` degrees a second for ever, in a random direction.
    void runRotation(float speed);
    /// Flies a little way along `angle` (radians), smaller balls further; a ball on a path stays.
    void crash(float angle);
    void setActiveFuncAndHappenWorldPosY(const ActiveFunc& func, float worldY);
    /// Fires the trigger once the ball's world height is at or below its mark.
    void update(float dt) override;

    bool hasActiveFunc() const { return bool(activeFunc); }
    float getHappenWorldPosY() const { return happenWorldPosY; }

private:
    ActiveFunc activeFunc;
    float happenWorldPosY = 0;
};
