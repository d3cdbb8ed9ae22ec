/*
 * Keeps a chain of stages ahead of the hero and settles the hero's contact with them. Each stage
 * is placed from the right edge and gap centre of last_, so the order of resetStatus() calls is
 * the order of the chain. Every frame update() recycles stages far to the left, starts a fall when
 * a stage's end passes the hero, and tests collisions while the hero is airborne and alive.
 * Positions are compared in world coordinates because the group rides on the scrolling node.
 */
#include "Classes/scene/Thief/THStageGroup.h"

#include <cstdlib>

#include "Classes/scene/SceneBase/GameLayerBase.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/scene/Thief/THJumpDataManager.h"
#include "Classes/scene/Thief/THRoleSprite.h"
#include "Classes/scene/Thief/THStageNode.h"
#include "engine/core/Director.h"
#include "engine/scene/NineSliceSprite.h"

using engine::Vec2;

namespace {

constexpr float kFirstExtra = 100;
constexpr float kMinWidth = 500, kWidthSpread = 300;

/// lrand48 brought into [0, 1).
float unit() {
    return float(lrand48()) / 2147483648.0f;
}

engine::Size canvas() {
    return engine::director().visibleSize();
}

}  // namespace

bool THStageGroup::init(THRoleSprite* hero) {
    hero_ = hero;
    for (THStageNode*& stage : stages_) {
        stage = THStageNode::create();
        addChild(stage);
        resetStatus(stage);
    }
    return true;
}

void THStageGroup::resetStatus(THStageNode* stage) {
    const engine::Size screen = canvas();
    if (!last_) {
        // The first stage reaches 50 past both sides of the window: on a width of 1080 it runs
        // from -50 to 1130.
        stage->resetStatus(true, screen.height / 2, screen.width + kFirstExtra);
        stage->setPosition(screen.width / 2, 0);
        THStageNode::s_lastVisitedStageNode = stage;
    } else {
        // The step goes up from a centre in the lower half and down from the upper half, which
        // holds the chain around the middle. Clamping the centre can only shorten the step; the
        // gap keeps its width.
        const Vec2 offset = getRandStageDistancePoint(last_->getCenterY() <= screen.height / 2);
        const float centre =
            std::max(kGapMargin, std::min(last_->getCenterY() + offset.y, screen.height - kGapMargin));
        const float width = kMinWidth + kWidthSpread * unit();
        stage->resetStatus(false, centre, width);
        stage->setPosition(last_->positionX() + last_->getWidth() / 2 + offset.x + width / 2, 0);
    }
    stage->setPreWorldPosX(stage->getWorldX());
    last_ = stage;
}

Vec2 THStageGroup::getRandStageDistancePoint(bool up) const {
    // The scale stays below the 1 the hero jumps with, which leaves a reserve. With a = 0.6 and r
    // = 0.5 the two heights are 270 and 180, so the step is 225 and the gap 87.5% of the span.
    const float a = unit() * 0.5f + 0.35f;
    THJumpDataManager* jumps = THJumpDataManager::getInstance();
    const THJumpData first = jumps->getJumpData(1, a), second = jumps->getJumpData(2, a);
    const float span = first.distance + second.distance;
    const float r = unit();
    const float dy = (first.height + second.height) * (1 - r);
    return {0.75f * span + 0.25f * span * r, up ? dy : -dy};
}

void THStageGroup::startRun() {
    scheduleUpdate();
}

void THStageGroup::stopRun() {
    unscheduleUpdate();
    unscheduleAllCallbacks();
}

void THStageGroup::update(float) {
    const float width = canvas().width;
    for (THStageNode* stage : stages_) {
        // A stage is reused once its right edge is a whole window width left of the window.
        if (stage->getWorldX() + stage->getWidth() / 2 < -width) {
            resetStatus(stage);
        }
        checkRunEnd(*stage);
        // Asked anew for each stage, since a landing or crash on one ends the test for the rest.
        if (hero_->getJumping() && !hero_->getDead()) {
            checkJumpCollision(*stage);
        }
    }
}

void THStageGroup::checkRunEnd(THStageNode& stage) {
    const float half = stage.getWidth() / 2, now = stage.getWorldX();
    // True in the one frame in which the stage's right edge passes the hero. With half = 300,
    // moving from -95 to -107 takes the edge from 205 to 193, across 200.
    if (!hero_->getJumping() && stage.getPreWorldPosX() + half >= THRoleSprite::kX &&
        now + half < THRoleSprite::kX) {
        hero_->jump(false);
    }
    // Updated in the air too, so an edge passed during a jump does not start a fall after landing.
    stage.setPreWorldPosX(now);
}

void THStageGroup::checkJumpCollision(THStageNode& stage) {
    const engine::Rect body = hero_->getWorldBoundBox(false);
    if (stage.getCeiling()->isVisible() && body.intersects(stage.getCeiling()->worldBoundingBox())) {
        hero_->crash();
        return;
    }
    engine::Rect floor = stage.getFloor()->worldBoundingBox();
    // Extends the floor downwards with its top unchanged, so a hero that has dropped below the
    // slab still meets its side.
    floor.origin.y -= kFloorDepth;
    floor.size.height += kFloorDepth;
    if (body.intersects(floor)) {
        meetFloor(stage, floor);
    }
}

void THStageGroup::meetFloor(THStageNode& stage, const engine::Rect& floor) {
    // A hero that has just run off the end may still overlap the floor with its back; this lets it
    // fall on.
    if (floor.maxX() < THRoleSprite::kX) {
        return;  // wholly behind the hero
    }
    if (floor.minX() > THRoleSprite::kX) {
        hero_->crash();
        return;
    }
    hero_->setPositionWithBottomY(floor.maxY());
    hero_->stopJumpAndRun();
    if (!stage.getVisited()) {
        GameLayerBase::instance->getScoreNode()->addScore(1, true);
        stage.setVisited(true);
        THStageNode::s_lastVisitedStageNode = &stage;
    }
}
