/*
 * Turns touches into strikes and a repeating timer into enemies. Each enemy is kept under one of
 * four arm nodes chosen by its direction of travel, so a swipe has to search only the arm opposite
 * to its own direction. Enemies act on their own once started and reach back through the static
 * instance to end the round. The hero's status gates the strikes, and continuing replaces the
 * hero, which puts that status back in play.
 */
#include "Classes/scene/Kungfu/KungfuGameLayer.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "Classes/MusicManager.h"
#include "Classes/scene/Kungfu/KFEnemySprite.h"
#include "Classes/scene/Kungfu/KFGridsNode.h"
#include "Classes/scene/Kungfu/KFRoleSprite.h"
#include "Classes/scene/SceneBase/GameSpeedController.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "engine/core/Director.h"
#include "engine/scene/DrawNode.h"

using namespace engine;

KungfuGameLayer* KungfuGameLayer::instance = nullptr;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kGenerateInterval = 0.5f;
constexpr float kSwipeReach = 10;
constexpr float kTopSpeed = 1.4f, kSpeedRamp = 250;
constexpr float kGameOverDelay = 1.0f;
constexpr int kAttackEffectZ = 4;
constexpr GLDirection kArmOrder[] = {GLDirection::Left, GLDirection::Right, GLDirection::Up,
                                     GLDirection::Down};

Vec2 centre() {
    Size size = director().visibleSize();
    return {size.width / 2, size.height / 2};
}

/// Counts the hits of the whole program's run, so the two hit sounds alternate across rounds.
int hitCount = 0;

}  // namespace

KungfuGameLayer* KungfuGameLayer::create() {
    return engine::create<KungfuGameLayer>();
}

bool KungfuGameLayer::init() {
    arms_.clear();
    touchPoint_ = {};
    GameLayerBase::init(true);
    instance = this;
    addGameBackground();
    drawGrids();
    initPlayer();
    holder_ = Node::create();
    addChild(holder_);
    for (GLDirection direction : kArmOrder) {
        Node* arm = Node::create();
        // The holder owns the arm nodes and the map only points to them, so they must stay in the
        // holder as long as the layer uses the map.
        arms_[direction] = arm;
        holder_->addChild(arm);
    }
    addScoreNode();
    addGuideLayer(
        [this] {
            // The speed ramp is started only here, when the guide is done; continueGame merely
            // takes the controller out of pause.
            getGameSpeedController()->startChangeSpeed(kTopSpeed, kSpeedRamp, true, [] {});
            startGame();
        },
        true);
    return true;
}

void KungfuGameLayer::drawGrids() {
    addChild(KFGridsNode::create());
}

void KungfuGameLayer::initPlayer() {
    player_ = KFPlayerSprite::create();
    player_->setPosition(centre());
    addChild(player_);
}

void KungfuGameLayer::startGame() {
    schedule(&KungfuGameLayer::generateEnemy, kGenerateInterval);
}

void KungfuGameLayer::stopGame() {
    // Only new arrivals stop. Enemies already walking keep their timers, and their walkEnd returns
    // early because the hero is down.
    unschedule(&KungfuGameLayer::generateEnemy);
    getGameSpeedController()->setPaused(true);
}

void KungfuGameLayer::gameover() {
    gameOver(kGameOverDelay);
}

void KungfuGameLayer::continueGame() {
    GameLayerBase::continueGame();
    player_->removeFromParent();
    getGameSpeedController()->setPaused(false);
    initPlayer();
    for (auto& [direction, arm] : arms_) {
        // Empties the arms but keeps the nodes themselves, so the pointers in arms_ stay valid for
        // the next round.
        arm->removeAllChildren();
    }
    startGame();
}

Node* KungfuGameLayer::getArm(GLDirection direction) const {
    auto found = arms_.find(direction);
    // Null for a direction with no arm. hitEnemyWithDirection and generateEnemy use the result
    // unchecked, so they must pass only directions listed in kArmOrder.
    return found == arms_.end() ? nullptr : found->second;
}

GLDirection KungfuGameLayer::getDirection(Vec2 from, Vec2 to) {
    Vec2 way = to - from;
    float angle = std::atan2(way.y, way.x);
    // atan2 gives -180 to 180 degrees; the shift to 0 to 360 lets the quarters be tested in order.
    // Right spans the wrap and needs both ends: a swipe of (10, -5) is about -27, becomes 333 and
    // passes the 315 limit.
    if (angle < 0) {
        angle += 2 * kPi;
    }
    if (angle >= 7 * kPi / 4 || angle < kPi / 4) {
        return GLDirection::Right;
    }
    if (angle < 3 * kPi / 4) {
        return GLDirection::Up;
    }
    return angle < 5 * kPi / 4 ? GLDirection::Left : GLDirection::Down;
}

GLDirection KungfuGameLayer::struckArm(GLDirection direction) {
    switch (direction) {
        case GLDirection::Up:
            return GLDirection::Down;
        case GLDirection::Down:
            return GLDirection::Up;
        case GLDirection::Left:
            return GLDirection::Right;
        default:
            return GLDirection::Left;
    }
}

bool KungfuGameLayer::eventTouchBegan(Touch& touch) {
    if (player_->getGLStatus() != 0) {
        MusicManager::getInstance()->playEffect(EffectType::ObJump);
    }
    touchPoint_ = touch.location;
    // Allows one strike per touch; moveEnd sets it again as soon as the touch has been used.
    handled_ = false;
    return true;
}

void KungfuGameLayer::eventTouchMoved(Touch& touch) {
    // Strikes as soon as the finger has moved 10 units, without waiting for release. A shorter
    // touch is dealt with when it ends.
    if (!handled_ && touch.location.distance(touchPoint_) >= kSwipeReach) {
        moveEnd(touch.location);
    }
}

void KungfuGameLayer::eventTouchEnded(Touch& touch) {
    if (!handled_) {
        moveEnd(touch.location);
    }
}

void KungfuGameLayer::moveEnd(Vec2 point) {
    hitEnemyWithDirection(getDirection(touchPoint_, point));
    handled_ = true;
}

void KungfuGameLayer::hitEnemyWithDirection(GLDirection direction) {
    if (player_->getGLStatus() == 0) {
        return;
    }
    // The hero lunges even if no enemy is in reach.
    player_->shootEnegy(direction);
    for (Node* child : getArm(struckArm(direction))->children()) {
        auto* enemy = static_cast<KFEnemySprite*>(child);
        // A struck enemy stays in its arm until its flight ends, so its status has to be checked
        // as well as its distance. Children are tried in the order they were added, and the return
        // below limits a swipe to one hit.
        if (enemy->getGLStatus() != KFRoleSprite::kInPlay || !enemy->getCloser()) {
            continue;
        }
        enemy->hitOut();
        if (Sprite* flash = player_->showAttackEffect(direction, 1.0f)) {
            flash->setGlobalZ(kAttackEffectZ);
        }
        getScoreNode()->addScore(1, false);
        MusicManager::getInstance()->playEffect(hitCount % 2 == 0 ? EffectType::Huo01 : EffectType::Huo02);
        ++hitCount;
        return;
    }
}

void KungfuGameLayer::generateEnemy(float) {
    // The three lowest bits are all zero once in eight times, so on average seven of eight ticks
    // bring an enemy.
    if ((lrand48() & 7) == 0) {
        return;
    }
    // The remainder 0 to 3 is moved to 1 to 4, and each of these values must have an arm.
    auto direction = GLDirection(lrand48() % 4 + 1);
    KFEnemySprite* enemy = KFEnemySprite::createWithDirection(direction);
    // The enemy is autoreleased, so the arm has to take it before it is left to walk by itself.
    getArm(direction)->addChild(enemy);
    enemy->startWalk();
}

void KungfuGameLayer::drawNode(Vec2 from, Vec2 to) {
    DrawNode* line = DrawNode::create();
    line->drawSegment(from, to, 1, Color4F{0.2549f, 0.2314f, 0.2784f, 0.5f});
    addChild(line);
}
