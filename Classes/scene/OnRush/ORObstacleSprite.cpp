/*
 * Holds what the obstacle kinds share: making deadly parts, starting their loops, scoring and
 * removal. A kind adds its parts and sets its extent in init(), then starts its movement in
 * refresh(). The extent says how far the obstacle reaches to the right of its position, and both
 * the passing test and the coin's place depend on it.
 */
#include "Classes/scene/OnRush/ORObstacleSprite.h"

#include "Classes/scene/OnRush/ORGroundSprite.h"
#include "Classes/scene/OnRush/ORObstaclePhysicsSprite.h"
#include "Classes/scene/OnRush/ORRoleSprite.h"
#include "Classes/scene/OnRush/OnRushGameLayerBase.h"
#include "Classes/scene/SceneBase/GLCoinSprite.h"
#include "Classes/scene/SceneBase/GLShuffle.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

namespace {

// Long enough to have no end in practice: any runner beyond the obstacle counts as past it.
constexpr float kPassReach = 100000;
constexpr int kCoinZ = -1;

}  // namespace

bool ORObstacleSprite::init() {
    GLSPrite::init();
    return true;
}

// A screen 1920 high leaves 1920 - 780 = 1140.
float ORObstacleSprite::freeHeight() {
    return engine::director().visibleSize().height - ORGroundSprite::kSurfaceY;
}

void ORObstacleSprite::refresh() {
    passed_ = false;
}

void ORObstacleSprite::dead() {
    setDead();
    removeFromParent();
}

// Adds a point each time it succeeds, so the caller has to test getPassed() first. An obstacle at
// 2000 with an extent of 500 is passed from 2500 on.
bool ORObstacleSprite::checkPassed() {
    OnRushGameLayerBase* layer = OnRushGameLayerBase::instance;
    ORRoleSprite* runner = layer ? layer->getRoleSprite() : nullptr;
    float from = positionX() + extent_;
    if (!runner || !runner->isWithinArea(from, from + kPassReach, true)) {
        return false;
    }
    passed_ = true;
    if (layer->getScoreNode()) {
        layer->getScoreNode()->addScore(1, false);
    }
    return true;
}

ORObstaclePhysicsSprite* ORObstacleSprite::addPart(const char* picture, engine::Vec2 anchor,
                                                   engine::Node* parent) {
    ORObstaclePhysicsSprite* part = ORObstaclePhysicsSprite::create(picture);
    part->setAnchor(anchor);
    (parent ? parent : this)->addChild(part);
    return part;
}

void ORObstacleSprite::runLoopAfter(engine::Node* node, float delay, engine::FiniteTimeAction* loop) {
    // The loop is not run until the delay is over, so this reference, copied into the callback,
    // keeps it alive meanwhile. Stopping the node's actions during the delay cancels the loop too.
    engine::Ref<engine::FiniteTimeAction> keep(loop);
    node->run(engine::sequence(engine::delay(delay),
                               engine::call([node, keep] { node->run(engine::repeatForever(keep.get())); })));
}

void ORObstacleSprite::addCoinSprite() {
    float x = glrandom::fraction() * extent_;
    GLCoinSprite* coin = GLCoinSprite::generateCoinSprite(this, {x, ORGroundSprite::kSurfaceY},
                                                          GLCoinActionType::None, true, false);
    if (coin) {
        coin->setAnchor({0.5f, 0});
        // Behind the obstacle's parts, which are added without a z of their own.
        coin->setLocalZ(kCoinZ);
    }
}
