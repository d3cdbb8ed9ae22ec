/*
 * Lifts the hero with a rise and a fall chained into land(). A tap in the air replaces the running
 * chain with a new one from the current height. jumpTimes_ is above 0 from the first tap until the
 * landing, and the sticks read it to tell whether the hero is in the air.
 */
#include "Classes/scene/JumpingFool/JFJumper.h"

#include <cmath>

#include "Classes/MusicManager.h"
#include "Classes/scene/JumpingFool/JFPowerNode.h"
#include "Classes/scene/JumpingFool/JumpingFoolGameLayer.h"
#include "Classes/scene/SceneBase/VKMoveSpeedUp.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

using namespace engine;

namespace {

constexpr float kGroundShare = 0.35f;
constexpr float kJumpDivisor = 4.5f;
constexpr float kLift = 200;

float canvasHeight() {
    return director().visibleSize().height;
}

}  // namespace

// At canvas height 1000 the y is 350 + 59.5 - 7 = 402.5.
Vec2 JFJumper::standPoint() {
    return {kX, kGroundShare * canvasHeight() + kHeight / 2 - kFeetBelow};
}

// At canvas height 1000 this is (650 - 200) / 4.5 = 100.
float JFJumper::jumpHeight() {
    return ((1 - kGroundShare) * canvasHeight() - kLift) / kJumpDivisor;
}

bool JFJumper::init() {
    if (!GLRoleSprite::init(AnimType::Walk, kHeight, 1)) {
        return false;
    }
    jumpTimes_ = 0;
    passStick_ = false;
    setPosition(standPoint());
    glRunRunAnim();
    setScaleFactorY(kBodyFactorY);
    Size size = contentSize();
    tiePhysicsBox(kHeroBitmask, kHeroTag, {size.width * getScaleFactorX(), size.height * getScaleFactorY()},
                  false);
    return true;
}

void JFJumper::jump(float) {
    if (++jumpTimes_ == 1) {
        passStick_ = false;
    }
    // Further taps are counted but do nothing until land() resets the count.
    if (jumpTimes_ > kMaxJumps) {
        return;
    }
    MusicManager::getInstance()->playEffect(EffectType::Jump01);
    runJumpRotate();
    float e = jumpHeight();
    Vec2 apex = position() + Vec2{0, e};
    Vec2 stand = standPoint();
    float d = std::hypot(apex.x - stand.x, apex.y - stand.y);
    // Lengthens the fall with the root of its distance. From the ground d equals e and the fall
    // takes 0.37 seconds; with an apex twice as high it takes about 0.53.
    float f = std::sqrt(e / d);
    using Type = VKMoveSpeedUp::MoveType;
    auto* rise = VKMoveSpeedUp::create(kRiseTime, apex, Type::SlowDown, nullptr, nullptr,
                                       VKMoveSpeedUp::kNoStartSpeed, VKMoveSpeedUp::AxisBoth);
    auto* fall = VKMoveSpeedUp::create(kRiseTime / f, stand, Type::SpeedUp, nullptr, nullptr,
                                       VKMoveSpeedUp::kNoStartSpeed, VKMoveSpeedUp::AxisBoth);
    // Also drops the earlier call to land(), which would reset the count in mid-air.
    stopActionByTag(kMoveTag);
    run(sequence(rise, fall, call([this] { land(); })), kMoveTag);
}

void JFJumper::land() {
    if (JFPowerNode::instance) {
        JFPowerNode::instance->setCanTouch(true);
    }
    glRunRunAnim();
    jumpTimes_ = 0;
    JumpingFoolGameLayer* layer = JumpingFoolGameLayer::instance;
    // The layer is asked before passStick_ is cleared, so the flag can still be read while it
    // decides.
    if (layer && layer->shouldGenerateNextOne(this)) {
        layer->generateStick();
    }
    passStick_ = false;
}

void JFJumper::drop() {
    // Takes a pending land() away too, so that it cannot run for a dead hero.
    stopAllActions();
    setGlRoleDead(true);
    dropToBottom(kGroundShare * canvasHeight() - kFeetBelow, true, nullptr, true);
}
