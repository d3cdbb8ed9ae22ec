/*
 * Runs the round: it owns the sequence of levels, turns swipes into hops of the hero and tests
 * each frame whether a monster catches it. A level change is a chain of timed steps, from
 * gotoNewLevel() through newLevelAppear() to startNewLevel(), and levelChange_ stays true along
 * the whole chain to hold back touches and collision tests. Grid and hero are replaced during
 * play, so the pointers to them are set anew by initCubeGroup() and initLeadSprite(), and the grid
 * has to be there before the hero is started on it.
 */
#include "Classes/scene/FillAll/FillAllGameLayerBase.h"

#include <cmath>
#include <numbers>

#include "Classes/scene/FillAll/FACubeGroup.h"
#include "Classes/scene/FillAll/FAEnemyGroup.h"
#include "Classes/scene/FillAll/FAEnemySprite.h"
#include "Classes/scene/FillAll/FALeadSprite.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/scene/SceneBase/VKLabel.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"
#include "engine/core/Director.h"

using namespace engine;

FillAllGameLayerBase* FillAllGameLayerBase::instance = nullptr;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kGridZ = 0, kEnemyZ = 1, kLeadZ = 2, kLabelZ = 3;
constexpr float kStopRidingDelay = 0.4f;
constexpr float kSinkDelay = 0.5f, kSinkTime = 0.7f;
constexpr float kLabelHeight = 400, kLabelOffset = 200;
// The label's steps end together with kNewLevelDelay: 1.2 + 0.4 + 0.4 + 0.4 = 2.4 s. Its wait
// covers the sinking, 0.5 + 0.7 = 1.2 s. Change these times together.
constexpr float kLabelWait = 1.2f, kLabelMove = 0.4f, kLabelRest = 0.4f;
constexpr float kNewLevelDelay = 2.4f, kRiseTime = 0.8f;

Size window() {
    return director().visibleSize();
}

}  // namespace

bool FillAllGameLayerBase::init() {
    GameLayerBase::init(true);
    // Set before the children are made, because the figures reach the grid through it.
    instance = this;
    curLevel_ = 1;
    levelChange_ = false;
    initCubeGroup();
    initLeadSprite();
    enemyGroup_ = FAEnemyGroup::create();
    addChild(enemyGroup_, kEnemyZ);
    addScoreNode();
    lead_->start();
    addGuideLayer([this] { startGame(); }, true);
    return true;
}

void FillAllGameLayerBase::initLeadSprite() {
    lead_ = FALeadSprite::create();
    addChild(lead_, kLeadZ);
}

// Builds the grid for curLevel_, so the level must be up to date before the call. After a continue
// the level is unchanged and the same number is used again.
void FillAllGameLayerBase::initCubeGroup() {
    if (cubeGroup_) {
        cubeGroup_->removeFromParent();
    }
    cubeGroup_ = FACubeGroup::create(curLevel_);
    addChild(cubeGroup_, kGridZ);
}

void FillAllGameLayerBase::startGame() {
    GameLayerBase::startGame();
    enemyGroup_->generateNewEnemy();
    scheduleUpdate();
}

void FillAllGameLayerBase::pauseGame() {
    GameLayerBase::pauseGame();
    unscheduleUpdate();
}

void FillAllGameLayerBase::showContinuePage() {
    GameLayerBase::showContinuePage();
    enemyGroup_->removeAllEnemys();
    lead_->removeFromParent();
    // update() tests this pointer, so no collision is checked until continueGame() makes a new
    // hero.
    lead_ = nullptr;
}

void FillAllGameLayerBase::continueGame() {
    GameLayerBase::continueGame();
    initCubeGroup();
    initLeadSprite();
    lead_->start();
    enemyGroup_->generateNewEnemy();
    scheduleUpdate();
}

void FillAllGameLayerBase::update(float) {
    if (lead_ && !lead_->getDead() && !levelChange_) {
        checkCollision();
    }
}

void FillAllGameLayerBase::checkCollision() {
    Rect hero = lead_->getWorldBoundBox(false);
    for (FAEnemySprite* enemy : enemyGroup_->getEnemies()) {
        // Overlapping boxes alone are not enough; the cells must agree too, as a figure in mid-hop
        // can overlap a neighbour it does not touch on the grid.
        if (enemy->getWorldBoundBox(false).intersects(hero) && collision(*lead_, *enemy)) {
            lead_->runDead();
            return;
        }
    }
}

// With both in the air, only a swap of cells counts: hero from (2,3) to (2,4) while the monster
// goes from (2,4) to (2,3). Otherwise a hopping monster never catches, nor is a hero caught in the
// shut middle of its hop. In the remaining cases the present cells are compared, and each one's
// present cell with the other's previous one.
bool FillAllGameLayerBase::collision(const FARoleSprite& lead, const FARoleSprite& enemy) {
    if (lead.getJumping() && enemy.getJumping()) {
        return lead.getPrePos() == enemy.getPos() && lead.getPos() == enemy.getPrePos();
    }
    if ((lead.getJumping() && !lead.getCanCheckCollisionWhenJump()) || enemy.getJumping()) {
        return false;
    }
    return lead.getPos() == enemy.getPos() || lead.getPrePos() == enemy.getPos() ||
           lead.getPos() == enemy.getPrePos();
}

// Each direction owns a quarter turn centred on its axis. A swipe by (10, -30) has the angle
// -1.25, which becomes 5.03 after adding a full turn; that lies between 5/4 pi (3.93) and 7/4 pi
// (5.50), so it is Down.
FADirection FillAllGameLayerBase::getSwipeDirection(Vec2 from, Vec2 to) {
    Vec2 way = to - from;
    float angle = std::atan2(way.y, way.x);
    if (angle < 0) {
        angle += 2 * kPi;
    }
    if (angle >= 7 * kPi / 4 || angle < kPi / 4) {
        return FADirection::Right;
    }
    if (angle < 3 * kPi / 4) {
        return FADirection::Up;
    }
    return angle < 5 * kPi / 4 ? FADirection::Left : FADirection::Down;
}

bool FillAllGameLayerBase::eventTouchBegan(Touch& touch) {
    if (!getGameStart()) {
        startGame();
        return false;
    }
    if (lead_->getDead() || levelChange_) {
        return false;
    }
    touchStart_ = touch.location;
    return true;
}

void FillAllGameLayerBase::eventTouchMoved(Touch&) {}

void FillAllGameLayerBase::eventTouchEnded(Touch& touch) {
    // Short touches are dropped here, so getSwipeDirection() is not asked about a touch without a
    // real direction; a zero way would read as Right.
    if (touch.location.distance(touchStart_) <= kSwipeReach) {
        return;
    }
    lead_->leadJump(getSwipeDirection(touchStart_, touch.location));
}

void FillAllGameLayerBase::gotoNewLevel() {
    levelChange_ = true;
    lead_->setPassed(true);
    getScoreNode()->addScore(curLevel_, false);
    enemyGroup_->stopAllEnemys();
    // The hero lets go of its tile at 0.4 s, before both start to sink at 0.5 s, so that its own
    // move is not mixed with following the tile.
    lead_->run(sequence(delay(kStopRidingDelay), call([this] { lead_->prepareForNextTurn(); })));
    float height = window().height;
    for (Node* node : std::initializer_list<Node*>{lead_, enemyGroup_, cubeGroup_}) {
        node->run(sequence(delay(kSinkDelay), easeBackIn(moveBy(kSinkTime, {0, -height}))));
    }
    showNextLevelNumber();
    scheduleOnce(&FillAllGameLayerBase::newLevelAppear, kNewLevelDelay);
}

void FillAllGameLayerBase::showNextLevelNumber() {
    Size size = window();
    VKLabel* label = VKLabel::create(VKLabelType::Score, kLabelHeight);
    // curLevel_ still holds the cleared level here; newLevelAppear() raises it later.
    label->setNumber(curLevel_ + 1);
    label->setPosition({size.width / 2, size.height + kLabelOffset});
    addChild(label, kLabelZ);
    label->run(sequence(delay(kLabelWait), easeBackOut(moveTo(kLabelMove, {size.width / 2, size.height / 2})),
                        delay(kLabelRest), easeBackIn(moveTo(kLabelMove, {size.width / 2, -kLabelOffset})),
                        removeSelf()));
}

void FillAllGameLayerBase::newLevelAppear(float) {
    ++curLevel_;
    initCubeGroup();
    enemyGroup_->removeAllEnemys();
    float height = window().height;
    // The new grid starts one window height below its place and rises by that same height, ending
    // at y 0.
    cubeGroup_->setPosition({0, -height});
    cubeGroup_->run(sequence(easeBackOut(moveBy(kRiseTime, {0, height})), call([this] { startNewLevel(); })));
    lead_->start();
}

void FillAllGameLayerBase::startNewLevel() {
    levelChange_ = false;
    // The group sank by a window height with the old level, so it is put back before new monsters
    // are made in it.
    enemyGroup_->setPosition({0, 0});
    enemyGroup_->generateNewEnemy();
}
