/*
 * Keeps a pair of pipes around a gap and reports it once to the layer when the hero is past. A
 * refresh sets the gap and starts the frame update, which watches the hero and stops itself at the
 * pass.
 */
#include "Classes/scene/FlappyBird/FBObstacle.h"

#include <algorithm>

#include "Classes/scene/FlappyBird/FBPlayerSprite.h"
#include "Classes/scene/FlappyBird/FlappyBirdGameLayer.h"
#include "Classes/scene/SceneBase/GLBitmask.h"

bool FBObstacleSprite::init() {
    if (!GLSPrite::init("fl_obstacle.png")) {
        return false;
    }
    setScale(kWidth / contentSize().width);
    tiePhysicsBox(kTouchableBitmask, kTag, contentSize(), false);
    return true;
}

bool FBObstacleNode::init() {
    top_ = FBObstacleSprite::create();
    bottom_ = FBObstacleSprite::create();
    addChild(top_);
    addChild(bottom_);
    return true;
}

float FBObstacleNode::gapFor(int count) {
    return std::max(kWidestGap - float(count), kNarrowestGap);
}

void FBObstacleNode::refresh(int count) {
    passed_ = false;
    gap_ = gapFor(count);
    // The node's own origin is the middle of the gap. For count 10 the gap is 440, so the pipes'
    // inner edges lie at 220 and -220.
    top_->setPosition(0, gap_ / 2 + top_->getFactSize(false).height / 2);
    bottom_->setPosition(0, -gap_ / 2 - bottom_->getFactSize(false).height / 2);
    scheduleUpdate();
}

void FBObstacleNode::update(float) {
    FlappyBirdGameLayer* layer = FlappyBirdGameLayer::instance;
    if (passed_ || !layer || !layer->getPlayerSprite()) {
        return;
    }
    const FBPlayerSprite* hero = layer->getPlayerSprite();
    float heroLeft = hero->getWorldPosition().x - hero->getFactSize(false).width / 2;
    // With the hero's left edge at 250, the pair counts as passed once its x is below 145: 250 -
    // 20 > x + 85.
    if (heroLeft - kPassMargin > getWorldPosition().x + kHalfWidth) {
        passed_ = true;
        unscheduleUpdate();
        layer->passObstacleNode(this);
    }
}
