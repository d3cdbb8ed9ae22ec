/*
 * Draws the two ground lines as circles about the ring's centre and keeps their radii for the
 * getters.
 */
#include "Classes/scene/CrashCar/CCTrackNodes.h"

#include <numbers>

#include "Classes/scene/SceneBase_1_1/GLShapeDrawer.h"
#include "engine/scene/NineSliceSprite.h"

bool CCTrackNodes::init(const CarInfo& info) {
    addChild(engine::SpriteBatchNode::create("5.pvr.ccz", kBatchCapacity));
    // At a width of 1080 the lanes 382.5 and 502.5 give lines at 332.5 and 452.5.
    const float feet = info.height / 2;
    innerLine_ = info.innerRadius - feet;
    outerLine_ = info.outerRadius - feet;
    addCircle(innerLine_, info.centre);
    addCircle(outerLine_, info.centre);
    return true;
}

void CCTrackNodes::addCircle(float radius, engine::Vec2 centre) {
    engine::Node* circle = GLShapeDrawer::drawSolidCircle(radius, false, 2 * std::numbers::pi_v<float>);
    circle->setPosition(centre);
    addChild(circle);
}
