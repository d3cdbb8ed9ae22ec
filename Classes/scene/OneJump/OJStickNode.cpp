/*
 * Builds the crate picture once, but leaves the box without a size until refresh draws one and
 * fits the picture and body to it.
 */
#include "Classes/scene/OneJump/OJStickNode.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/scene/SceneBase/GLBitmask.h"
#include "Classes/scene/SceneBase/GLSPrite.h"

using namespace engine;

bool OJStickNode::init(bool) {
    if (!Node::init()) {
        return false;
    }
    sprite_ = GLSPrite::create("bo_box.png");
    sprite_->setAnchor({0, 1});
    addChild(sprite_);
    return true;
}

void OJStickNode::refresh() {
    width_ = float(kMinWidth + lrand48() % kWidthRange);
    height_ = float(kMinHeight + lrand48() % kHeightRange);
    Size picture = sprite_->contentSize();
    // The larger ratio makes the picture cover the box both ways: a 100 by 100 picture on an 80 by
    // 120 box is scaled by 1.2.
    sprite_->setScale(std::max(width_ / picture.width, height_ / picture.height));
    sprite_->setPosition({0, height_});
    setContentSize({width_, height_});
    sprite_->tiePhysicsBox(kTouchableBitmask, kHazardTag, picture, false);
}

Rect OJStickNode::getBoxRect() const {
    return {convertToWorld({0, 0}), {width_, height_}};
}
