/*
 * Builds the lanes for the sliding runner, draws their dashed lines and decides which contacts end
 * the run.
 */
#include "Classes/scene/NerverDie02/NerverDie02GameLayer.h"

#include "Classes/scene/NerverDie02/ND2GameBase.h"
#include "Classes/scene/NerverDie02/ND2Runner.h"
#include "Classes/scene/NerverDie02/ND2StickNode.h"
#include "Classes/scene/SceneBase/GLBitmask.h"
#include "Classes/scene/SceneBase_1_1/GLShapeDrawer.h"
#include "engine/core/Director.h"

using namespace engine;

NerverDie02GameLayer* NerverDie02GameLayer::instance = nullptr;

bool NerverDie02GameLayer::init() {
    instance = this;
    if (!OneJumpGameLayer::init()) {
        return false;
    }
    Size size = director().visibleSize();
    float h = (size.height - kBottomStrip) / 2;
    // The lines lie at a quarter and three quarters of the height above the bottom strip: with
    // 1600 there, at 400 and 1200 over it.
    for (float y : {kBottomStrip + h / 2, kBottomStrip + 3 * h / 2}) {
        addChild(GLShapeDrawer::drawVirtualLine({0, y}, {size.width, y}, false, kDash, "gl_smallline.png"),
                 kBorderZ);
    }
    return true;
}

OJGameBase* NerverDie02GameLayer::createLane(Rect rect, int index) {
    return ND2GameBase::create(rect, true, Color4B{255, 255, 255, 255}, index);
}

ND2GameBase* NerverDie02GameLayer::getND2Lane(int index) const {
    return static_cast<ND2GameBase*>(getLane(index));
}

void NerverDie02GameLayer::dealWithPhysicsNode(Node* self, Node* other) {
    if (self->tag() != kHeroTag || other->tag() != kHazardTag) {
        return;
    }
    auto* runner = dynamic_cast<ND2Runner*>(self);
    // The body belongs to the picture, whose parent is the box node that knows the kind.
    auto* box = dynamic_cast<ND2StickNode*>(other->parent());
    // Only a slide under a raised box is forgiven; sliding into a ground box or jumping into a
    // raised one still ends the run.
    if (runner && box && runner->getRotating() && box->getType() == ND2StickNode::kRaised) {
        return;
    }
    if (runner && !runner->getGlRoleDead()) {
        runner->runDrop();
    }
    stopRun();
}
