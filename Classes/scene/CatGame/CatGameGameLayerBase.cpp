/*
 * Builds the game's nodes and turns taps, contacts and lost lives into calls on the hero. A tap
 * freezes both tubes and starts the flight; a contact during a missed flight becomes a crash; the
 * crash later reports back through minusRoleLife. The hero and the tubes reach each other through
 * the static instance, so it must be set before they run.
 */
#include "Classes/scene/CatGame/CatGameGameLayerBase.h"

#include "Classes/MusicManager.h"
#include "Classes/scene/CatGame/CGPipeGroup.h"
#include "Classes/scene/CatGame/CGPipeSprite.h"
#include "Classes/scene/CatGame/CGRoleLife.h"
#include "Classes/scene/CatGame/CGRoleSprite.h"
#include "Classes/scene/CatGame/CGSceneParent.h"

using namespace engine;

CatGameGameLayerBase* CatGameGameLayerBase::instance = nullptr;

namespace {

constexpr int kRoleZ = 1;
constexpr float kGameOverDelay = 1.0f;

}  // namespace

// The order matters: the scene parent must exist before the hero and the tube group are added to
// it, and the group before role_->start asks for its first tube.
bool CatGameGameLayerBase::init() {
    GameLayerBase::init(true);
    instance = this;
    initScenParent();
    initRoleSprite();
    initPipeGroup();
    initRoleLife();
    addScoreNode();
    addGuideLayer([this] { startGame(); }, true);
    role_->start();
    pipeGroup_->start();
    return true;
}

void CatGameGameLayerBase::initScenParent() {
    sceneParent_ = CGSceneParent::create();
    addChild(sceneParent_);
}

void CatGameGameLayerBase::initRoleSprite() {
    role_ = CGRoleSprite::create();
    sceneParent_->addChild(role_, kRoleZ);
}

void CatGameGameLayerBase::initPipeGroup() {
    pipeGroup_ = CGPipeGroup::create();
    sceneParent_->addChild(pipeGroup_);
}

void CatGameGameLayerBase::initRoleLife() {
    roleLife_ = CGRoleLife::create();
    addChild(roleLife_);
}

void CatGameGameLayerBase::stopGame() {
    GameLayerBase::stopGame();
}

void CatGameGameLayerBase::pauseGame() {
    GameLayerBase::pauseGame();
}

void CatGameGameLayerBase::showContinuePage() {
    GameLayerBase::showContinuePage();
}

// Lives are refilled before the hero returns, so the next crash counts down from three.
void CatGameGameLayerBase::continueGame() {
    GameLayerBase::continueGame();
    roleLife_->refresh();
    role_->relive();
}

bool CatGameGameLayerBase::eventTouchBegan(Touch&) {
    // The tap that starts the game is used up by that and does not shoot.
    if (!gameStart) {
        startGame();
        return false;
    }
    if (role_->getFlying() || sceneParent_->getScrolling() || role_->getReliving()) {
        return false;
    }
    // Both tubes must stand still before startFly, which measures their angles, positions and
    // scale.
    if (CGPipeSprite* own = role_->getTiePipeSprite()) {
        own->stopSpecialAction();
    }
    pipeGroup_->getSecondPipe()->stopSpecialAction();
    role_->startFly();
    return true;
}

void CatGameGameLayerBase::dealWithPhysicsNode(Node* a, Node* b) {
    // After the first contact the hero is dead, so touching further tubes in the fall costs
    // nothing more.
    if (role_->getDead() || a->tag() != CGRoleSprite::kFigureTag || b->tag() != CGPipeSprite::kBodyTag) {
        return;
    }
    // A shot already judged a pass may touch its target without crashing.
    if (!role_->canCheckPhysicsForPipe()) {
        return;
    }
    auto* tube = dynamic_cast<CGPipeSprite*>(b);
    if (!tube) {
        return;
    }
    MusicManager::getInstance()->playEffect(EffectType::Bump01);
    role_->runCrash(tube->isFlyingLeftWhenHit() ? -1 : 1, true);
}

// The count drops before the test: going from 1 to 0 ends the round, while going from 2 to 1
// brings the hero back.
void CatGameGameLayerBase::minusRoleLife() {
    roleLife_->minusLife();
    if (roleLife_->hasLife()) {
        role_->relive();
    } else {
        gameOver(kGameOverDelay);
    }
}
