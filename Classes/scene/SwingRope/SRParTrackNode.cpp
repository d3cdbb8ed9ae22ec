/*
 * Keeps one dot for each point of SRJumper::getPointArray and moves them to a newly computed curve
 * on each timed refresh. SRJumper starts the refresh when it hangs and stops it on a throw.
 * showAtOnce_ is set whenever the dots are hidden, so that the next refresh places them directly
 * instead of gliding them in from an old curve.
 */
#include "Classes/scene/SwingRope/SRParTrackNode.h"

#include "Classes/scene/SwingRope/SRJumper.h"
#include "Classes/scene/SwingRope/SRRopeLine.h"
#include "Classes/scene/SwingRope/SRSwingRope.h"
#include "Classes/scene/SwingRope/SwingRopeGameLayer.h"
#include "engine/actions/Actions.h"
#include "engine/scene/NineSliceSprite.h"

namespace {

constexpr int kBatchCapacity = 29;

}  // namespace

bool SRParTrackNode::init() {
    batch_ = engine::SpriteBatchNode::create("6.pvr.ccz", kBatchCapacity);
    addChild(batch_);
    dots_.clear();
    for (int i = 0; i < SRJumper::kPointCount; ++i) {
        engine::Sprite* dot = engine::Sprite::create("gl_dot.png");
        dot->setScale(kDotScale);
        dot->setVisible(false);
        batch_->addChild(dot);
        dots_.push_back(dot);
    }
    showAtOnce_ = true;
    return true;
}

void SRParTrackNode::startDrawPar() {
    // Stopping first drops any earlier schedule and makes the coming refresh place the dots
    // afresh.
    stopDrawPar();
    schedule(&SRParTrackNode::updateDrawPar, kRefreshInterval);
}

void SRParTrackNode::stopDrawPar() {
    unschedule(&SRParTrackNode::updateDrawPar);
    hideDots();
}

void SRParTrackNode::hideDots() {
    for (engine::Sprite* dot : dots_) {
        dot->setVisible(false);
    }
    showAtOnce_ = true;
}

void SRParTrackNode::updateDrawPar(float) {
    SwingRopeGameLayer* layer = SwingRopeGameLayer::instance;
    // The same getGoRight test decides in the layer whether a tap may throw.
    if (!layer->getRopeLine()->getCurSwingRope()->getGoRight()) {
        hideDots();
        return;
    }
    const std::vector<engine::Vec2> points = layer->getJumper()->getPointArray();
    const bool atOnce = showAtOnce_;
    showAtOnce_ = false;
    for (size_t i = 0; i < dots_.size(); ++i) {
        if (atOnce) {
            dots_[i]->setVisible(true);
            // Indexing is in range because both the dots and the points number
            // SRJumper::kPointCount.
            dots_[i]->setPosition(points[i]);
            continue;
        }
        dots_[i]->stopAllActions();
        // The glide lasts exactly one refresh interval, so the dots reach this curve as the next
        // one is computed and seem to move without steps.
        dots_[i]->run(engine::moveTo(kRefreshInterval, points[i]));
    }
}
