/*
 * Sets up the cave scene and turns touches into ray casts. The walls hang in the scroll parent,
 * while the checker is a direct child of the layer. A touch is measured from the fixed anchor, and
 * the resulting angle goes to the checker.
 */
#include "Classes/scene/SpiderMan/SpiderManGameLayer.h"

#include <cmath>

#include "Classes/scene/SceneBase/GLScrollNode.h"
#include "Classes/scene/SpiderMan/DV5PhysicsChecker.h"
#include "Classes/scene/SpiderMan/MD5CurveWallGroup.h"
#include "engine/core/Director.h"

SpiderManGameLayer* SpiderManGameLayer::instance = nullptr;

namespace {

engine::Vec2 anchorPoint() {
    return {engine::director().visibleSize().width / 2, SpiderManGameLayer::kAnchorHeight};
}

}  // namespace

bool SpiderManGameLayer::init() {
    GameLayerBase::init(true);
    instance = this;
    // Must come before the walls, which are added to the scroll parent.
    addScrollParent();
    initCurveWallGroup();
    initPhysicsChecker();
    startGame();
    return true;
}

void SpiderManGameLayer::initCurveWallGroup() {
    walls_ = MD5CurveWallGroup::create();
    getBaseScrollParent()->addChild(walls_);
}

void SpiderManGameLayer::initPhysicsChecker() {
    checker_ = DV5PhysicsChecker::create();
    addChild(checker_);
}

void SpiderManGameLayer::startGame() {}

float SpiderManGameLayer::aimAngle(engine::Vec2 to) {
    engine::Vec2 from = anchorPoint();
    // A point straight above the anchor gives pi / 2; one lower than the anchor gives a negative
    // angle.
    return std::atan2(to.y - from.y, to.x - from.x);
}

bool SpiderManGameLayer::eventTouchBegan(engine::Touch& touch) {
    checker_->rayCast(anchorPoint(), aimAngle(touch.location));
    return true;
}
