/*
 * Runs a round by moving the world past a runner that stands still. The runner and the game base
 * are siblings under a turned node, and an endless move on the base carries the corridor against
 * the heading; a tap flips the heading and replaces that move. Each frame steps the physics world,
 * and a contact with a wall comes back here to end the round. The guide's callback starts play
 * once init has built the nodes.
 */
#include "Classes/scene/CrazyRun/CrazyRunGameLayer.h"

#include <cmath>
#include <numbers>

#include "Classes/MusicManager.h"
#include "Classes/scene/CrazyRun/CRRoadGroup.h"
#include "Classes/scene/CrazyRun/CRRoadLine.h"
#include "Classes/scene/CrazyRun/CRRoadNode.h"
#include "Classes/scene/CrazyRun/CRRoleSprite.h"
#include "Classes/scene/SceneBase/GLViewUtil.h"
#include "Classes/scene/SceneBase/GameSpeedController.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

using engine::Vec2;

CrazyRunGameLayer* CrazyRunGameLayer::instance = nullptr;

namespace {

constexpr int kRoleZ = 1;
constexpr float kScoreInterval = 0.1f;
constexpr float kTopTimeScale = 1.3f;
constexpr float kRampSeconds = 200;
constexpr float kGameOverDelay = 0.5f;

// The world moves opposite to the heading: Left gives (1600, 0), so the corridor slides to the
// right.
Vec2 worldVelocity(CRRoadPoint::Direction heading) {
    const float v = CrazyRunGameLayer::kWorldSpeed;
    switch (heading) {
        case CRRoadPoint::Up:
            return {0, -v};
        case CRRoadPoint::Down:
            return {0, v};
        case CRRoadPoint::Left:
            return {v, 0};
        case CRRoadPoint::Right:
            return {-v, 0};
    }
    return {};
}

}  // namespace

CrazyRunGameLayer::~CrazyRunGameLayer() {
    // A newer layer may already have taken the pointer, which must then stay.
    if (instance == this) {
        instance = nullptr;
    }
}

bool CrazyRunGameLayer::init() {
    GameLayerBase::init(true);
    instance = this;
    // Has to come before the road group is created, since its init asks for the first pieces at
    // once; with the old chain in place they would begin where the last round's corridor ended.
    CRRoadManager::getInstance()->clear();
    heading_ = CRRoadPoint::Up;
    running_ = false;
    gameNode_ = engine::Node::create();
    addChild(gameNode_);
    roleSprite_ = CRRoleSprite::create();
    const engine::Size canvas = engine::director().visibleSize();
    roleSprite_->setPosition(Vec2(canvas.width / 2, canvas.height / 3));
    gameNode_->addChild(roleSprite_, kRoleZ);
    gameBase_ = engine::Node::create();
    gameNode_->addChild(gameBase_);
    roadGroup_ = CRRoadGroup::create();
    gameBase_->addChild(roadGroup_);
    const Vec2 before = roleSprite_->position();
    gameNode_->setRotation(kTurn);
    // The turn goes about the node's origin and would carry the runner away from its place, so the
    // node is shifted back by the difference. If the turn takes the runner from (400, 400) to
    // (566, 0), the shift is (-166, 400).
    gameNode_->setPosition(before - gameNode_->convertToWorld(before));
    addScoreNode();
    addGuideLayer([this] { readyStartGame(0); }, true);
    return true;
}

void CrazyRunGameLayer::startGame() {
    GameLayerBase::startGame();
    refrestStatusWhenDirectionChanged();
    roadGroup_->startGame();
    getScoreNode()->startAutoUpdateScore(kScoreInterval, 1, -1);
    getGameSpeedController()->startChangeSpeed(kTopTimeScale, kRampSeconds, true, nullptr);
    scheduleUpdate();
    running_ = true;
}

void CrazyRunGameLayer::readyStartGame(float delay) {
    if (delay <= 0) {
        startGame();
        return;
    }
    run(engine::sequence(engine::delay(delay), engine::call([this] { startGame(); })));
}

void CrazyRunGameLayer::refrestStatusWhenDirectionChanged() {
    // The old move must go first, or the corridor would keep drifting along the previous heading
    // as well.
    gameBase_->stopAllActions();
    const Vec2 v = worldVelocity(heading_);
    gameBase_->run(engine::repeatForever(engine::moveBy(1, v)));
    roleSprite_->walkWithDirection(heading_);
    // Half a turn converts the world's direction into the runner's: for Up, atan2(-1600, 0) is
    // -pi/2, and adding pi gives pi/2. The angle is measured inside the game node, before its turn
    // of 45 degrees.
    headingAngle_ = std::atan2(v.y, v.x) + std::numbers::pi_v<float>;
}

bool CrazyRunGameLayer::eventTouchBegan(engine::Touch&) {
    // A tap after the crash would otherwise set the stopped corridor moving again.
    if (roleSprite_->getGlRoleDead()) {
        return false;
    }
    heading_ = heading_ == CRRoadPoint::Up ? CRRoadPoint::Left : CRRoadPoint::Up;
    MusicManager::getInstance()->playEffect(EffectType::GlPower);
    refrestStatusWhenDirectionChanged();
    return true;
}

// The world is moved by actions, so the physics world only places bodies and finds contacts;
// it runs at a fixed rate whatever the frame time and the time scale.
void CrazyRunGameLayer::update(float) {
    engine::Scene* root = scene();
    engine::PhysicsWorld* world = root ? root->physicsWorld() : nullptr;
    if (!world) {
        return;
    }
    // Three steps of 1/180 make 1/60 of a second per call.
    for (int i = 0; i < kPhysicsSteps; ++i) {
        world->step(kPhysicsStep);
    }
}

void CrazyRunGameLayer::dealWithPhysicsNode02(engine::Node* self, engine::Node* other, Vec2 point) {
    if (roleSprite_->getGlRoleDead() || self->tag() != CRRoleSprite::kRunnerTag ||
        other->tag() != CRRoadLine::kWallTag) {
        return;
    }
    // The wall tag tested above is what makes this cast valid, as a road node adds its walls as
    // direct children.
    auto* road = static_cast<CRRoadNode*>(other->parent());
    // A runner with rank to spare loses one and takes the direction of the piece it hit: going up
    // into a wall of a Left piece, it turns left.
    if (!roleSprite_->isMinRank()) {
        roleSprite_->minusRank();
        heading_ = road->getRoadPoint().direction;
        refrestStatusWhenDirectionChanged();
        return;
    }
    killRunner(point, road);
}

// The contact point is in scene space; the runner lives in the turned game node.
void CrazyRunGameLayer::killRunner(Vec2 point, CRRoadNode* road) {
    GLViewUtil::getInstance()->shakeNode(roleSprite_, GLViewUtil::kShakeForever);
    pauseGame();
    gameOver(kGameOverDelay);
    const float back = roleSprite_->getFactSize(false).height / 2;
    // Points back along the way the runner came, so that its centre ends half its height short of
    // the contact. Heading up with a height of 100, it is placed 50 below the point.
    const float angle = headingAngle_ + std::numbers::pi_v<float>;
    const Vec2 local = gameNode_->convertToLocal(point);
    roleSprite_->setPosition(local + Vec2(std::cos(angle) * back, std::sin(angle) * back));
    roleSprite_->crashAndDead();
    hitRoad_ = road;
}

void CrazyRunGameLayer::pauseGame() {
    GameLayerBase::stopGame();
    getScoreNode()->stopAutoUpdateScore();
    roadGroup_->stopGame();
    gameBase_->stopAllActions();
    getGameSpeedController()->setPaused(true);
}

void CrazyRunGameLayer::continueGame() {
    GameLayerBase::continueGame();
    engine::logError("continueGame: the round cannot be continued");
}
