/*
 * Turns touches into a run mode and applies that mode to the roads, the score and the step sound
 * together. Physics contacts come in separately and lead to the crash, which marks the hero dead,
 * pauses everything and then asks for the game-over screen. The hero's dead flag is the shared
 * gate: once it is set, both touches and contacts are ignored.
 */
#include "Classes/scene/CrossRoad/CrossRoadGameLayer.h"

#include <algorithm>

#include "Classes/MusicManager.h"
#include "Classes/scene/CrossRoad/CR2CarSprite.h"
#include "Classes/scene/CrossRoad/CR2RoadGroup.h"
#include "Classes/scene/CrossRoad/CR2RoleSprite.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "engine/actions/Actions.h"

CrossRoadGameLayer* CrossRoadGameLayer::instance = nullptr;

namespace {

const char* const kStepSoundKey = "cr2_step";
constexpr float kHitGlobalZ = 1000;

// Recurses through the whole subtree, so nested nodes get the same global z as their parent.
void setGlobalZTree(engine::Node* node, float z) {
    node->setGlobalZ(z);
    for (engine::Node* child : node->children()) {
        setGlobalZTree(child, z);
    }
}

}  // namespace

CrossRoadGameLayer::~CrossRoadGameLayer() {
    // The pointer is cleared only while it still names this layer, so destroying an old layer
    // after a new one was set up leaves the new pointer intact.
    if (instance == this) {
        instance = nullptr;
    }
}

bool CrossRoadGameLayer::init() {
    GameLayerBase::init(true);
    instance = this;
    followers_.fill(nullptr);
    followerCount_ = 1;
    roadGroup_ = CR2RoadGroup::create();
    addChild(roadGroup_, kRoadGroupZ);
    roleSprite_ = CR2RoleSprite::create();
    addChild(roleSprite_, kRoadGroupZ);
    addScoreNode();
    addGuideLayer([this] { GameLayerBase::startGame(); }, true);
    // Has to follow the calls that add the overlays, because it lifts only the children present at
    // this moment.
    liftOverRoads();
    return true;
}

// The cars and the hero are drawn by global z, which would put them over the score, the
// pause button and the card: those are lifted above them.
void CrossRoadGameLayer::liftOverRoads() {
    for (engine::Node* child : children()) {
        if (child != roadGroup_ && child != roleSprite_ && child != getGameBackground()) {
            setGlobalZTree(child, kOverlayGlobalZ);
        }
    }
}

void CrossRoadGameLayer::runFast() {
    runMode_ = Fast;
    roadGroup_->runFast();
    // The interval is a fifth of the slow one (0.02 against 0.1), so the score steps five times as
    // often.
    getScoreNode()->startAutoUpdateScore(kFastScoreInterval, 1, -1);
    startRunSteSound();
}

void CrossRoadGameLayer::runSlow() {
    runMode_ = Slow;
    roadGroup_->runSlow();
    getScoreNode()->startAutoUpdateScore(kSlowScoreInterval, 1, -1);
    stopRunSteSound();
}

// Changes the mode and the roads only; the score interval and the step sound stay as the previous
// mode left them.
void CrossRoadGameLayer::runStand() {
    runMode_ = Stand;
    roadGroup_->runStand();
}

void CrossRoadGameLayer::startRunSteSound() {
    // Scheduled under a fixed key, which is how stopRunSteSound finds the callback again.
    schedule(
        kStepSoundKey, [](float) { MusicManager::getInstance()->playEffect(EffectType::Power); },
        kStepSoundInterval);
}

void CrossRoadGameLayer::stopRunSteSound() {
    unschedule(kStepSoundKey);
}

void CrossRoadGameLayer::removeBrother(CR2RoleSprite* follower) {
    auto slot = std::find(followers_.begin(), followers_.end(), follower);
    // The null test matters because empty slots also hold null: a null follower would match the
    // first empty slot and lower the count for nobody.
    if (follower && slot != followers_.end()) {
        *slot = nullptr;
        --followerCount_;
    }
    updateAndShowScoreRatio();
}

// Runs the current mode's method again, which also starts its score interval afresh in the Fast
// and Slow modes.
void CrossRoadGameLayer::updateAndShowScoreRatio() {
    switch (runMode_) {
        case Fast:
            runFast();
            break;
        case Slow:
            runSlow();
            break;
        case Stand:
            runStand();
            break;
    }
}

// The roads, their cars and the hero stop where they are without leaving the tree, so a
// pause dialog opened and closed before the game-over screen starts nothing again.
void CrossRoadGameLayer::pauseGame() {
    GameLayerBase::pauseGame();
    roadGroup_->stopGame();
    roleSprite_->stopAllActions();
    stopRunSteSound();
    getScoreNode()->stopAutoUpdateScore();
}

bool CrossRoadGameLayer::eventTouchBegan(engine::Touch&) {
    if (roleSprite_->getGlRoleDead()) {
        return false;
    }
    runFast();
    return true;
}

void CrossRoadGameLayer::eventTouchEnded(engine::Touch&) {
    if (roleSprite_->getGlRoleDead()) {
        return;
    }
    runSlow();
}

void CrossRoadGameLayer::dealWithPhysicsNode02(engine::Node* self, engine::Node* other, engine::Vec2 point) {
    // The box belongs to the car, so self is compared with the car's tag and not the hero's.
    if (roleSprite_->getGlRoleDead() || self->tag() != CR2RoleCar::kRoleCarTag) {
        return;
    }
    if (other->tag() == CR2CarSprite::kCarTag) {
        crash(point);
    }
}

// The blink starts after the pause, which stops the hero's actions.
void CrossRoadGameLayer::crash(engine::Vec2 point) {
    MusicManager::getInstance()->playGlobalCrash();
    // Sets the dead flag, so further contacts from the same collision return early and the crash
    // is handled once.
    roleSprite_->crashCar();
    stopRunSteSound();
    pauseGame();
    roleSprite_->shark(roadGroup_);
    gameOver(kGameOverDelay);
    showHit(point);
}

void CrossRoadGameLayer::showHit(engine::Vec2 point) {
    auto* hit = engine::Sprite::create("gl_hittouch.png");
    hit->setPosition(convertToLocal(point));
    hit->setGlobalZ(kHitGlobalZ);
    addChild(hit);
    // The mark swells to 3, shrinks to 1.5, settles at 2 and removes itself, 0.25 seconds in all.
    hit->run(engine::sequence(engine::scaleTo(0.1f, 3), engine::scaleTo(0.1f, 1.5f),
                              engine::scaleTo(0.05f, 2), engine::removeSelf()));
}
