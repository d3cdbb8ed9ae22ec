/*
 * Makes a box whose size, kind and picture are drawn anew at each placement.
 */
#include "Classes/scene/NerverDie02/ND2StickNode.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/scene/SceneBase/GLBitmask.h"
#include "Classes/scene/SceneBase/GLSPrite.h"

using namespace engine;

bool ND2StickNode::init(bool) {
    return Node::init();
}

void ND2StickNode::resetStatus() {
    if (sprite_) {
        sprite_->removeFromParent();
    }
    // Heights run from 110 to 129, widths from 100 to 119.
    height_ = float(kMinHeight + lrand48() % kHeightRange);
    width_ = float(kMinWidth + lrand48() % kWidthRange);
    type_ = lrand48() % 2 != 0 ? kGround : kRaised;
    sprite_ = GLSPrite::create("bo_box.png");
    if (type_ == kGround) {
        sprite_->setAnchor({0, 1});
        sprite_->setPosition({0, height_});
    } else {
        sprite_->setPosition({width_ / 2, height_ / 2 + kRaise});
    }
    Size picture = sprite_->contentSize();
    // The larger factor covers both sides without distortion: a 100 by 100 picture for a 110 by
    // 120 box is scaled by 1.2.
    sprite_->setScale(std::max(width_ / picture.width, height_ / picture.height));
    addChild(sprite_);
    sprite_->tiePhysicsBox(kTouchableBitmask, kHazardTag, picture, false);
    setContentSize({width_, height_});
}

Rect ND2StickNode::getBoxRect() const {
    Vec2 at = sprite_->getWorldPosition();
    Vec2 anchor = sprite_->anchor();
    // Going through the anchor serves both kinds, as a ground box hangs from its top left corner.
    return {{at.x - width_ * anchor.x, at.y - height_ * anchor.y}, {width_, height_}};
}
