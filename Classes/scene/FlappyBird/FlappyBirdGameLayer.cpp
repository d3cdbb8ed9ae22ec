/*
 * Builds the pipe game's world, hero and ground, and passes taps, contacts and frame updates on to
 * them. The first tap sets the world scrolling and starts the per-frame check of the pipe row;
 * pausing stops both. The row is a child of the scene parent and moves with it, while the hero and
 * the ground box are children of the layer and do not. The last pair passed is remembered so that
 * continueGame can set a new hero down just beyond it.
 */
#include "Classes/scene/FlappyBird/FlappyBirdGameLayer.h"

#include "Classes/scene/FlappyBird/FBObstacle.h"
#include "Classes/scene/FlappyBird/FBObstacleGroup.h"
#include "Classes/scene/FlappyBird/FBPlayerSprite.h"
#include "Classes/scene/SceneBase/GLBitmask.h"
#include "Classes/scene/SceneBase/GLGameView.h"
#include "Classes/scene/SceneBase/GLGround.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/scene/SceneBase_1_1/GLSceneParent.h"
#include "Classes/util/PhysicsUtil.h"
#include "engine/core/Director.h"

FlappyBirdGameLayer* FlappyBirdGameLayer::instance = nullptr;

namespace {

constexpr int kGroundZ = 1;

engine::Size window() {
    return engine::director().visibleSize();
}

}  // namespace

bool FlappyBirdGameLayer::init() {
    GameLayerBase::init(true);
    instance = this;
    lastPassed_ = nullptr;
    addScoreNode();
    initSceneParent();
    initObstacleGroup();
    initPlayerSprite();
    initGroud();
    addGuideLayer([] {}, false);
    return true;
}

FlappyBirdGameLayer::~FlappyBirdGameLayer() {
    // A newer layer may already have taken over the pointer, and must not lose it when an older
    // one goes.
    if (instance == this) {
        instance = nullptr;
    }
}

void FlappyBirdGameLayer::initSceneParent() {
    sceneParent_ = GLSceneParent::create();
    addChild(sceneParent_);
    sceneParent_->addChild(GLGround::create(kGroundHeight, GroundType::Grass), kGroundZ);
    GLGameView* view = GLGameView::create();
    view->addCloud();
    view->addMountain(FBPlayerSprite::kGroundTop);
    sceneParent_->addChild(view);
}

void FlappyBirdGameLayer::initObstacleGroup() {
    obstacles_ = FBObstacleGroup::create();
    sceneParent_->addChild(obstacles_);
}

void FlappyBirdGameLayer::initPlayerSprite() {
    hero_ = FBPlayerSprite::create();
    addChild(hero_);
}

void FlappyBirdGameLayer::initGroud() {
    ground_ = engine::Node::create();
    // Centred at y 200 and 400 tall, the box reaches from 0 up to the ground's surface at 400.
    ground_->setPosition(window().width / 2, FBPlayerSprite::kGroundTop / 2);
    PhysicsUtil::getInstance()->tiePhysicsBox(ground_, kTouchableBitmask, kGroundTag,
                                              {window().width, FBPlayerSprite::kGroundTop}, false);
    addChild(ground_);
}

void FlappyBirdGameLayer::startGame() {
    GameLayerBase::startGame();
    sceneParent_->runWithVelcoity({-kScrollSpeed, 0});
    scheduleUpdate();
}

void FlappyBirdGameLayer::pauseGame() {
    GameLayerBase::pauseGame();
    unscheduleUpdate();
    sceneParent_->stopRun();
}

void FlappyBirdGameLayer::update(float dt) {
    obstacles_->updateCheck(dt);
}

bool FlappyBirdGameLayer::eventTouchBegan(engine::Touch&) {
    // The starting tap goes on to the flap below, so it also gives the hero its first throw.
    if (!gameStart) {
        startGame();
    }
    if (!hero_->getGlRoleDead()) {
        hero_->flappy();
    }
    return true;
}

void FlappyBirdGameLayer::dealWithPhysicsNode(engine::Node* self, engine::Node* other) {
    if (hero_->getGlRoleDead()) {
        return;
    }
    if (self->tag() == kHeroTag && other->tag() == FBObstacleSprite::kTag) {
        hero_->crashToObstacle();
    }
}

void FlappyBirdGameLayer::passObstacleNode(FBObstacleNode* pair) {
    lastPassed_ = pair;
    getScoreNode()->addScore(1, true);
}

void FlappyBirdGameLayer::continueGame() {
    GameLayerBase::continueGame();
    hero_->removeFromParent();
    hero_ = FBPlayerSprite::create();
    addChild(hero_);
    if (lastPassed_) {
        hero_->setPositionY(lastPassed_->getWorldPosition().y);
        float heroLeft = hero_->getWorldPosition().x - hero_->getFactSize(false).width / 2;
        // Shift is how far the pair stands to the right of its wanted place. With the hero's left
        // edge at 250 and the pair at 50, the wanted x is 165 and shift is -115, so the world
        // moves 115 to the right.
        float shift = lastPassed_->getWorldPosition().x - (heroLeft - kReviveBehind);
        sceneParent_->setPositionX(sceneParent_->positionX() - shift);
    } else {
        // No pair passed yet: the new hero waits at its start, before the row's beginning.
        sceneParent_->setPositionX(0);
    }
    // The next tap then goes through startGame again, which sets the world scrolling.
    gameStart = false;
}
