// The members of the climbing games' layer frame; included only by the game layer's source,
// which instantiates the frame for its own classes.
#pragma once

#include "Classes/scene/Climb/ClimbGameLayer.h"
#include "Classes/scene/SceneBase/GLGameView.h"
#include "engine/core/Director.h"

// The instance is set before the parts are made, so code that runs during their creation can find
// the layer. The camera node must come before the column and the hero, which are added to it;
// getLeadSprite() is still null while the first obstacles are made.
template <class Self, class Scroll, class Lead, class Group>
bool ClimbGameLayer<Self, Scroll, Lead, Group>::init() {
    GameLayerBase::init(true);
    instance = static_cast<Self*>(this);
    initScrollNode();
    initObstacleGroup();
    initLeadSprite();
    addScoreNode();
    // No update is scheduled here: the round starts when the guide layer calls back.
    addGuideLayer([this] { startGame(); }, false);
    return true;
}

template <class Self, class Scroll, class Lead, class Group>
void ClimbGameLayer<Self, Scroll, Lead, Group>::initScrollNode() {
    scrollNode_ = Scroll::create();
    addChild(scrollNode_);
    GLGameView* view = GLGameView::create();
    view->addVerticalCloud();
    scrollNode_->addChild(view);
}

template <class Self, class Scroll, class Lead, class Group>
void ClimbGameLayer<Self, Scroll, Lead, Group>::initObstacleGroup() {
    obstacleGroup_ = Group::create();
    scrollNode_->addChild(obstacleGroup_);
}

template <class Self, class Scroll, class Lead, class Group>
void ClimbGameLayer<Self, Scroll, Lead, Group>::initLeadSprite() {
    leadSprite_ = Lead::create();
    scrollNode_->addChild(leadSprite_, kHeroZ);
}

template <class Self, class Scroll, class Lead, class Group>
void ClimbGameLayer<Self, Scroll, Lead, Group>::startGame() {
    GameLayerBase::startGame();
    scheduleUpdate();
}

template <class Self, class Scroll, class Lead, class Group>
void ClimbGameLayer<Self, Scroll, Lead, Group>::pauseGame() {
    GameLayerBase::pauseGame();
    // The camera, the column and the hero get their step from update(), so this one call holds all
    // three.
    unscheduleUpdate();
}

template <class Self, class Scroll, class Lead, class Group>
void ClimbGameLayer<Self, Scroll, Lead, Group>::continueGame() {
    GameLayerBase::continueGame();
    leadSprite_->relive();
    scheduleUpdate();
}

template <class Self, class Scroll, class Lead, class Group>
void ClimbGameLayer<Self, Scroll, Lead, Group>::update(float dt) {
    // The camera moves first, so the column measures its lowest obstacle against this frame's
    // view. The hero comes last: what its step changes reaches the other two in the next frame.
    scrollNode_->update(dt);
    obstacleGroup_->update(dt);
    leadSprite_->update(dt);
}

template <class Self, class Scroll, class Lead, class Group>
void ClimbGameLayer<Self, Scroll, Lead, Group>::dealWithPhysicsNode(engine::Node* self, engine::Node* other) {
    // Only the order hero, hazard counts; the same pair reported the other way round does nothing.
    if (self->tag() == kHeroTag && other->tag() == kHazardTag) {
        leadSprite_->dead(true);
    }
}

template <class Self, class Scroll, class Lead, class Group>
void ClimbGameLayer<Self, Scroll, Lead, Group>::endRound() {
    if (instance) {
        instance->gameOver(0);
    }
}

template <class Self, class Scroll, class Lead, class Group>
void ClimbGameLayer<Self, Scroll, Lead, Group>::placeHeroBelowTarget(float heroY) {
    const auto* target = getObstacleGroup()->getTargetObstacleNode();
    if (!target) {
        return;
    }
    // With obstacles 1800 apart, 1200 below the target is 600 above the one before it.
    leadSprite_->setPosition(engine::director().visibleSize().width / 2, target->positionY() - kReviveBelow);
    // Measured after the hero has been placed: if it shows at 1000 and heroY is 400, the camera
    // node moves by -600.
    scrollNode_->setPositionY(scrollNode_->positionY() + heroY - leadSprite_->getWorldPosition().y);
}
