/*
 * Turns the length of a press into a jump. A touch starts an eased run of the gauge from 0 to 100
 * and a repeating preview callback; both the preview and the release read the charge back from
 * that gauge, so the arc shown and the jump taken agree. A release freezes the gauge, closes input
 * and hands the charge to the hero. Input stays closed until other code, such as CircleGameLayer
 * after its slide or a revive, calls setCanTouch(true).
 */
#include "Classes/scene/Circle/CIPowerNode.h"

#include "Classes/GatherSoundPlayer.h"
#include "Classes/scene/Circle/CIJumpSprite.h"
#include "Classes/scene/Circle/CircleGameLayer.h"
#include "Classes/scene/SceneBase/GLParTrackNode.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/scene/ProgressTimer.h"

using engine::Vec2;

CIPowerNode* CIPowerNode::instance = nullptr;

namespace {

constexpr float kFull = 100;
constexpr float kGaugeHeight = 180;
constexpr float kEaseRate = 2;
constexpr float kPreviewInterval = 0.02f;
constexpr float kSoundInterval = 0.05f;
constexpr int kPreviewDots = 18;
constexpr float kPreviewShare = 0.5f;
constexpr float kPreviewOpacity = 255;
constexpr float kDotSmallest = 0.1f, kDotGrowth = 0.6f;

// Looked up anew at each use, because CircleGameLayer replaces its hero on a revive; null while no
// layer exists.
CIJumpSprite* hero() {
    CircleGameLayer* layer = CircleGameLayer::instance;
    return layer ? layer->getJumpSprite() : nullptr;
}

}  // namespace

CIPowerNode::~CIPowerNode() {
    // A newer node may already have taken over the pointer, so only the current holder clears it.
    if (instance == this) {
        instance = nullptr;
    }
}

bool CIPowerNode::init() {
    instance = this;
    canTouch_ = true;
    pressTimes_ = 0;
    gauge_ = engine::ProgressTimer::create(engine::Sprite::create("gl_dot.png"));
    gauge_->setType(engine::ProgressTimer::Type::Radial);
    // Scaled from the picture's own height, so the gauge is 180 high whatever the picture's size.
    gauge_->setScale(kGaugeHeight / gauge_->contentSize().height);
    gauge_->setVisible(false);
    addChild(gauge_);
    preview_ = GLParTrackNode::create();
    addChild(preview_);
    dots_ = engine::Node::create();
    addChild(dots_);
    return true;
}

void CIPowerNode::onEnter() {
    Node::onEnter();
    if (listener_) {
        return;
    }
    listener_ = engine::director().events().addTouchListener(this, true);
    listener_->onBegan = [this](engine::Touch& touch) { return onTouchBegan(touch); };
    listener_->onMoved = [this](engine::Touch& touch) { onTouchMoved(touch); };
    listener_->onEnded = [this](engine::Touch& touch) { onTouchEnded(touch); };
    listener_->onCancelled = [this](engine::Touch& touch) { onTouchEnded(touch); };
}

void CIPowerNode::onExit() {
    // The callbacks hold a bare `this`, so they go when the node leaves the scene; resetting the
    // listener lets onEnter register again.
    engine::director().events().removeAll(this);
    listener_.reset();
    Node::onExit();
}

// A dead hero takes no touch: it may have landed in the same frame in which it died.
bool CIPowerNode::onTouchBegan(engine::Touch& touch) {
    CIJumpSprite* jumper = hero();
    if (!canTouch_ || !jumper || jumper->getGlRoleDead()) {
        return false;
    }
    ++pressTimes_;
    released_ = false;
    touchPoint_ = touch.location;
    startDrawPar();
    // An action left from an earlier press would go on writing the percentage after the reset to
    // 0.
    gauge_->stopAllActions();
    gauge_->setPosition(jumper->getWorldPosition());
    gauge_->setPercentage(0);
    // At full charge the callbacks stop but the gauge stays at 100 and the last arc stays up until
    // the release, so holding longer changes nothing.
    auto full = [this] {
        unschedule(&CIPowerNode::drawParUpdate);
        unschedule(&CIPowerNode::updateSound);
    };
    gauge_->run(engine::sequence(engine::easeOut(engine::progressFromTo(kChargeTime, 0, kFull), kEaseRate),
                                 engine::call(full)));
    schedule(&CIPowerNode::updateSound, kSoundInterval);
    GatherSoundPlayer::play();
    jumper->startPress();
    return true;
}

void CIPowerNode::onTouchMoved(engine::Touch&) {}

void CIPowerNode::onTouchEnded(engine::Touch&) {
    released_ = true;
    stopDrawPar();
    // Stopping the action freezes the percentage that charge() reads below.
    gauge_->stopAllActions();
    gauge_->setVisible(false);
    unschedule(&CIPowerNode::updateSound);
    GatherSoundPlayer::stop();
    canTouch_ = false;
    const float p = charge();
    // A mere tap still jumps: a charge of 0.02 becomes 0.1, while 0.6 is passed on unchanged.
    const float fact = p <= kLeastCharge ? kLeastCharge : p;
    engine::logDebug(":percent:{:f} factPercent:{:f}", p, fact);
    if (CIJumpSprite* jumper = hero()) {
        jumper->jump(fact);
    }
}

float CIPowerNode::charge() const {
    return gauge_->percentage() / kFull;
}

void CIPowerNode::startDrawPar() {
    schedule(&CIPowerNode::drawParUpdate, kPreviewInterval);
}

void CIPowerNode::stopDrawPar() {
    unschedule(&CIPowerNode::drawParUpdate);
    preview_->removeParTrack();
}

// The first half of the arc that a release now would take, for the first presses only.
void CIPowerNode::drawParUpdate(float) {
    CIJumpSprite* jumper = hero();
    if (!jumper) {
        return;
    }
    preview_->setPosition(jumper->getWorldPosition());
    // pressTimes_ is reset only in init, so presses 1 to 3 show the arc and the fourth does not.
    if (pressTimes_ > kPreviewPresses) {
        return;
    }
    const float q = charge();
    // Both measures grow in proportion to the charge: at 0.5 the arc is half as wide and half as
    // high as a full one.
    preview_->setParTrack(CIJumpSprite::fullWidth() * q, CIJumpSprite::fullHeight() * q, kPreviewDots,
                          kPreviewShare, kPreviewOpacity);
}

void CIPowerNode::updateSound(float) {}

void CIPowerNode::drawPar(const std::vector<Vec2>& points) {
    dots_->removeAllChildren();
    CIJumpSprite* jumper = hero();
    if (!jumper) {
        return;
    }
    const float count = float(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        auto* dot = engine::Sprite::create("gl_dot.png");
        dot->setPosition(jumper->getWorldPosition() + points[i]);
        // With 30 points the first dot gets 0.1 + 0.6 = 0.7 and the last 0.1 + 0.6 / 30 = 0.12.
        dot->setScale(kDotSmallest + kDotGrowth * (count - float(i)) / count);
        dots_->addChild(dot);
    }
}
