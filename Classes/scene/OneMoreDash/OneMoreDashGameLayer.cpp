/*
 * Runs the round: init builds the scene, the guide layer's callback starts the updates, and each
 * update checks the circles and the player before stepping physics. Contacts arrive in
 * dealWithPhysicsNode and become a death, a bounce or a landing. enableTouch is the gate between
 * dashes: a tap closes it and a landing opens it again, at once on a visited circle but only after
 * the scene has moved for a new one.
 */
#include "Classes/scene/OneMoreDash/OneMoreDashGameLayer.h"

#include "Classes/scene/OneMoreDash/OMDArcNode.h"
#include "Classes/scene/OneMoreDash/OMDCircleGroup.h"
#include "Classes/scene/OneMoreDash/OMDCircleInfo.h"
#include "Classes/scene/OneMoreDash/OMDCircleNode.h"
#include "Classes/scene/OneMoreDash/OMDPlayerSprite.h"
#include "Classes/scene/OneMoreDash/OMDSwordNode.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/scene/SceneBase_1_1/GLSceneParent.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Scene.h"

OneMoreDashGameLayer* OneMoreDashGameLayer::instance = nullptr;

OneMoreDashGameLayer::~OneMoreDashGameLayer() {
    // A newer layer may already have taken the pointer, and must not lose it when this one is
    // destroyed.
    if (instance == this) {
        instance = nullptr;
    }
}

bool OneMoreDashGameLayer::init() {
    GameLayerBase::init(true);
    instance = this;
    addScoreNode();
    initData();
    // The order of these steps matters: the group and the player are both added to the scene
    // parent, and the player is tied to the group's head circle.
    initSceneParent();
    initCircleGroup();
    initPlayerSprite(circleGroup_->getHeadCircleNode());
    initSwordNode();
    addGuideLayer([this] { startGame(); }, true);
    return true;
}

void OneMoreDashGameLayer::initData() {
    enableTouch = true;
    OMDCircleInfoManager::getInstance()->refreshForNewGame();
}

void OneMoreDashGameLayer::initSceneParent() {
    sceneParent_ = GLSceneParent::create();
    addChild(sceneParent_);
}

void OneMoreDashGameLayer::initCircleGroup() {
    circleGroup_ = OMDCircleGroup::create();
    sceneParent_->addChild(circleGroup_);
}

void OneMoreDashGameLayer::initPlayerSprite(OMDCircleNode* head) {
    player_ = OMDPlayerSprite::create();
    sceneParent_->addChild(player_);
    player_->tieCircleNode(head);
}

void OneMoreDashGameLayer::initSwordNode() {
    swordNode_ = nullptr;
}

void OneMoreDashGameLayer::startGame() {
    GameLayerBase::startGame();
    scheduleUpdate();
}

// The world is moved by actions; the physics world only finds contacts, at a fixed rate
// whatever the frame time.
void OneMoreDashGameLayer::update(float) {
    circleGroup_->checkCircleStatus();
    player_->updateCheck();
    engine::Scene* root = scene();
    engine::PhysicsWorld* world = root ? root->physicsWorld() : nullptr;
    // Three steps of 1/180 s make 1/60 s of physics per update; smaller steps let a fast dash skip
    // less distance between tests. Outside a scene with a physics world the loop does nothing.
    for (int i = 0; world && i < kPhysicsSteps; ++i) {
        world->step(kPhysicsStep);
    }
}

bool OneMoreDashGameLayer::eventTouchBegan(engine::Touch&) {
    if (!enableTouch || player_->getGlRoleDead()) {
        return false;
    }
    // Closed until a landing, so a second tap cannot turn the dash in mid-flight.
    enableTouch = false;
    player_->flyToNextCircleNode();
    return true;
}

void OneMoreDashGameLayer::dealWithPhysicsNode(engine::Node* a, engine::Node* b) {
    engine::PhysicsBody* body = player_->physicsBody();
    // Only pairs with the player as the first node are handled. The enabled test drops contacts
    // that are reported while the player's body is paused just after a landing.
    if (player_->getGlRoleDead() || !body || !body->isEnabled() || a->tag() != OMDPlayerSprite::kPlayerTag) {
        return;
    }
    switch (b->tag()) {
        case OMDSwordNode::kSwordTag:
            player_->deadByAccacking();
            break;
        case OMDArcNode::kArcTag:
            player_->hitByArcNode(b);
            break;
        case OMDCircleNode::kCircleTag:
            landOnCircle(static_cast<OMDCircleNode*>(b));
            break;
        default:
            break;
    }
}

void OneMoreDashGameLayer::landOnCircle(OMDCircleNode* circle) {
    // Contacts with the circle being orbited are ignored. A dash clears the tied circle, so
    // falling back on the one just left does count as a landing.
    if (circle == player_->getTiedCircleNode()) {
        return;
    }
    player_->tieCircleNode(circle);
    // Returning to a visited circle gives no score and moves nothing, so there is no scroll to
    // wait for.
    if (circle->getVisited()) {
        enableTouch = true;
        return;
    }
    getScoreNode()->addScore(1, true);
    circle->playerComeToMe();
    readyForNextCircle();
}

void OneMoreDashGameLayer::readyForNextCircle() {
    // The scene parent is moved by the difference: a circle reached at a world height of 1200
    // comes down by 700 in 0.2 s. Touch opens and the slow sinking starts only when that move has
    // ended.
    const float y = player_->getTiedCircleNode()->worldPosition().y;
    sceneParent_->moveWithPoint(kBringTime, {0, kCircleY - y}, [this] {
        enableTouch = true;
        sceneParent_->runWithVelcoity({0, -kSinkSpeed});
    });
}

void OneMoreDashGameLayer::pauseGame() {
    GameLayerBase::pauseGame();
    unscheduleUpdate();
    enableTouch = false;
    sceneParent_->stopRun();
}

// Only the continue offer reaches this: the last circle is brought back to its height and
// a new player orbits it.
void OneMoreDashGameLayer::continueGame() {
    GameLayerBase::continueGame();
    // Read from the old player before it is replaced; the last tied circle is used because a dash
    // has already cleared the tied one.
    OMDCircleNode* circle = player_->getLastTiedCircleNode();
    enableTouch = true;
    // A circle that sank to a world height of -20 lifts the parent by 520, which puts it back at
    // 500.
    sceneParent_->setPositionY(sceneParent_->positionY() + kCircleY - circle->worldPosition().y);
    player_->removeFromParent();
    player_ = OMDPlayerSprite::create();
    sceneParent_->addChild(player_);
    player_->tieCircleNode(circle);
    scheduleUpdate();
}
