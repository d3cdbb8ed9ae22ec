/*
 * Keeps the time left as a count of steps and mirrors it onto two stacked bars. startCount and
 * restartCount schedule countDown under one key; a step takes one off the count and redraws the
 * bars, and at zero it stops the schedule and runs timeover, which pauses the layer and ends the
 * boxer's round. While it runs, the count decides, not the bar.
 */
#include "Classes/scene/Boxing/BOTimeProgress.h"

#include <algorithm>

#include "Classes/MusicManager.h"
#include "Classes/scene/Boxing/BOBoxerSprite.h"
#include "Classes/scene/Boxing/BoxingGameLayer.h"
#include "Classes/scene/SceneBase/GLViewUtil.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/ProgressTimer.h"

namespace {

constexpr const char* kCountKey = "BOTimeProgress_countDown";
constexpr float kHalf = 50;
constexpr float kFull = 100;
constexpr uint8_t kCopyOpacity = 150;

}  // namespace

bool BOTimeProgress::init() {
    if (!Node::init()) {
        return false;
    }
    addChild(engine::Sprite::create("gl_timeline_bg.png"));
    bar_ = addBar({1, 0});
    copy_ = addBar({0, 1});
    copy_->setOpacity(kCopyOpacity);
    copy_->setVisible(false);
    setPercentage(kHalf);
    return true;
}

engine::ProgressTimer* BOTimeProgress::addBar(engine::Vec2 rate) {
    auto* bar = engine::ProgressTimer::create(engine::Sprite::create("gl_timeline.png"));
    bar->setType(engine::ProgressTimer::Type::Bar);
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate(rate);
    addChild(bar);
    return bar;
}

void BOTimeProgress::startCount() {
    // Nothing in this class clears the flag, so waiting for a first punch again takes a new bar,
    // as BoxingGameLayer::continueGame makes.
    started_ = true;
    if (timeOverPicture_) {
        timeOverPicture_->removeFromParent();
        timeOverPicture_.reset();
    }
    stopCount();
    // The frame interval is single precision, so a bar of 7 s has 419 steps, not 420.
    fullCount_ = int(kFullSeconds / engine::kFrameTime);
    // 419 / 2 is cut to 209, so without a reward the first step shows 208 * 100 / 419, about 49.6.
    remainCount_ = fullCount_ / 2;
    schedule(
        kCountKey, [this](float dt) { countDown(dt); }, engine::kFrameTime);
}

void BOTimeProgress::stopCount() {
    unschedule(kCountKey);
}

void BOTimeProgress::countDown(float) {
    --remainCount_;
    setPercentage(float(remainCount_) * kFull / float(fullCount_));
    if (remainCount_ <= 0) {
        // Stopped first, so that no later step repeats the ending.
        stopCount();
        timeover();
    }
}

void BOTimeProgress::timeover() {
    timeOverPicture_ = GLViewUtil::getInstance()->showTimeOverEffect();
    MusicManager::getInstance()->playEffect(EffectType::LaFast);
    BoxingGameLayer::instance->pauseGame();
    BoxingGameLayer::instance->getBoxerSprite()->timeOver();
}

void BOTimeProgress::rewardValue() {
    // With 419 steps the share is 10.475, so 209 becomes 219 once the fraction is cut. The bars
    // show the gain at the next step.
    remainCount_ = std::min(fullCount_, int(float(remainCount_) + float(fullCount_) * kRewardShare));
}

void BOTimeProgress::refresh() {
    stopCount();
    setPercentage(kHalf);
}

void BOTimeProgress::makeFull() {
    setPercentage(kFull);
}

void BOTimeProgress::restartCount() {
    stopCount();
    // A bar that was never started has no step total; with 0 the count below would be 0 and the
    // first step would end the round.
    if (fullCount_ == 0) {
        fullCount_ = int(kFullSeconds / engine::kFrameTime);
    }
    // Turns the shown share back into steps: 50 percent of 419 is 209.5, cut to 209. A reward that
    // no step has drawn yet is dropped.
    remainCount_ = int(getPercentage() * float(fullCount_) / kFull);
    schedule(
        kCountKey, [this](float dt) { countDown(dt); }, engine::kFrameTime);
}

void BOTimeProgress::recoverEffect() {
    copy_->setVisible(false);
}

void BOTimeProgress::shake() {
    bar_->run(
        engine::repeatForever(engine::sequence(engine::fadeOut(kBlinkTime), engine::fadeIn(kBlinkTime))));
}

float BOTimeProgress::getPercentage() const {
    return bar_->percentage();
}

void BOTimeProgress::setPercentage(float percent) {
    bar_->setPercentage(percent);
    copy_->setPercentage(percent);
}
