/*
 * Ties the hero, rings, tools and score into one game and routes touches and contacts to them. The
 * parts find each other through the static instance, so it has to be set before any of them
 * starts. A death reaches pauseGame() from the hero, and continueGame() clears the tools, revives
 * the hero and restarts the timed score.
 */
#include "Classes/scene/Orbitum/OrbitumGameLayerBase.h"

#include "Classes/scene/Orbitum/OBCircleNode.h"
#include "Classes/scene/Orbitum/OBCircleSprite.h"
#include "Classes/scene/Orbitum/OBEnergyProgress.h"
#include "Classes/scene/Orbitum/OBLeadSprite.h"
#include "Classes/scene/Orbitum/OBToolGroup.h"
#include "Classes/scene/SceneBase/GameSpeedController.h"
#include "Classes/scene/SceneBase/ScoreNode.h"

OrbitumGameLayerBase* OrbitumGameLayerBase::instance = nullptr;

namespace {

constexpr int kEndless = -1;

}  // namespace

OrbitumGameLayerBase::~OrbitumGameLayerBase() {
    // If a newer layer has already taken over the pointer, destroying the old one must leave it
    // alone.
    if (instance == this) {
        instance = nullptr;
    }
}

// The hero circles its ring behind the card; the rings wait for the game to start.
bool OrbitumGameLayerBase::init() {
    GameLayerBase::init(true);
    instance = this;
    OBCircleSprite::loadRadiusDrawnode();
    OBToolSpriteScore::resetCounters();
    initLeadSprite();
    initCircleNode();
    initToolGroup();
    addScoreNode();
    // The hero asks the circle node for its first ring through the instance, so this must follow
    // initCircleNode() and the assignment of instance.
    lead_->start();
    addGuideLayer([this] { startGame(); }, true);
    return true;
}

void OrbitumGameLayerBase::initLeadSprite() {
    lead_ = OBLeadSprite::create();
    addChild(lead_);
}

void OrbitumGameLayerBase::initCircleNode() {
    circles_ = OBCircleNode::create();
    addChild(circles_);
}

void OrbitumGameLayerBase::initToolGroup() {
    tools_ = OBToolGroup::create();
    addChild(tools_);
}

// init() does not call this, so getEnergyProgress() returns null until someone does.
void OrbitumGameLayerBase::initEnergyProgress() {
    energy_ = OBEnergyProgress::create();
    addChild(energy_);
}

void OrbitumGameLayerBase::startGame() {
    GameLayerBase::startGame();
    circles_->start();
    getGameSpeedController()->startChangeSpeed(kTopSpeed, kSpeedUpTime, true, nullptr);
    getScoreNode()->startAutoUpdateScore(kScoreInterval, 1, kEndless);
}

void OrbitumGameLayerBase::pauseGame() {
    GameLayerBase::pauseGame();
    getScoreNode()->stopAutoUpdateScore();
}

void OrbitumGameLayerBase::continueGame() {
    GameLayerBase::continueGame();
    // The tools go before the hero comes back, so it can't revive on top of a thorn.
    tools_->removeAllChildren();
    lead_->relive();
    getScoreNode()->startAutoUpdateScore(kScoreInterval, 1, kEndless);
}

bool OrbitumGameLayerBase::eventTouchBegan(engine::Touch&) {
    // The touch that starts the game does not also jump, and touches during a pause do nothing.
    if (!getGameStart()) {
        startGame();
    } else if (!getGamePause()) {
        lead_->jumpToNextCircle();
    }
    return false;
}

void OrbitumGameLayerBase::dealWithPhysicsNode(engine::Node* self, engine::Node* other) {
    // Contacts reported after a death or during a pause are dropped, so they neither score nor
    // kill.
    if (getGamePause()) {
        return;
    }
    if (self->tag() == kHeroTag && other->tag() == kHazardTag) {
        // The hazard tag is not reserved for tools, Relay bricks carry it as well, so the type is
        // checked before the call.
        if (auto* tool = dynamic_cast<OBToolSprite*>(other)) {
            tool->collisiedByLead();
        }
    }
}
