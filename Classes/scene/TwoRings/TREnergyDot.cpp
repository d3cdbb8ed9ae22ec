/*
 * Builds a plain or power dot with its contact circle and handles its being taken. A plain dot
 * curves to the score node and adds its points on landing, while a power dot simply goes and
 * leaves the effect to the caller.
 */
#include "Classes/scene/TwoRings/TREnergyDot.h"

#include <cstdlib>

#include "Classes/scene/SceneBase/GLViewUtil.h"
#include "Classes/scene/SceneBase/GameLayerBase.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/scene/TwoRings/TRDataController.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr GLBitmask kBitmask{16, 1, 0};
constexpr float kBreathScale = 1.2f;
constexpr float kBreathTime = 0.2f;

}  // namespace

bool TREnergyDot::init(bool power) {
    if (!GLSPrite::init(power ? "fu_dot.png" : "gl_dot.png")) {
        return false;
    }
    power_ = power;
    tiePhysicsCircle(kBitmask, power ? kPowerTag : kTag, contentSize().width / 2, false);
    setScale(kWidth / contentSize().width);
    if (power) {
        GLViewUtil::getInstance()->runScaleBreathAction(this, kBreathScale, kBreathTime);
    }
    return true;
}

void TREnergyDot::activate() {
    // Set before anything else: the layer ignores a marked dot, so it cannot be taken twice, and
    // TREnergyNode no longer counts it as left in the set.
    flyingAway_ = true;
    if (power_) {
        removeFromParent();
        return;
    }
    stopAllActions();
    ScoreNode* score = GameLayerBase::instance ? GameLayerBase::instance->getScoreNode() : nullptr;
    if (!score) {
        removeFromParent();
        return;
    }
    Vec2 target = parent()->convertToLocal(score->worldPosition());
    Vec2 across = (target - position()).normalized();
    float side = lrand48() % 2 == 1 ? 1.f : -1.f;
    // The midpoint moved sideways by kCurveOffset. From (0, 0) to (0, 400) with side 1, the bend
    // is (-200, 200).
    Vec2 bend = (position() + target) * 0.5f + Vec2{-across.y, across.x} * (side * kCurveOffset);
    // Read now and not on landing, because taking the last dot can start the next turn while this
    // one is still in the air.
    int turn = TRDataController::getInstance()->getCurTurn();
    run(sequence(bezierTo(kFlyTime, position(), bend, target),
                 call([score, turn] { score->addScore(turn, false); }), removeSelf()));
}
