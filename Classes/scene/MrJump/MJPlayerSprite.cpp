/*
 * Drives the runner with tagged actions: an endless move along x, and one vertical action at a
 * time under kJumpTag, be it a rise, a fall or the wait on a stage floor. A rise ends in
 * doDroping, whose fall ends in jumpingEnd, and that resets the jump count and the unlimited-jump
 * state.
 */
#include "Classes/scene/MrJump/MJPlayerSprite.h"

#include <algorithm>

#include "Classes/MusicManager.h"
#include "Classes/scene/MrJump/MJObstableNode.h"
#include "Classes/scene/SceneBase/VKMoveVarBy.h"
#include "Classes/util/VKMathUtil.h"
#include "engine/actions/Actions.h"

namespace {

constexpr float kGroundY = MJObstableNode::kGroundY;
constexpr float kRunSpeed = MJObstableNode::kRunSpeed;

VKMoveVarBy* alongY(float duration, float dy, VarType type) {
    VKMoveVarBy* move = VKMoveVarBy::create(duration, {0, dy}, type);
    move->setAxisMode(VKMoveVarBy::AxisMode::YOnly);
    return move;
}

}  // namespace

bool MJPlayerSprite::init() {
    GLRoleSprite::init(AnimType::Walk, kHeight, 5);
    tiePhysicsBox(kHeroBitmask, kHeroTag, getPhysicsSizeWithScaleFactor(), false);
    setPosition(kStartX, kStartY);
    jumps_ = 0;
    extremeJumping_ = false;
    return true;
}

void MJPlayerSprite::startRun() {
    doRunning();
    VKMoveVarBy* run = VKMoveVarBy::create(1, {kRunSpeed, 0}, VarType::Uniform);
    // The run and the jump act on the same node at the same time, so each is held to its own axis.
    run->setAxisMode(VKMoveVarBy::AxisMode::XOnly);
    this->run(engine::repeatForever(run), kMoveTag);
}

void MJPlayerSprite::doRunning() {
    glRunRunAnim();
}

void MJPlayerSprite::doJumping() {
    if (jumps_ >= kMaxJumps && !extremeJumping_) {
        return;
    }
    ++jumps_;
    constexpr EffectType kJumpSounds[] = {EffectType::Jump01, EffectType::Jump02, EffectType::Jump03};
    // The count passes 3 while extremeJumping_ is on, hence the clamp: a fifth jump still plays
    // the third sound.
    MusicManager::getInstance()->playEffect(kJumpSounds[std::min(jumps_, kMaxJumps) - 1]);
    runJumpRotate();
    stopActionByTag(kJumpTag);
    run(engine::sequence(alongY(kRiseTime, kRise, VarType::Decelerate),
                         engine::call([this] { doDroping(); })),
        kJumpTag);
}

void MJPlayerSprite::doDroping() {
    // Half the role height, whatever the spinning frame's size.
    float above = positionY() - (kGroundY + kHeight / 2);
    if (!(above > 0)) {
        stopActionByTag(kJumpTag);
        jumpingEnd();
        return;
    }
    // The fall is timed from the real height: a jump tapped at 100 above the ground peaks at 270,
    // not 170.
    float duration = VKMathUtil::getInstance()->getFallDuration(kRise, kRiseTime, above);
    // Started from inside the ending tag-3 sequence: stop it first, then run the fall.
    stopActionByTag(kJumpTag);
    run(engine::sequence(alongY(duration, -above, VarType::Accelerate),
                         engine::call([this] { jumpingEnd(); })),
        kJumpTag);
}

void MJPlayerSprite::jumpingEnd() {
    setRotation(0);
    doRunning();
    extremeJumping_ = false;
    jumps_ = 0;
}

void MJPlayerSprite::crashObstacle() {
    dropToBottom(kGroundY, true, nullptr, true);
}

void MJPlayerSprite::dropToStageGround(float height, float remaining) {
    stopActionByTag(kJumpTag);
    jumpingEnd();
    setPositionY(height + kHeight / 2);
    // Waits until the floor runs out: 350 units at 700 a second take 0.5 s. Sharing kJumpTag lets
    // a jump made meanwhile cancel the walk off the edge.
    run(engine::sequence(engine::delay(remaining / kRunSpeed), engine::call([this] {
                             runJumpRotate();
                             doDroping();
                         })),
        kJumpTag);
}

void MJPlayerSprite::eatExtreme(float length) {
    extremeJumping_ = true;
    // A timer left from an earlier pickup would otherwise end the new one early.
    stopActionByTag(kExtremeTag);
    run(engine::sequence(engine::delay(length / kRunSpeed),
                         engine::call([this] { extremeJumping_ = false; })),
        kExtremeTag);
}

void MJPlayerSprite::jumpCloud() {
    // Zeroed first so that the bounce gets past the limit; it counts as the first jump and leaves
    // two more.
    jumps_ = 0;
    doJumping();
}
