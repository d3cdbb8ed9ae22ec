/*
 * Drives the hero as a chain of jumps that restarts itself. jumpToNextCube lets firstJump or
 * secondJump choose target, time and height, then runs a TTJumpBy whose end calls jumpEnd; a good
 * landing moves cubeIndex_ on and starts the next jump. state_ decides what a call does: start a
 * jump at 0, cut it short at 1, nothing at 2. During a jump cubeIndex_ is still the cube left
 * behind, and steps_ and stepsDone_ count from there. roleDead breaks the chain, and relive resets
 * it without starting a jump.
 */
#include "Classes/scene/TwoThree/TTRoleSprite.h"

#include <algorithm>
#include <cmath>

#include "Classes/MusicManager.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/scene/TwoThree/TTCubeEffecter.h"
#include "Classes/scene/TwoThree/TTCubeGroup.h"
#include "Classes/scene/TwoThree/TTCubeSprite.h"
#include "Classes/scene/TwoThree/TTJumpBy.h"
#include "Classes/scene/TwoThree/TwoThreeGameLayerBase.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr float kApexAbove = 30;        // over the landing cube's height
constexpr float kStepShare = 0.95f;     // the step callbacks end before the landing
constexpr float kThornHitScale = 1.5f;  // the hit flash on a thorn
constexpr float kTallThornHitScale = 3.0f;
constexpr float kDeadFallTime = 0.25f;
constexpr Vec2 kDeadOffset{10, TTRoleSprite::kAboveCube - 30};
constexpr float kGameOverDelay = 1.0f;

TwoThreeGameLayerBase* layer() {
    return TwoThreeGameLayerBase::instance;
}
TTCubeGroup* group() {
    return layer()->getCubeGroup();
}
const TTData& pathPoint(int index) {
    return TTDataUtil::getInstance()->getData(index);
}

}  // namespace

bool TTRoleSprite::init() {
    if (!GLRoleSprite::init(AnimType::LeftUp, kHeight, 1)) {
        return false;
    }
    direction_ = TTDirection::UpRight;
    adjustRoleWithNewDirection();
    return true;
}

void TTRoleSprite::jumpToNextCube() {
    if (dead_ || state_ >= 2) {
        return;
    }
    if (state_ == 1 && TTCubeEffecter::getInstance()->getTwiceTimeForStep()) {
        return;  // a doubled jump cannot be cut short
    }
    float duration = 0, height = 0;
    Vec2 target;
    if (state_ == 0) {
        firstJump(duration, target, height);
    } else {
        secondJump(duration, target, height);
    }
    dealWithJumpAction(TTJumpBy::create(duration, target - position(), std::fabs(height), 1));
    group()->signStepCubes(cubeIndex_ + steps_, cubeIndex_ + steps_);
    checkSuperKill(duration);
    ++state_;
}

void TTRoleSprite::dealWithJumpAction(TTJumpBy* jump) {
    jump_ = jump;
    stopActionByTag(kMoveTag);
    run(sequence(jump, call([this] { jumpEnd(); })), kMoveTag);
}

void TTRoleSprite::firstJump(float& duration, Vec2& target, float& height) {
    MusicManager::getInstance()->playEffect(EffectType::GlJump03);
    steps_ = TTCubeEffecter::getInstance()->getTwiceTimeForStep() ? 2 * kJumpSteps : kJumpSteps;
    stepsDone_ = 0;
    float angle = TTData::getTTAngle(direction_);
    float length = TTDataUtil::kStepLength * float(steps_);
    // The target lies straight ahead even when a corner comes first. Both kinds of run climb at 45
    // degrees, so only x has to change, and stepDone folds it: with a corner after two of four
    // cubes the hero lands at its starting x.
    target = position() + Vec2{length * std::cos(angle), length * std::sin(angle)};
    duration = std::sqrt(float(steps_)) * kStepTime;
    height = target.y - positionY() + kApexAbove;
    // Four steps take 0.8 s, with callbacks at 0.19, 0.38, 0.57 and 0.76 s. A corner on the
    // landing cube thus turns the hero before jumpEnd starts the next jump.
    run(repeat(sequence(delay(duration * kStepShare / float(steps_)), call([this] { stepDone(); })),
               unsigned(steps_)));
}

void TTRoleSprite::stepDone() {
    ++stepsDone_;
    int index = cubeIndex_ + stepsDone_;
    if (!pathPoint(index).turning) {
        return;
    }
    logDebug("# 跳到的转折点:{}", index);
    turn();
    if (jump_) {
        // TTJumpBy measures x from where the jump began, so the corner is given relative to the
        // cube left behind. The callback comes just before the hero is there, so x bends back
        // without a leap.
        jump_->setMirrorX(pathPoint(index).x - pathPoint(cubeIndex_).x);
    }
}

void TTRoleSprite::turn() {
    // Forward from UpRight gives UpLeft and back from UpLeft gives UpRight, so the hero stays on
    // the two upward directions.
    TTData::changeDirection(direction_, direction_ == TTDirection::UpRight, direction_);
    adjustRoleWithNewDirection();
}

void TTRoleSprite::adjustRoleWithNewDirection() {
    setFlippedX(direction_ != TTDirection::UpLeft);
}

void TTRoleSprite::secondJump(float& duration, Vec2& target, float& height) {
    // Drops the first jump with its jumpEnd call, and the step callbacks still due, which would
    // otherwise go on moving the hero and counting cubes.
    stopAllActions();
    bool cornerAhead = stepsDone_ < steps_;  // else the last step callback has turned already
    // With one cube passed, the tap lands on the second. In the last twentieth of the jump all
    // steps are counted, and the target stays the landing cube.
    steps_ = std::min(stepsDone_ + 1, steps_);
    TTCubeSprite* cube = group()->getCubeSprite(cubeIndex_ + steps_);
    target = (cube ? cube->position() : pathPoint(cubeIndex_ + steps_).position()) + Vec2{0, kAboveCube};
    duration = (target - position()).length() / kTappedJumpSpeed;
    height = std::max(target.y - positionY(), 0.0f);
    if (cornerAhead && pathPoint(cubeIndex_ + steps_).turning) {
        // Started before the jump, so that in the frame where both end the turn comes first.
        run(sequence(delay(duration), call([this] { turn(); })));
    }
}

void TTRoleSprite::checkSuperKill(float duration) {
    if (steps_ > kJumpSteps) {
        return;  // a doubled jump clears the tall thorn
    }
    for (int k = 1; k <= steps_; ++k) {
        TTCubeSprite* cube = group()->getCubeSprite(cubeIndex_ + k);
        if (!cube || cube->getCubeType() != TTCubeType::SuperKill) {
            continue;
        }
        // The timer runs on the cube, so stopAllActions on the hero in a tapped jump does not
        // cancel it, and dead_ keeps a late one from killing twice. For the third cube of a
        // four-step jump of 0.8 s it fires after 0.6 s.
        cube->run(sequence(delay(duration * float(k) / float(steps_)), call([this, cube] {
                               if (dead_) {
                                   return;
                               }
                               cube->activate();
                               deadCube_ = cube;
                               stopAllActions();
                               roleDead();
                           })));
        return;
    }
}

void TTRoleSprite::jumpEnd() {
    if (jumpSuccess_) {
        jumpSuccessEnd();
    } else {
        jumpFailEnd();
    }
}

void TTRoleSprite::checkJumpSuccessForNotAuto() {
    int landing = cubeIndex_ + steps_;
    jumpSuccess_ =
        pathPoint(landing).direction == direction_ && pathPoint(landing + 1).direction == direction_;
}

void TTRoleSprite::jumpFailEnd() {
    state_ = 0;
    cubeIndex_ += steps_;
    deadCube_ = group()->getCubeSprite(cubeIndex_);
    if (deadCube_) {
        roleDead();
    }
}

void TTRoleSprite::jumpSuccessEnd() {
    TTCubeEffecter* effecter = TTCubeEffecter::getInstance();
    state_ = 0;
    // Cleared before the cube is activated, so that a doubling set by that activation lasts into
    // the jump started below.
    effecter->setTwiceTimeForStep(false);
    cubeIndex_ += steps_;
    if (TTCubeSprite* cube = group()->getCubeSprite(cubeIndex_)) {
        cube->activate();
    }
    // Tested before the staircase grows and the score rises: a deadly landing earns nothing and
    // starts no jump.
    if (TTCubeSprite* dead = effecter->getDeadCubeSprite()) {
        deadCube_ = dead;
        roleDead();
        return;
    }
    group()->addCubeSprites(steps_);
    layer()->getScoreNode()->addScore(steps_, false);
    jumpToNextCube();
}

void TTRoleSprite::roleDead() {
    // deadCube_ must be set before the call, since its type, position and index are read here.
    dead_ = true;
    setGlRoleDead(true);
    layer()->pauseGame();
    bool thorn = deadCube_->getCubeType() == TTCubeType::Kill;
    showDeadAction(true, false, thorn ? kThornHitScale : kTallThornHitScale);
    setFlippedX(direction_ != TTDirection::UpRight);
    setFlippedY(true);
    glRunDeadAction(kDeadFallTime, deadCube_->position() + kDeadOffset, 0, 0, RoleDeadType::Default, nullptr,
                    0);
    // A tall thorn can kill in mid-jump, when cubeIndex_ still names the cube left behind.
    cubeIndex_ = deadCube_->getGroupIndex();
    layer()->gameOver(kGameOverDelay);
}

void TTRoleSprite::relive() {
    // After a death in mid-jump state_ is still 1 or 2, and the next call of jumpToNextCube would
    // not start a fresh jump.
    state_ = 0;
    dead_ = false;
    setGlRoleDead(false);
    if (deadCube_) {
        setPosition(deadCube_->position() + Vec2{0, kAboveCube});
    }
    deadCube_ = nullptr;
    glShowSpriteFrame(AnimType::LeftUp, 1);
    setFlippedX(direction_ == TTDirection::UpRight);
    setFlippedY(false);
    TTCubeEffecter::getInstance()->clearData();
    setScale(getOriginRoleScale());
}
