/*
 * Flies the hero by chained moves, all under one action tag. A tap turns the direction, works out
 * a brake from the move still running, and queues brake, accelerating flight and an end call in
 * one sequence. mainMove_ is the link between taps: it names the flight to brake and is empty when
 * there is none. Death stops the world through the layer, and relive puts the state back to that
 * before the first tap.
 */
#include "Classes/scene/Flappy/FLRoleSprite.h"

#include <cmath>
#include <vector>

#include "Classes/MusicManager.h"
#include "Classes/scene/Flappy/FLScrollBase.h"
#include "Classes/scene/Flappy/FlappyGameLayerBase.h"
#include "Classes/scene/SceneBase/GLBitmask.h"
#include "Classes/scene/SceneBase/GLRoleFollowSquare.h"
#include "Classes/util/VKMathUtil.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

using engine::Vec2;

namespace {

constexpr float kTrailInterval = 0.15f;
constexpr int kTrailCount = 5;
constexpr float kHitScale = 1.35f;
constexpr float kDeadTime = 0.75f;
constexpr float kDeadDrift = 300;
constexpr float kGameOverDelay = 0.1f;

float windowHeight() {
    return engine::director().visibleSize().height;
}

}  // namespace

bool FLRoleSprite::init() {
    if (!GLRoleFlySprite::init(kHeight, AnimType::Flappy)) {
        return false;
    }
    setGlobalZ(kGlobalZ);
    getSwinFlySprite()->setGlobalZ(kGlobalZ);
    tiePhysicsBody(kHeroBitmask, kHeroTag);
    addFollowSquare(kTrailInterval, kTrailCount);
    getFollowSquare()->setSquareCallback([this](engine::Sprite* square) { moveTrailIntoWorld(square); });
    setPosition(startPosition());
    direction_ = None;
    mainMove_.reset();
    braking_ = dead_ = false;
    return true;
}

Vec2 FLRoleSprite::startPosition() const {
    return {kX, windowHeight() / 2 + kRise};
}

void FLRoleSprite::moveTrailIntoWorld(engine::Sprite* square) {
    FlappyGameLayerBase* layer = FlappyGameLayerBase::instance;
    engine::Node* batch = square->parent();
    if (!layer || !layer->getScrollBase() || !batch || batch->parent() == layer->getScrollBase()) {
        return;
    }
    // The move drops the first square's fade, so that square goes.
    engine::Ref<engine::Node> keep(batch);
    // The reference above keeps the batch alive while it has no parent. Later squares find the
    // batch already in the world and return early.
    batch->removeFromParent();
    square->removeFromParent();
    layer->getScrollBase()->addChild(batch);
}

float FLRoleSprite::getActionDurationWithHeight(float height) const {
    return VKMathUtil::getInstance()->getFallDuration(windowHeight(), kCrossTime, height);
}

void FLRoleSprite::changeFlyDirection() {
    if (braking_) {
        return;
    }
    if (direction_ == None) {
        getFollowSquare()->startGenerateSquare();
    }
    // The first tap finds None and so flies down; from then on the direction alternates.
    bool up = direction_ == Down;
    direction_ = up ? Up : Down;
    MusicManager::getInstance()->playEffect(up ? EffectType::Fly02 : EffectType::Fly01);
    float distance = up ? windowHeight() - positionY() : -positionY();
    std::vector<engine::FiniteTimeAction*> steps;
    float brake = addBrake(up, steps);
    // The brake still drifts the old way, so the flight must make up for it. At y 300 in a window
    // 1280 high, an upward distance of 980 with a brake of -40 leaves 1020, which ends exactly at
    // 1280.
    float remaining = distance - brake;
    VKMoveVarBy* move = VKMoveVarBy::create(getActionDurationWithHeight(std::fabs(remaining)), {0, remaining},
                                            VarType::Accelerate);
    steps.push_back(move);
    steps.push_back(engine::call([this] { jumpEnd(); }));
    // addBrake has to read the old move before this point. Cutting the old sequence cannot leave
    // braking_ set, since taps during a brake have already returned.
    stopActionByTag(kMoveTag);
    mainMove_ = move;
    run(engine::sequence(steps), kMoveTag);
}

float FLRoleSprite::addBrake(bool up, std::vector<engine::FiniteTimeAction*>& steps) {
    if (!mainMove_) {
        return 0;
    }
    braking_ = true;
    float time = mainMove_->getCurDuration() / 4;
    // Slowing evenly from speed v to rest in time t covers v / 2 * t: 800 over 0.1 s gives 40.
    // Turning up means the old flight went down, hence the changed sign below.
    float distance = mainMove_->getCurVelocity() / 2 * time;
    if (up) {
        distance = -distance;
    }
    steps.push_back(VKMoveVarBy::create(time, {0, distance}, VarType::Decelerate));
    steps.push_back(engine::call([this] { braking_ = false; }));
    return distance;
}

void FLRoleSprite::runDeadAction(bool) {
    FlappyGameLayerBase* layer = FlappyGameLayerBase::instance;
    layer->pauseGame();
    dead_ = true;
    setGlRoleDead(true);
    getFollowSquare()->stopGenerateSquare();
    getSwinFlySprite()->setVisible(false);
    showDeadAction(true, true, kHitScale);
    // The hero's y is at most the window's height, so the target lies at or below the bottom edge:
    // from (200, 500) in a window 1280 high it is (-100, -780).
    Vec2 target = position() - Vec2{kDeadDrift, windowHeight()};
    glRunDeadAction(
        kDeadTime, target, 0, 0, RoleDeadType::Default, [layer] { layer->gameOver(kGameOverDelay); }, 0);
}

void FLRoleSprite::relive() {
    // With None and no main move, the next tap starts the trail again and flies down without a
    // brake. The world stays still until the layer restarts it.
    direction_ = None;
    mainMove_.reset();
    dead_ = braking_ = false;
    setPosition(startPosition());
    getSwinFlySprite()->setVisible(true);
    glShowSpriteFrame(AnimType::Flappy, 1);
    setGlRoleDead(false);
    enterToScene();
}

engine::Size FLRoleSprite::getActionSize(float height) const {
    // A flight across the whole window lasts 0.85 s, in which the world scrolls 510.
    return {getActionDurationWithHeight(height) * FLScrollBase::kSpeed, height};
}
