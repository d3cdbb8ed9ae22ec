/*
 * Moves the hero between two states, lapping a ring and flying to the other, with at most one of
 * them running under kRingTag. A flight ends by starting the lap on the ring that small_ names,
 * and start adds the frame update that turns the hero. Being powered is a separate timed state
 * that runs alongside either, whereas hitByEnemy ends them all.
 */
#include "Classes/scene/TwoRings/TRRoleDot.h"

#include <cmath>
#include <numbers>

#include "Classes/AnimManager.h"
#include "Classes/DorvinInfoManager.h"
#include "Classes/scene/SceneBase/VKCircleVarBy.h"
#include "Classes/scene/SceneBase/VKMoveVarBy.h"
#include "Classes/scene/TwoRings/TRRingsNode.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

using namespace engine;

namespace {

constexpr GLBitmask kBitmask{1, 16, 0};
constexpr int kPulses = 20;
constexpr float kPulseHalf = 0.2f;
constexpr float kPulseScale = 1.5f;
constexpr float kBlinkAfter = 6;
constexpr int kBlinks = 5;
constexpr uint8_t kBlinkOpacity = 50;

float degrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}

}  // namespace

bool TRRoleDot::init() {
    SpriteFrame* frame = AnimManager::getInstance()->getAnimationFrame(
        AnimType::FaceDown, 1, DorvinInfoManager::getInstance()->getCurHeroId());
    if (!GLSPrite::init(frame)) {
        return false;
    }
    tiePhysicsCircle(kBitmask, kTag, contentSize().height / 2, false);
    setScale(kHeight / contentSize().height);
    setPosition(TRRingsNode::centre());
    // The scale the power pulses grow from and return to.
    builtScale_ = scale();
    return true;
}

void TRRoleDot::start() {
    facing_ = true;
    scheduleUpdate();
}

float TRRoleDot::getCurCircleRadius() const {
    return TRRingsNode::radius(small_, director().visibleSize().width);
}

void TRRoleDot::runCircle(bool small) {
    small_ = small;
    float r = getCurCircleRadius();
    // Stops by tag and not all actions, so a running power effect carries on through laps and
    // flights.
    stopActionByTag(kRingTag);
    run(repeatForever(VKCircleVarBy::create(kLapTime, TRRingsNode::centre(), r, r, 360, VarType::Uniform)),
        kRingTag);
}

void TRRoleDot::flyToAnotherRing() {
    // Flipped at take-off, so from here on getCurCircleRadius gives the radius of the ring aimed
    // at.
    small_ = !small_;
    stopActionByTag(kRingTag);
    Vec2 from = position() - TRRingsNode::centre();
    // The direction from the centre, turned by half a circle. From (390, 0) on the big ring the
    // angle is pi, and the flight ends at (-215, 0) on the small one, measured from the centre.
    shootAngle_ = std::atan2(from.y, from.x) + std::numbers::pi_v<float>;
    flyToAnotherRingWithAngle(shootAngle_);
}

void TRRoleDot::flyToAnotherRingWithAngle(float angle) {
    moving_ = true;
    // Cleared at take-off and again on landing, so each flight counts its hits from one. A powered
    // hero's hits while lapping add up until the next take-off.
    ballsHit_ = 0;
    passCentre_ = false;
    float r = getCurCircleRadius();
    Vec2 target = TRRingsNode::centre() + Vec2{r * std::cos(angle), r * std::sin(angle)};
    Vec2 middle = (position() + target) * 0.5f;
    run(sequence(VKMoveVarTo::create(kHalfFlight, middle, VarType::Uniform),
                 VKMoveVarTo::create(kHalfFlight, target, VarType::Uniform), call([this] {
                     moving_ = false;
                     ballsHit_ = 0;
                     runCircle(small_);
                 })),
        kRingTag);
    scheduleOnce(
        "passCenterForShootDelay", [this](float) { passCentre_ = true; }, kPassCentreDelay);
}

void TRRoleDot::update(float dt) {
    updateForMotion(dt);
    // The turn is frozen in flight, but the motion update above still runs.
    if (moving_ || !facing_) {
        return;
    }
    Vec2 toCentre = TRRingsNode::centre() - position();
    // At the top of a ring the centre lies at -90 degrees, which gives a rotation of 0.
    setRotation(-90 - degrees(std::atan2(toCentre.y, toCentre.x)));
}

void TRRoleDot::hitByEnemy(float angle) {
    // Only the first hit counts. Actions are stopped before showHitOut, so that nothing it starts
    // is cut off and no lap pulls the hero back.
    if (dead_) {
        return;
    }
    unscheduleUpdate();
    stopAllActions();
    dead_ = true;
    showHitOut(angle, 1, false);
}

void TRRoleDot::becomrePowerful() {
    powered_ = true;
    float b = builtScale_;
    // 20 pulses of 0.4 s last 8 s. The blinks wait 6 s and take 5 x 0.4 = 2 s, so they mark the
    // last two seconds and both end together, when powered_ falls.
    FiniteTimeAction* pulses =
        repeat(sequence(scaleTo(kPulseHalf, kPulseScale * b), scaleTo(kPulseHalf, b)), kPulses);
    FiniteTimeAction* blinks =
        sequence(delay(kBlinkAfter),
                 repeat(sequence(fadeTo(kPulseHalf, kBlinkOpacity), fadeTo(kPulseHalf, 255)), kBlinks));
    run(sequence(spawn(pulses, blinks), call([this] { powered_ = false; })));
}
