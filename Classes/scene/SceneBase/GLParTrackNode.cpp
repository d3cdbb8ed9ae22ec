/*
 * Draws the arc as small sprites in one batch node made by init(). Each setParTrack() clears the
 * old dots before placing new ones, so it can be called again whenever the aim changes.
 */
#include "Classes/scene/SceneBase/GLParTrackNode.h"

#include "Classes/scene/SceneBase/GLViewUtil.h"
#include "engine/scene/NineSliceSprite.h"

namespace {

constexpr int kBatchCapacity = 29;
constexpr float kDotShrink = 0.35f, kSmallestDot = 0.1f;

}  // namespace

bool GLParTrackNode::init() {
    batch_ = engine::SpriteBatchNode::create("6.pvr.ccz", kBatchCapacity);
    addChild(batch_);
    return true;
}

void GLParTrackNode::setParTrack(float width, float height, int count, float fraction, float opacity) {
    removeParTrack();
    std::vector<engine::Vec2> points = GLViewUtil::getInstance()->getParaTrack(1, width, height, count);
    int n = int(float(points.size()) * fraction);
    // Point 0 gets no dot. With n = 10 the scale falls from 0.415 at i = 1 to 0.135 at i = 9.
    for (int i = 1; i < n; ++i) {
        auto* dot = engine::Sprite::create("gl_dot.png");
        dot->setPosition(points[size_t(i)]);
        dot->setOpacity(uint8_t(opacity));
        dot->setScale(float(n - i) * kDotShrink / float(n) + kSmallestDot);
        batch_->addChild(dot);
    }
}

void GLParTrackNode::removeParTrack() {
    batch_->removeAllChildren();
}
