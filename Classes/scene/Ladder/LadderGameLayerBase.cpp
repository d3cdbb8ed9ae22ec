/*
 * Runs a round of the Ladder: builds the staircase and the leader, turns taps into jumps and keeps
 * the queue of heroes in order. In automatic mode a tap only turns the direction, since each
 * finished queue jump calls rolesJump again. In manual mode a tap starts a jump, or leaves one
 * waiting until the heroes have landed. The heroes reach back into the layer through the static
 * instance, which init sets before it builds anything.
 */
#include "Classes/scene/Ladder/LadderGameLayerBase.h"

#include "Classes/scene/Ladder/LACubeGroup.h"
#include "Classes/scene/Ladder/LACubeSprite.h"
#include "Classes/scene/Ladder/LADropCubeQueue.h"
#include "Classes/scene/Ladder/LAPropController.h"
#include "Classes/scene/Ladder/LARoleSprite.h"
#include "Classes/scene/Ladder/LAScrollNode.h"
#include "Classes/scene/SceneBase/GameSpeedController.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"

using namespace engine;

LadderGameLayerBase* LadderGameLayerBase::instance = nullptr;

namespace {

constexpr int kCubeGroupZ = 2;
constexpr int kRoleZ = 3;
constexpr int kStartColumn = 2;

}  // namespace

LadderGameLayerBase::~LadderGameLayerBase() {
    // A newer layer may already have taken over instance in its init; its pointer and observers
    // must then survive the end of this one.
    if (instance == this) {
        instance = nullptr;
        getPropController()->dropObservers();
    }
}

bool LadderGameLayerBase::init(bool autoMode) {
    GameLayerBase::init(true);
    autoMode_ = autoMode;
    running_ = true;
    touchEnabled_ = true;
    pendingJumps_ = 0;
    instance = this;
    getPropController()->clearData();
    scrollNode_ = createScrollNode();
    addChild(scrollNode_);
    cubeGroup_ = createCubeGroup();
    scrollNode_->addChild(cubeGroup_, kCubeGroupZ);
    cubeGroup_->initCubeArray();
    initRoleSprite();
    // The drop queue stays null in automatic mode, so each use of it needs a mode check. It starts
    // with the cube under the hero.
    if (!autoMode_) {
        dropQueue_ = LADropCubeQueue::create();
        addChild(dropQueue_);
        dropQueue_->pushCubeSprite(cubeGroup_->getCubeSprite(0, kStartColumn));
    }
    addScoreNode();
    addGuideLayer([] {}, false);
    return true;
}

LAScrollNode* LadderGameLayerBase::createScrollNode() const {
    return LAScrollNode::create();
}

LACubeGroup* LadderGameLayerBase::createCubeGroup() const {
    return LACubeGroup::create();
}

LARoleSprite* LadderGameLayerBase::createRoleSprite() const {
    return LARoleSprite::create();
}

LAPropController* LadderGameLayerBase::getPropController() const {
    return LAPropController::getInstance();
}

void LadderGameLayerBase::initRoleSprite() {
    LARoleSprite::resetDatas();
    // The slots only point at the heroes, which the scroll node holds as children.
    roles_.fill(nullptr);
    LARoleSprite* leader = createRoleSprite();
    leader->setPosition(cubeGroup_->logic().getRolePosition(0, kStartColumn));
    scrollNode_->addChild(leader, kRoleZ);
    leader->setQueueIndex(0);
    roles_[0] = leader;
}

bool LadderGameLayerBase::eventTouchBegan(Touch& touch) {
    if (!touchEnabled_ || gamePause) {
        return false;
    }
    dealTouch(touch.location.x < director().visibleSize().width / 2);
    return true;
}

void LadderGameLayerBase::dealTouch(bool left) {
    if (autoMode_) {
        LARoleSprite::changeDirection();
    } else {
        if (!dropQueue_->getDropingCube()) {
            dropQueue_->startDropCubeSprites();
        }
        // At most one jump waits. During a jump, a second tap sets the direction and waits; a
        // third is ignored and cannot change that direction.
        if (pendingJumps_ == 0) {
            LARoleSprite::changeDirection(left ? LADirection::Left : LADirection::Right);
            readyForRolesJump();
        }
    }
    // In manual mode the tap has already caused its jump above; in automatic mode startGame or
    // resumeForRole makes it.
    if (!gameStart) {
        startGame();
    } else if (!running_) {
        resumeForRole();
    }
}

void LadderGameLayerBase::startGame() {
    GameLayerBase::startGame();
    if (autoMode_) {
        scrollNode_->startScroll();
        rolesJump(false);
        startChangeTimeScale();
    }
    scheduleUpdate();
}

void LadderGameLayerBase::update(float) {
    cubeGroup_->checkAndAdjustionCubesData();
    if (autoMode_) {
        scrollNode_->adjustScrollSpeed();
    }
}

void LadderGameLayerBase::pauseGame() {
    // A second call, for instance after the last hero's fall has paused the game, changes nothing.
    if (gamePause) {
        return;
    }
    GameLayerBase::pauseGame();
    unscheduleUpdate();
    if (autoMode_) {
        scrollNode_->pauseScroll();
        getGameSpeedController()->setPaused(true);
    } else {
        dropQueue_->stopDropCubeSprites();
        dropQueue_->clearCubeSprites();
    }
}

void LadderGameLayerBase::stopGame() {
    GameLayerBase::stopGame();
    if (autoMode_) {
        scrollNode_->stopScroll();
    }
    unscheduleUpdate();
}

void LadderGameLayerBase::startChangeTimeScale() {
    float remaining = kTimeScaleTop - getGameSpeedController()->getGlobalTimeScale();
    // The time is scaled to what is left, so the slope stays the same wherever the ramp resumes:
    // from 1 it takes 320 seconds, from 1.5 it takes 160. At the top or above, nothing starts.
    if (remaining > 0) {
        getGameSpeedController()->startChangeSpeed(kTimeScaleTop, remaining * kTimeScaleRamp, true, nullptr);
    }
}

void LadderGameLayerBase::rolesJump(bool retry) {
    if (!autoMode_) {
        pendingJumps_ = 0;
    }
    // Slot order matters: the leader in slot 0 extends the path that the followers then read from
    // its end. Only the leader can retry.
    for (int slot = 0; slot < kMaxQueue; ++slot) {
        if (roles_[size_t(slot)]) {
            roles_[size_t(slot)]->jumpToNextCube(slot == 0 && retry);
        }
    }
}

void LadderGameLayerBase::readyForRolesJump() {
    if (roles_[0] && roles_[0]->getJumping()) {
        ++pendingJumps_;
    } else {
        rolesJump(false);
    }
}

void LadderGameLayerBase::rolesJumpEnd() {
    // Holds because dealTouch asks for a jump only while none is waiting.
    check(pendingJumps_ <= 1, "more than one jump pending");
    if (pendingJumps_ == 1) {
        rolesJump(false);
    }
}

int LadderGameLayerBase::getQueueRoleNumber() const {
    if (!roles_[0]) {
        return 0;
    }
    // Counts up to the first empty slot, so the queue must have no gaps.
    return !roles_[1] ? 1 : !roles_[2] ? 2 : 3;
}

void LadderGameLayerBase::addNewRoleSpriteToQueue() {
    int slot = getQueueRoleNumber();
    if (slot >= kMaxQueue) {
        return;
    }
    LARoleSprite* role = createRoleSprite();
    scrollNode_->addChild(role, kRoleZ);
    role->setQueueIndex(slot);
    role->setVisible(false);
    // The slot number is also the number of queue jumps until the hero drops in, by which time the
    // path has an entry for it.
    role->setNewRoleCount(slot);
    roles_[size_t(slot)] = role;
}

void LadderGameLayerBase::adjustRoleQueuesWhenTheFirstRoleDie() {
    check(roles_[1] != nullptr, "no hero to take the lead");
    for (int slot = 0; slot < kMaxQueue; ++slot) {
        // Reads one slot past the queue, which is why the array is longer than kMaxQueue; that
        // slot is null and empties the last place. The fallen leader loses its slot here but stays
        // in the scroll node until its fall ends.
        roles_[size_t(slot)] = roles_[size_t(slot) + 1];
        if (roles_[size_t(slot)]) {
            roles_[size_t(slot)]->setQueueIndex(slot);
        }
    }
}

void LadderGameLayerBase::clearRoleSlot(LARoleSprite* role) {
    for (LARoleSprite*& slot : roles_) {
        if (slot == role) {
            slot = nullptr;
        }
    }
}

void LadderGameLayerBase::resumeForRole() {
    running_ = true;
    // Automatic mode has to restart the chain of jumps, the scroll and the speed ramp, which
    // pauseGame halted.
    if (autoMode_) {
        rolesJump(false);
        scrollNode_->resumeScroll();
        getGameSpeedController()->setPaused(false);
    }
}
