/*
 * Builds the flying game and joins its parts. Sky, thorns and hoops hang in the scrolling world,
 * while the hero, the ground and the fixed thorn strips hang in the layer and stay in place. The
 * first tap starts the scroll and the frame update, which drives the hoops and the thorn list;
 * contacts come in through dealWithPhysicsNode and either take a coin or kill the hero. A pause
 * halts both scroll and update, and continueGame starts them again.
 */
#include "Classes/scene/Flappy/FlappyGameLayerBase.h"

#include "Classes/MusicManager.h"
#include "Classes/scene/Flappy/FLHoopGroup.h"
#include "Classes/scene/Flappy/FLHoopSprite.h"
#include "Classes/scene/Flappy/FLRoleSprite.h"
#include "Classes/scene/Flappy/FLScrollBase.h"
#include "Classes/scene/Flappy/FLThornList.h"
#include "Classes/scene/SceneBase/GLBitmask.h"
#include "Classes/scene/SceneBase/GLCoinSprite.h"
#include "Classes/scene/SceneBase/GLGameView.h"
#include "Classes/scene/SceneBase/GLGround.h"
#include "Classes/scene/SceneBase/GLPhysicsThorn.h"
#include "engine/scene/NineSliceSprite.h"

FlappyGameLayerBase* FlappyGameLayerBase::instance = nullptr;

namespace {

constexpr int kBatchCapacity = 29;
constexpr int kThornZ = 1;

}  // namespace

bool FlappyGameLayerBase::init() {
    GameLayerBase::init(true);
    // Hoops, hero and trail reach the layer through this pointer, so it is set before any of them
    // is made.
    instance = this;
    enableTouch_ = true;
    scroll_ = FLScrollBase::create();
    addChild(scroll_);
    GLGameView* view = GLGameView::create();
    view->addCloud();
    scroll_->addChild(view);
    hero_ = FLRoleSprite::create();
    addChild(hero_);
    // The thorns come before the hoops, because linking a hoop to its door reads the thorn list.
    addThorns();
    addChild(GLGround::create(kFloorHeight, GroundType::Grass));
    addChild(GLPhysicsThorn::create(kFloorHeight));
    hoops_ = FLHoopGroup::create();
    scroll_->addChild(hoops_);
    addScoreNode();
    addGuideLayer([this] { hero_->enterToScene(); }, false);
    return true;
}

FlappyGameLayerBase::~FlappyGameLayerBase() {
    // If another layer has taken over instance by now, its pointer must survive this one's end.
    if (instance == this) {
        instance = nullptr;
    }
}

void FlappyGameLayerBase::addThorns() {
    // The pairs are placed in the world's coordinates, so their thorns live in it too.
    topBatch_ = engine::SpriteBatchNode::create("6.pvr.ccz", kBatchCapacity);
    bottomBatch_ = engine::SpriteBatchNode::create("6.pvr.ccz", kBatchCapacity);
    bottomBatch_->setPosition(0, kFloorHeight);
    scroll_->addChild(topBatch_, kThornZ);
    scroll_->addChild(bottomBatch_, kThornZ);
    thorns_ = FLThornList::create(topBatch_, bottomBatch_);
    scroll_->addChild(thorns_, kThornZ);
}

void FlappyGameLayerBase::startGame() {
    GameLayerBase::startGame();
    scroll_->startScroll();
    scheduleUpdate();
}

// Undoes the two things that startGame adds, for a stop and a pause alike.
void FlappyGameLayerBase::stopWorld() {
    scroll_->stopScroll();
    unscheduleUpdate();
}

void FlappyGameLayerBase::stopGame() {
    GameLayerBase::stopGame();
    stopWorld();
}

void FlappyGameLayerBase::pauseGame() {
    GameLayerBase::pauseGame();
    stopWorld();
}

void FlappyGameLayerBase::update(float dt) {
    hoops_->checkHoopPosition();
    hoops_->checkHoopsStatus();
    // The list unscheduled its own update in init, so this call drives it, and its recycling halts
    // together with the world.
    thorns_->update(dt);
}

void FlappyGameLayerBase::showContinuePage() {
    GameLayerBase::showContinuePage();
    hoops_->setVisible(false);
}

void FlappyGameLayerBase::continueGame() {
    GameLayerBase::continueGame();
    if (FLHoopSprite* target = hoops_->getTargetHoopSprite()) {
        // Shifts the whole world so that the target hoop lands at kReviveHoopX: with the world at
        // -5000 and the hoop seen at 700, the world moves to -4500 and the hoop to 1200, 1000
        // ahead of the hero. Without a target the world stays where it is.
        scroll_->setPositionX(scroll_->positionX() + kReviveHoopX - target->worldPosition().x);
    }
    hoops_->setVisible(true);
    hoops_->resetAllHoopStatus();
    hero_->relive();
    // The pause before the offer stopped the world, and a started round never starts it again.
    scroll_->startScroll();
    scheduleUpdate();
}

bool FlappyGameLayerBase::eventTouchBegan(engine::Touch&) {
    if (!enableTouch_) {
        return false;
    }
    // The tap that starts the round goes on to make the hero's first flight as well.
    if (!gameStart) {
        startGame();
    }
    if (hero_->getDead()) {
        return false;
    }
    hero_->changeFlyDirection();
    return true;
}

void FlappyGameLayerBase::dealWithPhysicsNode(engine::Node* self, engine::Node* other) {
    if (self->tag() != kHeroTag) {
        return;
    }
    // Coins are dealt with before the test for a dead hero, so touching one never kills and still
    // works during the death fall.
    if (other->tag() == kCoinTag) {
        if (auto* coin = dynamic_cast<GLCoinSprite*>(other)) {
            coin->activate();
        }
        return;
    }
    if (hero_->getDead()) {
        return;
    }
    // The tag only chooses the sound; whatever is neither a coin nor met by a dead hero ends the
    // flight.
    int tag = other->tag();
    if (tag == kHazardTag || tag == FLHorHoopSprite::kBackTag || tag == FLHorHoopSprite::kFrontTag) {
        MusicManager::getInstance()->playGlobalCrash();
    }
    hero_->runDeadAction(false);
}
