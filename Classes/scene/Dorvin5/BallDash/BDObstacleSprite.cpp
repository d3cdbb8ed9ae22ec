/*
 * Gives a hazard ball its picture and circular body, then lets it spin, be knocked away or wait
 * for a height. The path tag is what crash looks up to tell whether the ball may be knocked.
 */
#include "Classes/scene/Dorvin5/BallDash/BDObstacleSprite.h"

#include <cmath>
#include <cstdlib>

#include "Classes/scene/SceneBase/GLBitmask.h"
#include "Classes/scene/SceneBase/VKMoveVarBy.h"
#include "Classes/util/Util.h"
#include "engine/actions/Actions.h"

namespace {

constexpr const char* kPicture = "or_swing_ball.png";
constexpr float kKnockDistance = 200;
constexpr float kKnockTime = 0.5f;
constexpr float kLeastKnock = 0.1f;

}  // namespace

bool BDObstacleSprite::init() {
    if (!GLSPrite::init(Util::getInstance()->getFrame(kPicture))) {
        return false;
    }
    tiePhysicsCircle(kTouchableBitmask, kHazardTag, contentSize().width / 2, false);
    return true;
}

void BDObstacleSprite::runRotation(float speed) {
    if (lrand48() & 1) {
        speed = -speed;
    }
    run(engine::repeatForever(engine::rotateBy(1, speed)), kRotationTag);
}

void BDObstacleSprite::crash(float angle) {
    if (actionByTag(kPathTag)) {
        return;
    }
    // At scale 1 the share is 0.2 and the ball flies 40 units; at 0.5 it is 0.7, or 140 units.
    // From scale 1.1 up, the least share holds the flight at 20.
    const float share = 1 - scaleX() + 0.2f;
    const float k = share > kLeastKnock ? share : kLeastKnock;
    const engine::Vec2 way = engine::Vec2{std::cos(angle), std::sin(angle)} * (kKnockDistance * k);
    run(VKMoveVarBy::create(kKnockTime, way, VarType::Decelerate));
}

void BDObstacleSprite::setActiveFuncAndHappenWorldPosY(const ActiveFunc& func, float worldY) {
    activeFunc = func;
    happenWorldPosY = worldY;
    scheduleUpdate();
}

void BDObstacleSprite::update(float) {
    if (getWorldPosition().y > happenWorldPosY || !activeFunc) {
        return;
    }
    // Moved out and cleared before the call, so that func may set a new trigger on this ball
    // without its being wiped afterwards.
    ActiveFunc func = std::move(activeFunc);
    activeFunc = nullptr;
    unscheduleUpdate();
    func(this);
}
