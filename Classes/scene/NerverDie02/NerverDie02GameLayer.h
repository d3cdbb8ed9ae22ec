// The two-lane runner with a slide: each lane's upper half jumps its runner and its lower
// half slides it, and some boxes float so that only a slide passes beneath them. Dashed
// lines mark the border between the halves.
#pragma once

#include "Classes/scene/OneJump/OneJumpGameLayer.h"

class ND2GameBase;

class NerverDie02GameLayer : public OneJumpGameLayer {
public:
    static NerverDie02GameLayer* create() { return engine::create<NerverDie02GameLayer>(); }
    using OneJumpGameLayer::init;
    bool init();

    /// The running game.
    static NerverDie02GameLayer* instance;

    OJGameBase* createLane(engine::Rect rect, int index) override;
    void dealWithPhysicsNode(engine::Node* self, engine::Node* other) override;
    ND2GameBase* getND2Lane(int index) const;

    static constexpr float kDash = 30;
    static constexpr int kBorderZ = -1;  // beneath the lanes
};
