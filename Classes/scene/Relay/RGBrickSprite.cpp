/*
 * Stretches a brick picture and its body to a wanted size, and stacks such bricks upwards in a
 * batch with alternating shades.
 */
#include "Classes/scene/Relay/RGBrickSprite.h"

#include "Classes/scene/SceneBase/GLBitmask.h"
#include "engine/scene/NineSliceSprite.h"

namespace {

constexpr int kBatchCapacity = 29;

}  // namespace

bool RGBrickSprite::init(engine::Size size, const std::string& picture) {
    if (!Sprite::init(picture)) {
        return false;
    }
    const engine::Size frame = contentSize();
    // The body is given the unscaled frame; the wanted size comes in only through the scale below.
    tiePhysicsBox(kTouchableBitmask, kHazardTag, frame, false);
    // An empty frame would mean dividing by zero, so such a brick keeps its scale.
    if (frame.width > 0 && frame.height > 0) {
        setScaleX(size.width / frame.width);
        setScaleY((size.height + 1) / frame.height);  // one unit of overlap hides the seams
    }
    return true;
}

bool RGBrickHeap::init(engine::Size size, int count) {
    size_ = size;
    count_ = count;
    auto* batch = engine::SpriteBatchNode::create("6.pvr.ccz", kBatchCapacity);
    addChild(batch);
    for (int i = 0; i < count; ++i) {
        RGBrickSprite* brick = RGBrickSprite::create(size, RGBrickSprite::pictureFor(i));
        // Bricks are placed by their centres: at a height of 100 they sit at 50, 150, 250.
        brick->setPosition(size.width / 2, (float(i) + 0.5f) * size.height);
        batch->addChild(brick);
    }
    return true;
}
