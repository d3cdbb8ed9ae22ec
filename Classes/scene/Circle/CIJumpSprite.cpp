/*
 * Drives the jumping hero: a press squashes him, and a jump of power `p` sends him along a curved
 * track whose size follows from the window. When the track ends, jumpend compares him with the
 * newest hoop and either lets the player jump again or moves on to the next level. Each action
 * runs under its own tag, except the recovery, so a new phase can end the one before it.
 */
#include "Classes/scene/Circle/CIJumpSprite.h"

#include <algorithm>
#include <cmath>

#include "Classes/MusicManager.h"
#include "Classes/scene/Circle/CIPowerNode.h"
#include "Classes/scene/Circle/CIRopeCircleNode.h"
#include "Classes/scene/Circle/CircleGameLayer.h"
#include "Classes/scene/SceneBase/GLViewUtil.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

using engine::Vec2;

namespace {

constexpr float kRightMargin = 50;
constexpr float kSquatX = 1.25f, kSquatY = 0.75f;
constexpr float kRecoverTime = 0.15f;
constexpr float kShortestJump = 0.2f;
constexpr float kJumpTimeScale = 0.9f;
constexpr float kHighShare = 0.65f, kHighLess = 325;

}  // namespace

bool CIJumpSprite::init() {
    if (!GLRoleSprite::init(AnimType::FaceRight, kHeight, 1)) {
        return false;
    }
    setUprightFall(true);
    jumpTimes_ = 0;
    setScaleFactorX(1);
    setScaleFactorY(1);
    prePosX_ = kStartX;
    // Anchored at the middle of the feet, so the squat presses him down onto the ground instead of
    // shrinking him around his centre.
    setAnchor({0.5f, 0});
    return true;
}

// Keeps the hero in view by shifting the game base left by whatever he exceeds the limit. With a
// window 1000 wide and a hero 100 wide at scale 1 the limit is 900, so a world x of 930 moves the
// base by -30. Before he has a parent, just the position is set.
void CIJumpSprite::setPosition(Vec2 position) {
    GLRoleSprite::setPosition(position);
    CircleGameLayer* layer = CircleGameLayer::instance;
    if (!layer || !parent()) {
        return;
    }
    const float limit =
        engine::director().visibleSize().width - contentSize().width * scaleX() / 2 - kRightMargin;
    const float excess = getWorldPosition().x - limit;
    if (excess > 0) {
        layer->moveGameBase(-excess);
    }
}

float CIJumpSprite::fullWidth() {
    return 2 * (engine::director().visibleSize().width - kStartX);
}

// A window 1000 high gives 325; the result is positive for heights above 500.
float CIJumpSprite::fullHeight() {
    return kHighShare * engine::director().visibleSize().height - kHighLess;
}

std::vector<Vec2> CIJumpSprite::getParaTrack(float p) {
    return GLViewUtil::getInstance()->getParaTrack(p, fullWidth(), fullHeight(), kTrackPoints);
}

// Grows with the square root of the power: 1 takes 0.9 s and 0.25 takes 0.45 s, while powers below
// about 0.05 get the floor of 0.2 s. `p` must not be negative.
float CIJumpSprite::jumpDuration(float p) {
    return std::max(kShortestJump, kJumpTimeScale * std::sqrt(p));
}

void CIJumpSprite::startPress() {
    const float k = getOriginRoleScale();
    run(engine::scaleTo(kSquatTime, kSquatX * k, kSquatY * k), kSquatTag);
}

// A squat still running is stopped first, or both scalings would fight over the size.
void CIJumpSprite::recover() {
    stopActionByTag(kSquatTag);
    const float k = getOriginRoleScale();
    run(engine::scaleTo(kRecoverTime, k, k));
}

void CIJumpSprite::changeStatus(int) {
    stopActionByTag(kAnimTag);
    setRotation(0);
}

void CIJumpSprite::jump(float p) {
    ++jumpTimes_;
    changeStatus(0);
    recover();
    MusicManager::getInstance()->playEffect(EffectType::GlJump03);
    CircleGameLayer::instance->changeRightCirlceParent(true);
    // A flight still under way is dropped together with its closing call, so jumpend runs for the
    // newest jump alone.
    stopActionByTag(kMoveTag);
    auto* flight = engine::splineBy(jumpDuration(p), getParaTrack(p), 0);
    run(engine::sequence(flight, engine::call([this] { jumpend(); })), kMoveTag);
}

// A landing short of the hoop may jump again at it; one past it scores.
void CIJumpSprite::jumpend() {
    changeStatus(1);
    CircleGameLayer* layer = CircleGameLayer::instance;
    CIRopeCircleNode* hoop = layer->getNewestCircle();
    // Compared in world coordinates, as the two may have different parents. Landing exactly at the
    // hoop's x counts as reaching it, and so does having no hoop.
    if (hoop && getWorldPosition().x < hoop->parent()->convertToWorld(hoop->position()).x) {
        CIPowerNode::instance->setCanTouch(true);
        return;
    }
    // The zero delay moves the level change out of the flight's own callback into a new action.
    run(engine::sequence(engine::delay(0), engine::call([layer] { layer->gotoNextLevel(); })));
}

void CIJumpSprite::drop() {
    // A hero already dead is left alone, so the crash sound and the fall are not started again.
    if (getGlRoleDead()) {
        return;
    }
    MusicManager::getInstance()->playGlobalCrash();
    dropToBottom(CircleGameLayer::groundY(), true, nullptr, true);
}
