/*
 * Treats the ropes as a ring: their order in holder_ stays fixed while curIndex_ walks round it,
 * and a rope that leaves on the left is moved behind the last one. moveScene changes the index at
 * once but glides the row later, so getCurSwingRope already gives the caught rope while the row
 * still stands.
 */
#include "Classes/scene/SwingRope/SRRopeLine.h"

#include "Classes/scene/SwingRope/SRSwingRope.h"
#include "Classes/scene/SwingRope/SwingRopeGameLayer.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

bool SRRopeLine::init() {
    GLSceneParent::init();
    curIndex_ = 0;
    holder_ = engine::Node::create();
    addChild(holder_);
    const engine::Size canvas = engine::director().visibleSize();
    for (int i = 0; i < kRopeCount; ++i) {
        SRSwingRope* rope = SRSwingRope::create();
        // On a window 1080 wide the pivots stand at 270, 810, 1350 and 1890.
        rope->setPosition(canvas.width / 2 * (float(i) + 0.5f), canvas.height - kPivotBelowTop);
        holder_->addChild(rope);
        // The swing uses the radius and start angle chosen by the reset, so the reset goes first.
        rope->resetStatus(i);
        rope->startSwing();
    }
    return true;
}

void SRRopeLine::moveScene(int n) {
    curIndex_ = (curIndex_ + n) % kRopeCount;
    const float w = engine::director().visibleSize().width;
    run(engine::sequence(engine::delay(kScrollDelay),
                         engine::moveBy(kScrollTime * float(n), {-w / 2 * float(n), 0}), engine::call([this] {
                             // Ropes are recycled only once the glide is over, when their world
                             // positions are final, and before touches return.
                             checkRopesPoss();
                             if (SwingRopeGameLayer::instance) {
                                 SwingRopeGameLayer::instance->setTouchEnabled(true);
                             }
                             recordPosition();
                         })));
}

void SRRopeLine::checkRopesPoss() {
    const float w = engine::director().visibleSize().width;
    const auto& ropes = holder_->children();
    for (size_t i = 0; i < ropes.size(); ++i) {
        auto* rope = static_cast<SRSwingRope*>(ropes[i]);
        if (holder_->convertToWorld(rope->position()).x >= 0) {
            continue;
        }
        // Four ropes W/2 apart span 2W, so the shift keeps the spacing: at width 1080 a rope at
        // -270 goes to 1890, one step after the one at 1350.
        rope->setPositionX(rope->positionX() + 2 * w);
        rope->resetStatus(int(i));
        rope->startSwing();
    }
}

SRSwingRope* SRRopeLine::ropeAt(int ahead) const {
    const auto& ropes = holder_->children();
    // The cast and the index need holder_ to hold nothing but ropes; other things, such as the
    // bar, are added to the line itself. From index 3 the next rope is 0.
    return static_cast<SRSwingRope*>(ropes[size_t((curIndex_ + ahead) % kRopeCount)]);
}
