/*
 * Lays out one road downwards from its own y, with its lines, its verge and a car in each lane
 * that starts driving at once. The lane count fixes the road's length, and getEndPosY turns that
 * into the height at which the next road can begin.
 */
#include "Classes/scene/CrossRoad/CR2RoadNode.h"

#include "Classes/scene/CrossRoad/CR2CarSprite.h"
#include "Classes/scene/SceneBase_1_1/GLShapeDrawer.h"
#include "engine/core/Director.h"

namespace {

constexpr float kBoldSpacing = 40, kThinSpacing = 30;

}  // namespace

bool CR2RoadNode::init(int lanes) {
    lanes_ = lanes;
    for (int i = 0; i < lanes; ++i) {
        // Three lanes give thin lines at -200 and -400 and a bold one at -600; the verge then ends
        // at -950.
        addLine(-kLaneHeight * float(i + 1), i == lanes - 1);
    }
    addLine(-kLaneHeight * float(lanes) - kVergeHeight, true);
    carNode_ = engine::Node::create();
    addChild(carNode_);
    for (int i = 0; i < lanes; ++i) {
        auto* car = CR2CarSprite::create();
        carNode_->addChild(car);
        // Half a lane is added to reach the lane's middle: -100, -300 and so on.
        car->run(-kLaneHeight * (float(i) + 0.5f));
        cars_.push_back(car);
    }
    return true;
}

float CR2RoadNode::getEndPosY() const {
    // The node's own y is part of the result, so place the road before asking: three lanes at 1000
    // end at 50.
    return positionY() - kLaneHeight * float(lanes_) - kVergeHeight;
}

void CR2RoadNode::stopCars() {
    for (CR2CarSprite* car : cars_) {
        car->stopAllActions();
    }
}

void CR2RoadNode::addLine(float y, bool bold) {
    const float width = engine::director().visibleSize().width;
    engine::Node* line =
        GLShapeDrawer::drawVirtualLine({0, y}, {width, y}, false, bold ? kBoldSpacing : kThinSpacing,
                                       bold ? "cr2_line.png" : "gl_smallline.png");
    addChild(line, kLineZ);
}
