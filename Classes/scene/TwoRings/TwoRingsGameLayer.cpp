/*
 * Ties the game together: it builds the pieces, starts and stops them, and turns taps and contacts
 * into play. A tap sends the hero across, and dealWithPhysicsNode sorts what the hero touches into
 * balls, handed to meetBall, and energy dots, which are activated. Points go to the score node,
 * scaled by the turn held in TRDataController. A fatal contact kills the hero at once but stops
 * the other pieces only after kStopDelay.
 */
#include "Classes/scene/TwoRings/TwoRingsGameLayer.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>
#include <string>

#include "Classes/MusicManager.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/scene/SceneBase/VKLabel.h"
#include "Classes/scene/SceneBase/VKMoveVarBy.h"
#include "Classes/scene/TwoRings/TRDataController.h"
#include "Classes/scene/TwoRings/TREnemyDot.h"
#include "Classes/scene/TwoRings/TREnemyGroup.h"
#include "Classes/scene/TwoRings/TREnergyDot.h"
#include "Classes/scene/TwoRings/TREnergyNode.h"
#include "Classes/scene/TwoRings/TRGuideNode.h"
#include "Classes/scene/TwoRings/TRRingsNode.h"
#include "Classes/scene/TwoRings/TRRoleDot.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

using namespace engine;

// The current layer, through which TREnergyNode asks about the hero and TRUIView starts a game. It
// can be null, so users check it.
TwoRingsGameLayer* TwoRingsGameLayer::instance = nullptr;

namespace {

constexpr int kHeroZ = 1;
constexpr float kScoreHeight = 60;
constexpr int kScoreZ = 10000;
constexpr float kScoreRise = 150;
constexpr float kScoreLife = 1;

float angleFrom(Vec2 from, Vec2 to) {
    Vec2 d = to - from;
    return std::atan2(d.y, d.x);
}

void play(EffectType effect) {
    MusicManager::getInstance()->playEffect(effect);
}

}  // namespace

bool TwoRingsGameLayer::init() {
    GameLayerBase::init(true);
    instance = this;
    addGameBackground();
    addScoreNode();
    // Must exist before the init calls below, which add their nodes to it.
    pieces_ = Node::create();
    addChild(pieces_);
    initRingsNode();
    initEnergyNode();
    initRoleDot();
    initEnemyGroup();
    addGuideLayer([this] { startGame(); }, true);
    return true;
}

TwoRingsGameLayer::~TwoRingsGameLayer() {
    // A newer layer may already have taken the place before this one is destroyed, and its pointer
    // must stay.
    if (instance == this) {
        instance = nullptr;
    }
}

void TwoRingsGameLayer::initRingsNode() {
    rings_ = TRRingsNode::create();
    pieces_->addChild(rings_);
}

void TwoRingsGameLayer::initEnergyNode() {
    energy_ = TREnergyNode::create(TRRingsNode::energyRadius(director().visibleSize().width), kDots);
    pieces_->addChild(energy_);
}

void TwoRingsGameLayer::initEnemyGroup() {
    enemies_ = TREnemyGroup::create();
    pieces_->addChild(enemies_);
}

void TwoRingsGameLayer::initGuideNode() {
    guide_ = TRGuideNode::create();
    pieces_->addChild(guide_);
}

void TwoRingsGameLayer::initRoleDot() {
    if (hero_) {
        hero_->setDead();
    }
    hero_ = TRRoleDot::create();
    // The z order keeps the hero above the other pieces, so the ball group can be added after it.
    pieces_->addChild(hero_, kHeroZ);
}

void TwoRingsGameLayer::startGame() {
    GameLayerBase::startGame();
    // Must precede the two starts below: the ball group reads the level at once, and the energy
    // node adds the first turn, which a later clearing would wipe out.
    TRDataController::getInstance()->clearData();
    // From the centre straight up to the top of the hero's current ring. small_ is not flipped
    // here, and the lap begins on landing.
    hero_->flyToAnotherRingWithAngle(std::numbers::pi_v<float> / 2);
    hero_->start();
    enemies_->startGame();
    energy_->startGame();
    getScoreNode()->setScore(0);
}

void TwoRingsGameLayer::stopGame() {
    GameLayerBase::stopGame();
    enemies_->stopGame();
    energy_->stopGame();
    director().setTimeScale(1);
}

bool TwoRingsGameLayer::eventTouchBegan(Touch&) {
    // A tap in flight is dropped, not queued, and does not dismiss the guide either.
    if (!hero_ || hero_->getMoving() || hero_->getDeaded()) {
        return false;
    }
    if (guide_) {
        guide_->guideFinished();
        guide_ = nullptr;
    }
    hero_->flyToAnotherRing();
    play(EffectType::Fly01);
    return false;
}

void TwoRingsGameLayer::dealWithPhysicsNode(Node* a, Node* b) {
    // Contacts count only with the hero as the first node. Once it is dead they are all ignored,
    // so the game cannot end twice during the delay.
    if (!a || !b || a != hero_ || hero_->getDeaded()) {
        return;
    }
    if (b->tag() == TREnemyDot::kTag) {
        meetBall(b);
        return;
    }
    auto* dot = dynamic_cast<TREnergyDot*>(b);
    // Dots still spreading from the centre, or already on their way to the score, cannot be taken.
    if (!dot || dot->getMoving() || dot->getFlyingAway()) {
        return;
    }
    if (b->tag() == TREnergyDot::kTag) {
        play(EffectType::Power);
        dot->activate();
    } else if (b->tag() == TREnergyDot::kPowerTag) {
        dot->activate();
        hero_->becomrePowerful();
        play(EffectType::TtBonus);
    }
}

void TwoRingsGameLayer::meetBall(Node* node) {
    auto* ball = dynamic_cast<TREnemyDot*>(node);
    if (!ball) {
        return;
    }
    // The hero is vulnerable only while lapping without power; in flight or powered, it goes on to
    // knock the ball away.
    if (!hero_->getMoving() && !hero_->getPowerFul()) {
        ball->extend();
        // The angle points from the ball to the hero, so the hero is thrown away from it. The
        // knock below uses the reverse direction.
        hero_->hitByEnemy(angleFrom(ball->position(), hero_->position()));
        scheduleOnce(
            "UIViewEnterDelay",
            [this](float) {
                stopGame();
                gameOver(kGameOverDelay);
            },
            kStopDelay);
        play(EffectType::GlJump03);
        return;
    }
    // A ball already knocked away may touch the hero again and must not score twice.
    if (ball->getDeaded()) {
        return;
    }
    ball->hitByPlayer(angleFrom(hero_->position(), ball->position()));
    play(EffectType::GlJump03);
    // The hit count is raised before it is used, so the first ball counts once. The second ball of
    // a flight in turn 3 brings 3 x 2 = 6 times kBallPoints.
    int points = kBallPoints * TRDataController::getInstance()->getCurTurn() * hero_->addShootBallTimes();
    getScoreNode()->addScore(points, false);
    showAddingScore(points, ball->position());
}

void TwoRingsGameLayer::showAddingScore(int points, Vec2 at) {
    VKLabel* label = VKLabel::create(VKLabelType::Score, kScoreHeight);
    label->setString(fmt::format(":{}", points));
    // The ball's position is in its group's space while the label belongs to the layer, so the two
    // match only as long as pieces_ and the group stay unmoved and unscaled.
    label->setPosition(at);
    addChild(label, kScoreZ);
    label->run(sequence(
        spawn(fadeOut(kScoreLife), VKMoveVarBy::create(kScoreLife, {0, kScoreRise}, VarType::Decelerate)),
        removeSelf()));
}
