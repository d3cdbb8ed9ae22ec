/*
 * Drives the runner through run, charge, jump, landing and death. The run, the jump and the dash
 * all work under kMoveTag, so starting one means stopping the one before. runJump() turns the
 * charge held by the gauge into a jump, and landed() clears the charge and resumes the run. Death
 * cancels the actions and leaves dead_ set until relive(). The layer calls update() by hand on
 * live frames, and the runner reaches the bricks and the pause through the layer's static
 * instance.
 */
#include "Classes/scene/Relay/RGRoleSprite.h"

#include <cmath>

#include "Classes/MusicManager.h"
#include "Classes/scene/Relay/RGBricksGroup.h"
#include "Classes/scene/Relay/RGRoleVelProgress.h"
#include "Classes/scene/Relay/RGUnits.h"
#include "Classes/scene/Relay/RelayGameLayerBase.h"
#include "Classes/scene/SceneBase/GLBitmask.h"
#include "Classes/scene/SceneBase/GLParTrackNode.h"
#include "Classes/scene/SceneBase/GLRoleFollowSquare.h"
#include "Classes/util/VKMathUtil.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"

using engine::Vec2;

namespace {

constexpr float kBodyWidth = 0.6f, kBodyHeight = 0.75f;
constexpr float kChargeLift = 70;  // the gauge above the head
// A full charge jumps 1400 forward and the sky less 200 up, in 1.3 s on a 1920 window.
constexpr float kFullDistance = 1400, kLeastHeight = 50, kFullDuration = 1.3f;

/// Moves the anchor without moving the figure on the screen.
void moveAnchor(engine::Node* node, Vec2 anchor) {
    // The shift is the anchor change times the drawn size. From anchor y 0 to 0.5 on a node 120
    // high at scale 1, the position rises by 60 and the picture stays put.
    const engine::Size size = node->contentSize();
    const Vec2 shift{(anchor.x - node->anchor().x) * size.width * node->scaleX(),
                     (anchor.y - node->anchor().y) * size.height * node->scaleY()};
    node->setAnchor(anchor);
    node->setPosition(node->position() + shift);
}

}  // namespace

bool RGRoleSprite::init(engine::Node* world) {
    if (!GLRoleSprite::init(AnimType::Walk, kHeight, 5)) {
        return false;
    }
    setScaleFactorY(kBodyHeight);
    setLocalZ(kRunZ);
    setPosition(kScreenX, relay::groundTop() + contentSize().height * scaleY() / 2);
    progress_ = RGRoleVelProgress::create(this);
    progress_->setPosition(contentSize().width / 2, contentSize().height + kChargeLift);
    addChild(progress_);
    parTrack_ = GLParTrackNode::create();
    // The preview hangs on the world, not on the runner, so it does not turn or scale with it;
    // update() has to carry it along.
    world->addChild(parTrack_, kTrackZ);
    moving_ = backward_ = jumping_ = dead_ = passing_ = false;
    passedCount_ = 0;
    keeper_ = [this](float value) { keepValue(value); };
    return true;
}

void RGRoleSprite::start() {
    glRunRunAnim();
    const engine::Size size = contentSize();
    tiePhysicsBox(kHeroBitmask, kHeroTag, {size.width * kBodyWidth, size.height * kBodyHeight}, false);
    runNormal();
}

void RGRoleSprite::runNormal() {
    stopActionByTag(kMoveTag);
    run(engine::repeatForever(engine::moveBy(1, {kRunSpeed, 0})), kMoveTag);
}

void RGRoleSprite::stopMoveAction() {
    stopActionByTag(kMoveTag);
}

void RGRoleSprite::getJumpData(float p, float& height, float& duration, float& distance) {
    const float u = relay::unit();
    // On a window 1920 high the unit is 40. A charge of 0.25 then gives a height of 1010 * 0.25 +
    // 50 = 302.5 and a distance of 1400 * 0.5 = 700; a full one gives 1060 and 1400. The root
    // makes short charges reach far for their height.
    height = (19 * u + 250) * p + kLeastHeight;
    duration = VKMathUtil::getInstance()->getFallDuration(19 * u + 300, kFullDuration, height);
    distance = kFullDistance * std::sqrt(p);
}

void RGRoleSprite::runJump() {
    if (dead_) {
        return;
    }
    MusicManager::getInstance()->playEffect(EffectType::GlJump03);
    stopActionByTag(kMoveTag);
    runJumpRotate();
    if (getFollowSquare()) {
        getFollowSquare()->startGenerateSquare();
    }
    jumping_ = true;
    float height = 0, duration = 0, distance = 0;
    // The charge must be read here, before landed() sets it back to 0.
    getJumpData(progress_->getPercentage(), height, duration, distance);
    // The landing is the tail of the jump's own sequence. Stopping kMoveTag in the air would drop
    // it too, and jumping_ would stay set, so canMove() would refuse further touches.
    run(engine::sequence(engine::jumpBy(duration, {distance, 0}, height, 1),
                         engine::call([this] { landed(); })),
        kMoveTag);
}

// The landing also asks for the next obstacle, in case one was passed in the air.
void RGRoleSprite::landed() {
    jumping_ = passing_ = false;
    setLocalZ(kRunZ);
    progress_->setPercentage(0);
    if (getFollowSquare()) {
        getFollowSquare()->stopGenerateSquare();
    }
    glRunRunAnim();
    runNormal();
    RelayGameLayerBase::instance->getBricksGroup()->checkAddNewBricks();
}

void RGRoleSprite::startPass() {
    setLocalZ(kPassZ);
    passing_ = true;
}

void RGRoleSprite::runDeadAction(DeadType, bool) {
    MusicManager::getInstance()->playGlobalCrash();
    RelayGameLayerBase::instance->pauseGame();
    // This also cancels a jump in flight together with its landing call, so it has to come before
    // the drop starts.
    stopAllActions();
    progress_->stopProgress();
    if (getFollowSquare()) {
        getFollowSquare()->stopGenerateSquare();
    }
    // From here runJump() does nothing, so a finger lifted after the crash starts no jump.
    dead_ = true;
    dropToBottom(relay::groundTop(), true, nullptr, true);
}

void RGRoleSprite::update(float) {
    if (backward_ && getWorldPosition().x - getFactSize(false).width / 2 < 0) {
        setPositionX(getFactSize(false).width / 2);
        stopRun(true);
    }
    parTrack_->setPosition(positionX(), positionY() + contentSize().height * scaleY() / 2);
}

void RGRoleSprite::runSpeedUp(bool backward) {
    moving_ = true;
    backward_ = backward;
    // Nothing is stopped here. Callers stop the current move first, as runBackward() and
    // runForward() do, or the two speeds would add up.
    run(engine::repeatForever(engine::moveBy(1, {backward ? -kDashSpeed : kDashSpeed, 0})), kMoveTag);
    setFlippedX(backward);
}

void RGRoleSprite::runBackward() {
    stopMoveAction();
    runSpeedUp(true);
}

void RGRoleSprite::runForward() {
    stopMoveAction();
    runSpeedUp(false);
}

void RGRoleSprite::stopRun(bool backward) {
    // Only the direction now in force is stopped: letting go of back after forward has taken over
    // does not halt the forward run.
    if (backward == backward_) {
        stopActionByTag(kMoveTag);
        stopActionByTag(kAnimTag);
        setFlippedX(false);
    }
    moving_ = false;
}

void RGRoleSprite::relive() {
    jumping_ = dead_ = false;
    // The height set below is half the figure above the ground, which puts the feet on it only
    // with the anchor in the middle.
    moveAnchor(this, {0.5f, 0.5f});
    glShowSpriteFrame(AnimType::Walk, 1);
    setPosition(positionX(), relay::groundTop() + contentSize().height * scaleY() / 2);
    glRunRunAnim();
    setScale(getOriginRoleScale());
    RGBricksGroup* group = RelayGameLayerBase::instance->getBricksGroup();
    group->addNewBricks(group->getLastBricksType());
}

void RGRoleSprite::recoverRotation(float t) {
    engine::check(false, "recoverRotation");
    run(engine::sequence(engine::rotateTo(t, 0), engine::call([this] { moving_ = false; })), kMoveTag);
}
