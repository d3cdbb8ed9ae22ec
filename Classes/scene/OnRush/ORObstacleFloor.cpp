// The kinds made of the floor itself: the trapdoor and the crack.
#include "Classes/scene/OnRush/ORGroundGroup.h"
#include "Classes/scene/OnRush/ORGroundSprite.h"
#include "Classes/scene/OnRush/ORObstacleKinds.h"
#include "Classes/scene/OnRush/ORRoleSprite.h"
#include "Classes/scene/OnRush/ORSceneNode.h"
#include "Classes/scene/OnRush/ORVarSpeedTool.h"
#include "Classes/scene/OnRush/OnRushGameLayerBase.h"
#include "Classes/scene/SceneBase/GLViewUtil.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/scene/SceneBase/VKLabel.h"
#include "engine/actions/Actions.h"

namespace {

constexpr float kCountdownDigits = 200;
constexpr int kCountdownZ = 10000;
// Half the tile's width and half its surface height, 500 / 2 and 780 / 2, which puts the digits in
// the middle of the tile's front.
constexpr engine::Vec2 kCountdownOffset{250, 390};
constexpr float kSinkDepth = 2.5f;  // tile heights
constexpr float kSpringCatchDelay = 0.8f;
constexpr int kCrackBelow = 3;

// Null while there is no game layer; a runner that is not null therefore also means that the layer
// exists.
ORRoleSprite* runner() {
    OnRushGameLayerBase* layer = OnRushGameLayerBase::instance;
    return layer ? layer->getRoleSprite() : nullptr;
}

/// Stops the run where it is: the runner leaves the world container for `parent`.
void takeRunner(ORRoleSprite* hero, engine::Node* parent, int z) {
    hero->removeVarSpeedTool();
    GLViewUtil::getInstance()->changeParent(hero, parent);
    hero->setLocalZ(z);
}

}  // namespace

bool ORObstacleSpriteSpring::init() {
    ORObstacleSprite::init();
    // The whole tile, so the trapdoor counts as passed only when the runner is beyond its far
    // edge.
    setExtent(ORGroundSprite::kWidth);
    return true;
}

void ORObstacleSpriteSpring::addCountdown() {
    OnRushGameLayerBase* layer = OnRushGameLayerBase::instance;
    // An existing countdown is kept, so repeated refreshes do not pile up labels. It hangs in the
    // scene parent and not in this obstacle, which is why dead() has to remove it.
    if (countdown_ || !layer || !layer->getSceneParent()) {
        return;
    }
    countdown_ = ScoreNode::create(kCountdownDigits);
    countdown_->setGlobalZ(1);
    countdown_->setVisible(false);
    if (countdown_->getLabel()) {
        countdown_->getLabel()->setAnchor({0.5f, 0.5f});
    }
    layer->getSceneParent()->addChild(countdown_, kCountdownZ);
}

void ORObstacleSpriteSpring::refresh() {
    ORObstacleSprite::refresh();
    caught_ = armed_ = false;
    addCountdown();
    ORGroundSprite* tile = getLinkedGroundSprite();
    if (!tile) {
        return;
    }
    // Has to come before the depth is worked out, because the new picture changes both the content
    // size and the scale read below.
    tile->showPicture(ORGroundSprite::kTrapPicture);
    float sink = kSinkDepth * tile->contentSize().height * tile->scaleY();
    ScoreNode* countdown = countdown_;
    // One cycle: ten counts of 0.125 s fill the 1.25 s of kArmDelay, then the tile tests for a
    // runner, arms, sinks for 0.8 s, rises for 0.8 s and disarms. The two moves are equal and
    // opposite, so the tile ends each cycle where it began.
    auto* loop = engine::sequence(engine::call([countdown] {
                                      countdown->setVisible(true);
                                      countdown->setScore(kCountdownStart);
                                      countdown->startAutoUpdateScore(kCountdownStep, -1, 0);
                                  }),
                                  engine::delay(kArmDelay), engine::call([this] { catchTest(); }),
                                  engine::call([this, countdown] {
                                      armed_ = true;
                                      countdown->setVisible(false);
                                  }),
                                  engine::moveBy(kSinkTime, {0, -sink}), engine::moveBy(kSinkTime, {0, sink}),
                                  engine::call([this] { armed_ = false; }));
    // The loop runs on the tile, yet its callbacks use this obstacle and the countdown, so it must
    // be stopped before either goes.
    tile->run(engine::repeatForever(loop));
    scheduleUpdate();
}

// Reads the tile's present x and not its index; false when the runner or the tile is missing, so
// callers may use both after a true result.
bool ORObstacleSpriteSpring::runnerOnTile() const {
    ORRoleSprite* hero = runner();
    ORGroundSprite* tile = getLinkedGroundSprite();
    return hero && tile &&
           hero->isWithinArea(tile->positionX(), tile->positionX() + ORGroundSprite::kWidth, true);
}

// Called once a cycle, just before the tile sinks. A runner on it becomes its child and goes down
// with it; deadByHit() follows 0.8 s later, as long as the sinking takes.
void ORObstacleSpriteSpring::catchTest() {
    if (caught_ || !runnerOnTile()) {
        return;
    }
    ORRoleSprite* hero = runner();
    hero->setDropping(true);
    caught();
    // After the move: changing parent drops the runner's timers.
    hero->scheduleOnce(
        ORRoleSprite::kSpringDeadKey, [hero](float) { hero->deadByHit(0, 0, 0, 1); }, kSpringCatchDelay);
}

// Expects runnerOnTile() to have held. Setting caught_ keeps catchTest() and update() from taking
// the runner a second time.
void ORObstacleSpriteSpring::caught() {
    caught_ = true;
    OnRushGameLayerBase::instance->pauseGame();
    ORRoleSprite* hero = runner();
    takeRunner(hero, getLinkedGroundSprite(), hero->localZ());
}

// The countdown follows the tile on every update, but the runner is looked at only while the tile
// is armed, from the start of sinking until it is back up.
void ORObstacleSpriteSpring::update(float) {
    ORGroundSprite* tile = getLinkedGroundSprite();
    if (countdown_ && tile) {
        countdown_->setPosition(tile->position() + kCountdownOffset);
    }
    if (!armed_ || caught_ || !runnerOnTile()) {
        return;
    }
    ORRoleSprite* hero = runner();
    // Moves with the tile, so a dropping runner is met at the height the surface has now and not
    // at 780.
    float surface = tile->positionY() + ORGroundSprite::kSurfaceY;
    if (hero->getDropping()) {
        if (hero->positionY() <= surface) {
            // Placed on the surface before caught(), since his position is counted from the tile
            // once he is its child.
            hero->setPositionY(surface);
            caught();
            hero->deadByHit(0.2f, 0, 200, 1);
        }
        return;
    }
    // A runner over the armed tile who is not dropping yet starts to fall here. He joins the
    // tile's parent, one layer in front of the tile, and so does not move with it.
    OnRushGameLayerBase::instance->pauseGame();
    takeRunner(hero, tile->parent(), tile->localZ() + 1);
    hero->dropToBottom(false);
}

void ORObstacleSpriteSpring::dead() {
    unscheduleUpdate();
    // Refreshing the tile stops the loop that uses this obstacle and the countdown, so it comes
    // before both are removed. It also brings back the plain picture and the resting place.
    if (ORGroundSprite* tile = getLinkedGroundSprite()) {
        tile->refresh();
    }
    if (countdown_) {
        countdown_->removeFromParent();
        countdown_ = nullptr;
    }
    // Last, because it takes the obstacle out of its parent and may end its life.
    ORObstacleSprite::dead();
}

// Lets the trap catch the revived runner again; armed_ stays false until the tile's loop next
// sinks it.
void ORObstacleSpriteSpring::roleRelive() {
    caught_ = armed_ = false;
}

bool ORObstacleSpriteCrack::init() {
    ORObstacleSprite::init();
    // The crack uses its own tile and the next one, so it is passed only after both.
    setExtent(2 * ORGroundSprite::kWidth);
    return true;
}

ORGroundSprite* ORObstacleSpriteCrack::nextTile() const {
    OnRushGameLayerBase* layer = OnRushGameLayerBase::instance;
    ORGroundSprite* tile = getLinkedGroundSprite();
    if (!layer || !tile) {
        return nullptr;
    }
    return layer->getGroundGroup()->getGroundSprite(tile->getGroundIndex() + 1);
}

void ORObstacleSpriteCrack::refresh() {
    ORObstacleSprite::refresh();
    ORGroundSprite* tile = getLinkedGroundSprite();
    ORGroundSprite* next = nextTile();
    if (!tile || !next) {
        return;
    }
    // The tiles part by 250 each, giving a gap of 500 after 1.5 s that is closed again after 3 s.
    for (auto [ground, way] : {std::pair{tile, -1.0f}, std::pair{next, 1.0f}}) {
        ground->stopAllActions();
        // The moves are relative, so a tile left off its place by an earlier loop would stay off
        // by that much.
        ground->setPosition(ground->getGroundPosition());
        ground->run(engine::repeatForever(engine::sequence(engine::moveBy(kOpenTime, {way * kOpening, 0}),
                                                           engine::moveBy(kOpenTime, {-way * kOpening, 0}))));
    }
    scheduleUpdate();
}

void ORObstacleSpriteCrack::update(float) {
    ORGroundSprite* tile = getLinkedGroundSprite();
    ORGroundSprite* next = nextTile();
    ORRoleSprite* hero = runner();
    if (!tile || !next || !hero || hero->getDead() || hero->getDropping()) {
        return;
    }
    // The gap runs from this tile's right edge to the next one's left edge, both read as they
    // move. For tile 4 fully open that is 1750 + 500 = 2250 to 2750.
    if (!hero->isWithinArea(tile->positionX() + ORGroundSprite::kWidth, next->positionX(), true)) {
        return;
    }
    // A lower z draws the falling runner behind the tiles' level.
    takeRunner(hero, tile->parent(), tile->localZ() - kCrackBelow);
    hero->dropToBottom(true);
    // One fall is enough; further updates would take the runner again.
    unscheduleUpdate();
}

void ORObstacleSpriteCrack::dead() {
    unscheduleUpdate();
    // The loops belong to the tiles and would go on opening the floor after the obstacle has gone,
    // so both are reset while the link to them still exists.
    if (ORGroundSprite* tile = getLinkedGroundSprite()) {
        tile->refresh();
    }
    if (ORGroundSprite* next = nextTile()) {
        next->refresh();
    }
    ORObstacleSprite::dead();
}
