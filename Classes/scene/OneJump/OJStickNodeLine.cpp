/*
 * Keeps a fixed set of boxes in circulation: initSticks places them, and update checks each one,
 * moving it on when it has left the screen and adding a point when the runner passes it. Positions
 * are set inside the holder, but leaving and passing are judged in world x, because the lane
 * scrolls. The passing test needs the world x stored at the end of the previous check.
 */
#include "Classes/scene/OneJump/OJStickNodeLine.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "Classes/scene/OneJump/OJStickNode.h"
#include "Classes/scene/SceneBase/GLGround.h"
#include "Classes/scene/SceneBase/GLSPrite.h"
#include "Classes/scene/SceneBase/GameLayerBase.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "engine/core/Director.h"

using namespace engine;

namespace {

constexpr float kGroundHeight = 100;
constexpr Vec2 kGroundAt{0, -95};
constexpr int kGroundZ = 1;

float canvasWidth() {
    return director().visibleSize().width;
}

}  // namespace

bool OJStickNodeLine::init(bool rightToLeft) {
    if (!Node::init()) {
        return false;
    }
    rightToLeft_ = rightToLeft;
    (void)speed_;
    GLGround* ground = GLGround::create(kGroundHeight, GroundType::Box);
    ground->setPosition(kGroundAt);
    addChild(ground, kGroundZ);
    holder_ = Node::create();
    addChild(holder_);
    return true;
}

void OJStickNodeLine::initSticks(bool firstLane) {
    for (int i = 0; i < kBoxCount; ++i) {
        generateNewStick(i, firstLane);
    }
}

void OJStickNodeLine::generateNewStick(int index, bool firstLane) {
    OJStickNode* box = createStick(firstLane);
    // Placed before it joins the holder: an empty holder marks the first box, and otherwise the
    // new box could be taken for its own predecessor.
    resetPosition(box, index);
    holder_->addChild(box);
    // Read after addChild, since the world x depends on the parents.
    box->setPreWorldPosx(box->convertToWorld({0, 0}).x);
}

OJStickNode* OJStickNodeLine::createStick(bool firstLane) {
    return OJStickNode::create(firstLane);
}

float OJStickNodeLine::gapFor(long draw, float width) {
    // For width 1080 half is 540, so a draw of 1000 gives 540 + 460 = 1000. The test for zero
    // avoids a division by zero when the width is below 2.
    long half = long(std::trunc(width / 2));
    return width / 2 + float(half > 0 ? draw % half : 0);
}

void OJStickNodeLine::resetPosition(OJStickNode* box, int index) {
    const auto& boxes = holder_->children();
    float w = canvasWidth();
    if (boxes.empty()) {
        box->setPosition({rightToLeft_ ? firstBoxX(w) : w - firstBoxX(w), 0});
    } else {
        // The boxes follow each other in a ring: box 0 goes behind the last child, box 1 behind
        // box 0, and so on.
        Node* before = index > 0 ? boxes[size_t(index - 1)] : boxes.back();
        float step = gap(lrand48(), w);
        box->setPosition({before->positionX() + (rightToLeft_ ? step : -step), 0});
    }
    box->refresh();
    box->setCounted(false);
}

void OJStickNodeLine::update(float) {
    std::vector<Node*> boxes = holder_->children();
    for (size_t k = 0; k < boxes.size(); ++k) {
        checkBox(static_cast<OJStickNode*>(boxes[k]), int(k));
    }
}

void OJStickNodeLine::checkBox(OJStickNode* box, int index) {
    float x = box->convertToWorld({0, 0}).x;
    float width = box->getWidth();
    if (rightToLeft_ ? x + width <= 0 : x >= canvasWidth()) {
        resetPosition(box, index);
        // A moved box has a new place and a newly drawn width, so both are read again before the
        // passing test.
        x = box->convertToWorld({0, 0}).x;
        width = box->getWidth();
    }
    if (runner_) {
        Rect runner = runner_->getWorldBoundBox(false);
        // Passing means that the far edge crossed the runner's edge between two checks. With the
        // runner's left edge at 200 and a box 100 wide, a move from x 105 to 95 takes the right
        // edge from 205 to 195 and counts.
        bool passed = rightToLeft_
                          ? box->getPreWorldPosx() + width >= runner.minX() && x + width < runner.minX()
                          : box->getPreWorldPosx() <= runner.maxX() && x > runner.maxX();
        GameLayerBase* layer = GameLayerBase::instance;
        // Counted once per placement: a runner's left edge may step back as its pose changes.
        if (passed && !box->isCounted() && layer && layer->getScoreNode()) {
            box->setCounted(true);
            layer->getScoreNode()->addScore(1, false);
        }
    }
    box->setPreWorldPosx(x);
}
