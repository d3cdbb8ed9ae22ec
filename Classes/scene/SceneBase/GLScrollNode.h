// A container that slides at a constant velocity, under a speed factor that can pause it
// or speed it up.
#pragma once

#include "engine/actions/Flow.h"
#include "engine/scene/Node.h"

class GLScrollNode : public engine::Node {
public:
    static GLScrollNode* create() { return engine::create<GLScrollNode>(); }
    bool init() { return true; }

    /// Runs for ever at `velocity` units per second.
    void startScroll(engine::Vec2 velocity);
    void stopScroll();
    void pauseScroll();
    void resumeScroll();
    /// Sets the speed factor, unless paused; slowDown is the same operation.
    void speedUp(float factor);
    void slowDown(float factor);
    /// Subclasses keep their hero in place from here.
    virtual void adjustScrollSpeed() {}

    bool isScrollPaused() const { return paused_; }
    /// The speed factor, 0 before the first startScroll.
    float getScrollFactor() const;

private:
    engine::Ref<engine::Speed> scroll_;
    bool paused_ = false;
};
