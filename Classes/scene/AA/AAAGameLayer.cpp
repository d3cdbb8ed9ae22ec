/*
 * Referees the round between the row of ropes and the disc, which reach each other through the
 * static instance. A tap clears canTap and drops the centre figure; the disc judges the landing,
 * then either starts a new turn or lets the row step on. canTap returns when that movement ends,
 * so one figure falls at a time.
 */
#include "Classes/scene/AA/AAAGameLayer.h"

#include "Classes/scene/AA/AACircleNode.h"
#include "Classes/scene/AA/AARoleGroup.h"
#include "Classes/scene/SceneBase_1_1/GLShapeDrawer.h"
#include "engine/core/Director.h"

AAAGameLayer* AAAGameLayer::instance = nullptr;

AAAGameLayer::~AAAGameLayer() {
    // When the game is entered again, the new layer takes the slot before the old one is
    // destroyed; the old one must not clear it then.
    if (instance == this) {
        instance = nullptr;
    }
}

// The first turn is laid out at once, under the card, whose touch only closes it.
bool AAAGameLayer::init() {
    GameLayerBase::init(true);
    instance = this;
    canTap = true;
    turn_ = 0;
    dropping_ = nullptr;
    const engine::Size canvas = engine::director().visibleSize();
    const float barY = canvas.height - AARoleGroup::kBelowTop;
    addChild(GLShapeDrawer::drawSolidLine({0, barY}, {canvas.width, barY}));
    initRoleGroup();
    initCircleNode();
    addScoreNode();
    addGuideLayer([] {}, true);
    newTurn();
    return true;
}

void AAAGameLayer::initRoleGroup() {
    group_ = AARoleGroup::create();
    addChild(group_);
}

void AAAGameLayer::initCircleNode() {
    circle_ = AACircleNode::create();
    circle_->setPosition(engine::director().visibleSize().width / 2, AACircleNode::kCentreY);
    addChild(circle_);
}

void AAAGameLayer::newTurn() {
    ++turn_;
    // The disc goes first, because the row asks it how many sectors, and so how many ropes, the
    // turn has.
    circle_->generateNewCircle(turn_, turn_ > 1);
    group_->startNewTurn(turn_, turn_ > 1);
}

// Where the touch lands does not matter.
bool AAAGameLayer::eventTouchBegan(engine::Touch&) {
    const bool could = canTap;
    if (canTap) {
        canTap = false;
        group_->dropCurrentRole();
    }
    return could;
}

void AAAGameLayer::startGame() {
    GameLayerBase::startGame();
}

void AAAGameLayer::pauseGame() {
    GameLayerBase::pauseGame();
    canTap = false;
}

// Lays the same turn out again without slides: landed figures go with the old disc, and the row is
// shuffled anew.
void AAAGameLayer::continueGame() {
    GameLayerBase::continueGame();
    canTap = true;
    circle_->generateNewCircle(turn_, false);
    group_->startNewTurn(turn_, false);
}
