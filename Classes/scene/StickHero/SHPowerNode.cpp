/*
 * Turns the time a finger is held into a stick length. A touch restarts a bar whose percentage
 * runs from 0 to 100; the release freezes it, converts the percentage to screen units through
 * maxLength() and passes the result to the running game layer. That layer closes the input through
 * setCanTouch() while a stick falls and the hero walks, and reopens it afterwards.
 */
#include "Classes/scene/StickHero/SHPowerNode.h"

#include "Classes/MusicManager.h"
#include "Classes/scene/StickHero/StickHeroGameLayer.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

using namespace engine;

SHPowerNode* SHPowerNode::instance = nullptr;

namespace {

constexpr float kFull = 100;

}  // namespace

float SHPowerNode::maxLength() {
    // In a window 1080 wide this is 2 * (1080 - 260) = 1640.
    return 2 * (director().visibleSize().width - StickHeroGameLayer::kEdgeX);
}

ProgressTimer* SHPowerNode::createStick() {
    ProgressTimer* stick = ProgressTimer::create(Sprite::create("sh_stage.png"));
    stick->setType(ProgressTimer::Type::Bar);
    stick->setMidpoint({0, 0});
    stick->setBarChangeRate({0, 1});
    stick->setAnchor({0.5f, 0});
    Size picture = stick->contentSize();
    // The scale makes a full bar exactly maxLength() tall, so length and percentage convert by a
    // plain ratio, here and in walkToNextStick(). A picture without size would divide by zero.
    if (picture.width > 0 && picture.height > 0) {
        stick->setScale(kWidth / picture.width, maxLength() / picture.height);
    }
    stick->setPercentage(0);
    return stick;
}

bool SHPowerNode::init() {
    instance = this;
    canTouch_ = true;
    bar_ = createStick();
    bar_->setPosition(kFoot);
    addChild(bar_);
    return true;
}

void SHPowerNode::onEnter() {
    Node::onEnter();
    // A listener still held must not be joined by a second one, which would handle each touch
    // twice.
    if (listener_) {
        return;
    }
    listener_ = director().events().addTouchListener(this, false);
    listener_->onBegan = [this](Touch& touch) { return onTouchBegan(touch); };
    listener_->onMoved = [this](Touch& touch) { onTouchMoved(touch); };
    listener_->onEnded = [this](Touch& touch) { onTouchEnded(touch); };
    listener_->onCancelled = [this](Touch& touch) { onTouchEnded(touch); };
}

void SHPowerNode::onExit() {
    if (listener_) {
        director().events().remove(listener_);
        listener_.reset();
    }
    Node::onExit();
}

bool SHPowerNode::onTouchBegan(Touch&) {
    if (!canTouch_) {
        return false;
    }
    bar_->setVisible(true);
    bar_->setPercentage(0);
    bar_->stopAllActions();
    bar_->run(progressFromTo(kGrowTime, 0, kFull));
    unschedule(&SHPowerNode::updateSound);
    schedule(&SHPowerNode::updateSound, kSoundInterval);
    return true;
}

void SHPowerNode::onTouchMoved(Touch&) {}

void SHPowerNode::onTouchEnded(Touch&) {
    unschedule(&SHPowerNode::updateSound);
    // Growth has to stop before the percentage is read, since that percentage is the length.
    bar_->stopAllActions();
    bar_->setVisible(false);
    // With a longest stick of 1640, the least length of 10 is about 0.61 percent, so even the
    // shortest tap gives a stick.
    float least = kMinLength / maxLength() * kFull;
    if (bar_->percentage() <= least) {
        bar_->setPercentage(least);
    }
    float length = maxLength() * bar_->percentage() / kFull;
    if (StickHeroGameLayer::instance) {
        StickHeroGameLayer::instance->walkToNextStick(length);
    }
}

void SHPowerNode::updateSound(float) {
    MusicManager::getInstance()->playEffect(EffectType::Power);
}
