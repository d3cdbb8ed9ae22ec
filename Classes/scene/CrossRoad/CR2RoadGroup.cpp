/*
 * Keeps an endless strip of roads moving up by scrolling the group while the roads stay put inside
 * it. lastRoad_ marks the lower end of the strip, and addRoad hangs each new road there and moves
 * the mark on. update takes out the roads that have passed the top and adds one for each, so their
 * number stays the same.
 */
#include "Classes/scene/CrossRoad/CR2RoadGroup.h"

#include <cstdlib>
#include <vector>

#include "Classes/scene/CrossRoad/CR2RoadNode.h"
#include "Classes/scene/SceneBase_1_1/GLShapeDrawer.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

namespace {

constexpr int kLineZ = 1, kRoadsZ = 2;
constexpr float kLineSpacing = 40;

int randomLanes() {
    // The cast cuts off the fraction, which gives 2, 3 or 4 lanes: a draw of 0.5 makes 3.5 and so
    // 3.
    return int(2 + 3 * (double(lrand48()) / 2147483648.0));
}

float canvasScale() {
    return engine::director().visibleSize().width / 1080;
}

}  // namespace

bool CR2RoadGroup::init() {
    const engine::Size canvas = engine::director().visibleSize();
    const float top = canvas.height / 2 + kTopOffset;
    addChild(
        GLShapeDrawer::drawVirtualLine({0, top}, {canvas.width, top}, false, kLineSpacing, "cr2_line.png"),
        kLineZ);
    // The roads have a node of their own because the loops below cast each of its children to
    // CR2RoadNode; the line must stay outside it.
    roadsNode_ = engine::Node::create();
    addChild(roadsNode_, kRoadsZ);
    addRoad(top, kFirstLanes);
    for (int i = 1; i < kRoadCount; ++i) {
        addRoad(lastRoad_->getEndPosY(), randomLanes());
    }
    scheduleUpdate();
    return true;
}

void CR2RoadGroup::setPosition(engine::Vec2 position) {
    remembered_ = position;
    engine::Node::setPosition(position);
}

void CR2RoadGroup::stopGame() {
    stopAllActions();
    unscheduleUpdate();
    // Stopping the group's actions does not halt the cars, which run actions of their own.
    for (engine::Node* road : roadsNode_->children()) {
        static_cast<CR2RoadNode*>(road)->stopCars();
    }
}

void CR2RoadGroup::update(float) {
    const float limit = engine::director().visibleSize().height + kGoneMargin;
    // Roads are gathered first and removed afterwards, as removing one inside the loop would
    // change the list being walked.
    std::vector<CR2RoadNode*> gone;
    for (engine::Node* child : roadsNode_->children()) {
        auto* road = static_cast<CR2RoadNode*>(child);
        // Only the world height shows how far the group has scrolled. On a screen 1920 high a road
        // goes once its lower end is above 2020.
        if (roadsNode_->convertToWorld({0, road->getEndPosY()}).y > limit) {
            gone.push_back(road);
        }
    }
    for (CR2RoadNode* road : gone) {
        road->removeFromParent();
        addRoad(lastRoad_->getEndPosY(), randomLanes());
    }
    for (engine::Node* child : roadsNode_->children()) {
        static_cast<CR2RoadNode*>(child)->checkCollision();
    }
}

void CR2RoadGroup::scroll(float speed) {
    // Without this a new scroll would add to the one still running, since moveBy is relative.
    stopAllActions();
    run(engine::repeatForever(engine::moveBy(1, {0, canvasScale() * speed})));
}

void CR2RoadGroup::addRoad(float y, int lanes) {
    lastRoad_ = CR2RoadNode::create(lanes);
    lastRoad_->setPosition({0, y});
    roadsNode_->addChild(lastRoad_);
}
