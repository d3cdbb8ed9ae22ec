// One crate of the boxing column, a little taller than the 200 units between two crates so
// that neighbours overlap, and its barrier: a smaller crate turned on its side that sticks out
// of the left or right face. A boxer standing on the barrier's side crashes into it.
#pragma once

#include "Classes/scene/SceneBase/GLSPrite.h"

class BOBoxSprite : public GLSPrite {
public:
    static constexpr float kSpacing = 200;  // between two crates of the column
    static constexpr float kOverlap = 1.05f;
    static constexpr float kBarrierWidth = 120;
    static constexpr float kBarrierInset = 5;  // how far the barrier reaches into the crate

    static BOBoxSprite* create() { return engine::create<BOBoxSprite>(); }
    using GLSPrite::init;
    bool init();

    /// Shows or hides the barrier and puts it on the given side, half way up the crate.
    void setBarrierStatus(bool enabled, bool left);
    virtual bool isBarrierEnabled() const { return barrierEnabled_; }
    virtual bool isBarrierLeft() const { return barrierLeft_; }
    GLSPrite* getBarrier() const { return barrier_; }

private:
    GLSPrite* barrier_ = nullptr;  // a child of the crate
    bool barrierEnabled_ = false;
    bool barrierLeft_ = false;
};
