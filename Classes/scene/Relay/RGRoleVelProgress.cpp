/*
 * Runs the charge as the percentage of a timer that an action drives, so other code reads its
 * strength from the timer. startProgress() starts the action and two ticking schedules, one for
 * the sound and one for the preview. Both end at full charge or in stopProgress(), whichever comes
 * first.
 */
#include "Classes/scene/Relay/RGRoleVelProgress.h"

#include <cmath>

#include "Classes/MusicManager.h"
#include "Classes/scene/Relay/RGRoleSprite.h"
#include "Classes/scene/SceneBase/GLParTrackNode.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ProgressTimer.h"

namespace {

constexpr float kDotsPerRootCharge = 40;
constexpr float kShownFraction = 0.5f;  // the first half of the arc

}  // namespace

bool RGRoleVelProgress::init(RGRoleSprite* role) {
    role_ = role;
    auto* trough = engine::Sprite::create("re_cao.png");
    addChild(trough);
    timer_ = engine::ProgressTimer::create(engine::Sprite::create("re_cao_loading.png"));
    timer_->setType(engine::ProgressTimer::Type::Bar);
    timer_->setMidpoint({0, 0});
    timer_->setBarChangeRate({1, 0});
    timer_->setPercentage(0);
    addChild(timer_);
    setVisible(false);
    return true;
}

void RGRoleVelProgress::onExit() {
    unschedule("updateSound");
    GLNode::onExit();
}

void RGRoleVelProgress::startProgress() {
    updateSound(0);
    schedule(
        "updateSound", [this](float dt) { updateSound(dt); }, kTick);
    setVisible(false);
    timer_->stopAllActions();
    // At the end of the action the charge rests at 100 and the last preview stays up until the
    // finger lifts. A longer hold adds nothing.
    timer_->run(
        engine::sequence(engine::progressFromTo(kChargeTime, kFirstPercent, 100), engine::call([this] {
                             unschedule("updateParTrack");
                             unschedule("updateSound");
                         })));
    role_->getParTrack()->removeParTrack();
    schedule(
        "updateParTrack", [this](float dt) { updateParTrack(dt); }, kTick);
}

// The percentage is left as it stands, because runJump() reads it right after this; landed()
// clears it.
void RGRoleVelProgress::stopProgress() {
    unschedule("updateParTrack");
    unschedule("updateSound");
    setVisible(false);
    timer_->stopAllActions();
    role_->getParTrack()->removeParTrack();
}

float RGRoleVelProgress::getPercentage() const {
    return timer_->percentage() / 100;
}

void RGRoleVelProgress::setPercentage(float percent) {
    timer_->setPercentage(percent);
}

void RGRoleVelProgress::updateParTrack(float) {
    const float p = getPercentage();
    float height = 0, duration = 0, distance = 0;
    RGRoleSprite::getJumpData(p, height, duration, distance);
    // Dots grow with the root of the charge, as the distance does, so their count keeps step with
    // the length: 20 dots for 700 units at a charge of 0.25, 40 for 1400 at full.
    role_->getParTrack()->setParTrack(distance, height, int(std::sqrt(p) * kDotsPerRootCharge),
                                      kShownFraction, 255);
}

void RGRoleVelProgress::updateSound(float) {
    MusicManager::getInstance()->playEffect(EffectType::Power);
}
