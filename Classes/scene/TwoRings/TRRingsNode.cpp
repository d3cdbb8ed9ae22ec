/*
 * Derives the radii from the window's width and draws both outlines with them; other classes call
 * the same static functions, so what moves stays on what is drawn.
 */
#include "Classes/scene/TwoRings/TRRingsNode.h"

#include <numbers>

#include "Classes/scene/SceneBase_1_1/GLShapeDrawer.h"
#include "engine/core/Director.h"

using namespace engine;

namespace {

float widthScale(float width) {
    return width / TRRingsNode::kDesignWidth;
}

}  // namespace

float TRRingsNode::smallRadius(float width) {
    // The inset is not scaled. A width of 864 gives 390 x 0.8 - 175 = 137, and 1080 gives 215,
    // which meets kSmallWide without a jump.
    return widthScale(width) > 1 ? kSmallWide : kBigRadius * widthScale(width) - kSmallInset;
}

float TRRingsNode::bigRadius(float width) {
    return widthScale(width) > 1 ? kBigRadius : kBigRadius * widthScale(width);
}

float TRRingsNode::energyRadius(float width) {
    return widthScale(width) > 1 ? kEnergyWide : kBigRadius * widthScale(width) - kEnergyInset;
}

Vec2 TRRingsNode::centre() {
    Size size = director().visibleSize();
    return {size.width / 2, size.height / 2};
}

bool TRRingsNode::init() {
    float width = director().visibleSize().width;
    for (bool small : {true, false}) {
        Node* ring =
            GLShapeDrawer::drawSolidCircle(radius(small, width), false, 2 * std::numbers::pi_v<float>);
        ring->setPosition(centre());
        addChild(ring);
    }
    return true;
}
