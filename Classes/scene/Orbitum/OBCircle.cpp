/*
 * Draws a ring's outline as a scaled disc picture with its middle cut out by the stencil.
 */
#include "Classes/scene/Orbitum/OBCircle.h"

#include "Classes/scene/SceneBase/GLSPrite.h"
#include "engine/scene/DrawNode.h"

namespace {

constexpr int kStencilSegments = 50;
constexpr float kPictureWidth = 1920;

}  // namespace

bool OBCircle::init() {
    auto* disc = engine::DrawNode::create();
    disc->drawSolidCircle({}, kStencilRadius, kStencilSegments, engine::Color4F{1, 1, 1, 1});
    if (!ClippingNode::init(disc)) {
        return false;
    }
    stencilDisc_ = disc;
    setInverted(true);
    picture_ = GLSPrite::create("ob_circle_mask.png");
    picture_->setPosition(0, 0);
    const float width = picture_->contentSize().width;
    picture_->setScale(width > 0 ? kPictureWidth / width : 1);
    addChild(picture_);
    return true;
}

void OBCircle::setRadius(float radius) {
    const float scale = radius / kPictureRadius;
    setScale(scale);
    // The stencil also shrinks with the node, so the thickness is divided by the scale first. For
    // radius 480 the scale is 0.5 and the stencil radius 960 - 4 = 956, which shows as 478 and
    // leaves a band of 2. The radius must be above 0.
    stencilDisc_->setScale((kPictureRadius - kThickness / scale) / kStencilRadius);
}

void OBCircle::setOpacity(uint8_t opacity) {
    ClippingNode::setOpacity(opacity);
    picture_->setOpacity(opacity);
}

void OBCircle::setColor(engine::Color3B colour) {
    ClippingNode::setColor(colour);
    picture_->setColor(colour);
}
