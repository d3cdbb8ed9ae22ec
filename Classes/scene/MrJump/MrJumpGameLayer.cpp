/*
 * Runs the game's cycle and turns physics contacts into its events. startGame ties the runner to
 * the scene parent and starts the score and the updates, which let the obstacle group check
 * itself; pauseGame stops these again. A contact lets the runner land, collect a pickup, bounce or
 * crash, and a crash pauses before the runner drops. continueGame rebuilds the runner, then goes
 * through startGame again.
 */
#include "Classes/scene/MrJump/MrJumpGameLayer.h"

#include "Classes/MusicManager.h"
#include "Classes/scene/MrJump/MJObstacleGroup.h"
#include "Classes/scene/MrJump/MJObstacleKinds.h"
#include "Classes/scene/MrJump/MJPlayerSprite.h"
#include "Classes/scene/SceneBase/GLGameView.h"
#include "Classes/scene/SceneBase/GLGround.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/scene/SceneBase/VKMoveVarBy.h"
#include "Classes/scene/SceneBase_1_1/GLSceneParent.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/physics/PhysicsBody.h"

MrJumpGameLayer* MrJumpGameLayer::instance = nullptr;

namespace {

constexpr float kGroundHeight = 557;
constexpr int kGroundZ = 2, kPlayerZ = 3, kObstacleZ = 1;
constexpr float kScoreInterval = 0.1f;
constexpr float kContinueLead = 500;
constexpr float kCloudDip = 100, kCloudDipTime = 0.2f;

}  // namespace

MrJumpGameLayer::~MrJumpGameLayer() {
    // If a newer layer has already taken the pointer, it is left alone.
    if (instance == this) {
        instance = nullptr;  // nothing may reach a layer that has gone
    }
}

bool MrJumpGameLayer::init() {
    GameLayerBase::init(true);
    instance = this;
    addScoreNode();
    initScene();
    initPlayerSprite();
    initObstacleGroup();
    // The run is not started here: startGame is handed to the guide layer as its callback.
    addGuideLayer([this] { startGame(); }, true);
    return true;
}

void MrJumpGameLayer::initScene() {
    sceneParent_ = GLSceneParent::create();
    addChild(sceneParent_);
    sceneParent_->addChild(GLGround::create(kGroundHeight, GroundType::Grass), kGroundZ);
    GLGameView* view = GLGameView::create();
    view->addCloud();
    view->addMountain(MJObstableNode::kGroundY);
    sceneParent_->addChild(view);
}

void MrJumpGameLayer::initPlayerSprite() {
    player_ = MJPlayerSprite::create();
    sceneParent_->addChild(player_, kPlayerZ);
}

void MrJumpGameLayer::initObstacleGroup() {
    obstacles_ = MJObstacleGroup::create();
    sceneParent_->addChild(obstacles_, kObstacleZ);
}

// Serves the first start and each continue, so player_ must already be the runner in use.
void MrJumpGameLayer::startGame() {
    GameLayerBase::startGame();
    sceneParent_->tieRoleSprite(player_, MJObstableNode::kHeroScreenX);
    player_->startRun();
    getScoreNode()->startAutoUpdateScore(kScoreInterval, 1, -1);
    scheduleUpdate();
}

void MrJumpGameLayer::pauseGame() {
    GameLayerBase::pauseGame();
    sceneParent_->untieRoleSprite();
    getScoreNode()->stopAutoUpdateScore();
    unscheduleUpdate();
}

void MrJumpGameLayer::continueGame() {
    GameLayerBase::continueGame();
    MJObstableNode* first = obstacles_->getFirstObstacle();
    if (first) {
        // Eaten pickups and used clouds of this obstacle work again for the new try.
        first->recoverForContinue();
        float worldX = obstacles_->convertToWorld(first->position()).x;
        float width = engine::director().visibleSize().width;
        // Shifts the scene so that the first obstacle comes 500 past the right edge. With a width
        // of 1080 and worldX 300, the shift is 1280 and the obstacle lands at 1580.
        sceneParent_->setPositionX(sceneParent_->positionX() + width + kContinueLead - worldX);
    }
    // The crashed runner is replaced, not revived, so a pointer from getPlayerSprite must not be
    // kept across a continue.
    player_->removeFromParent();
    initPlayerSprite();
    // Converted after the shift: done earlier, the start point would be off by the distance the
    // scene moved.
    player_->setPosition(sceneParent_->convertToLocal({MJPlayerSprite::kStartX, MJPlayerSprite::kStartY}));
    startGame();
}

void MrJumpGameLayer::update(float) {
    obstacles_->updateCheck();
}

bool MrJumpGameLayer::eventTouchBegan(engine::Touch&) {
    if (player_->getGlRoleDead()) {
        return false;
    }
    player_->doJumping();
    return true;
}

void MrJumpGameLayer::dealWithPhysicsNode(engine::Node* self, engine::Node* other) {
    // Once the runner is dead, further contacts change nothing, so the drop after a crash cannot
    // set off a pickup or a bounce.
    if (player_->getGlRoleDead() || self->tag() != kHeroTag) {
        return;
    }
    switch (other->tag()) {
        case kMJDeadly:
            // Pausing first unties the runner from the scene parent before it drops.
            pauseGame();
            player_->crashObstacle();
            break;
        case kMJFloor:
            hitFloor(other);
            break;
        case kMJExtreme:
            eatExtreme(other);
            break;
        case kMJCloud:
            bounceOnCloud(other);
            break;
        default:
            break;
    }
}

void MrJumpGameLayer::hitFloor(engine::Node* floor) {
    float width = floor->contentSize().width;
    float left = floor->worldPosition().x - width / 2;
    float x = player_->worldPosition().x;
    if (x >= left && x <= left + width) {
        player_->dropToStageGround(floor->contentSize().height, left + width - x);
    } else {
        pauseGame();
        player_->crashObstacle();
    }
}

void MrJumpGameLayer::eatExtreme(engine::Node* extreme) {
    // Hidden and switched off but not removed, since recoverForContinue may need to bring it back.
    extreme->setVisible(false);
    if (extreme->physicsBody()) {
        extreme->physicsBody()->setEnabled(false);
    }
    MusicManager::getInstance()->playEffect(EffectType::Perfect);
    // The length of the effect is held by the sprite's own class, so the tag alone is not enough.
    if (auto* sprite = dynamic_cast<MJExtremeSprite*>(extreme)) {
        player_->eatExtreme(sprite->getActiveLength());
    }
}

void MrJumpGameLayer::bounceOnCloud(engine::Node* cloud) {
    // Sinks 100 and comes back in 0.4 s altogether, so the cloud ends where it began.
    cloud->run(engine::sequence(VKMoveVarBy::create(kCloudDipTime, {0, -kCloudDip}, VarType::Decelerate),
                                VKMoveVarBy::create(kCloudDipTime, {0, kCloudDip}, VarType::Accelerate)));
    if (cloud->physicsBody()) {
        // One bounce per cloud: without its body it cannot refill the jumps a second time.
        cloud->physicsBody()->setEnabled(false);
    }
    player_->jumpCloud();
}
