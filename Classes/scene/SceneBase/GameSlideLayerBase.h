// A game layer for swipe-controlled games: a finished touch becomes a tap, or a swipe in
// one of the directions that the slide mode allows.
#pragma once

#include "Classes/scene/SceneBase/GLDirection.h"
#include "Classes/scene/SceneBase/GameLayerBase.h"

class GameSlideLayerBase : public GameLayerBase {
public:
    /// A touch that ends this close to where it began is a tap.
    static constexpr float kTapDistance = 50;

    /// The direction of a swipe at angle `a` in [0, 2 pi): mode 0 four ways, mode 1 all
    /// but down, any other mode left or right only.
    static GLDirection directionForAngle(float a, int slideMode);

    bool eventTouchBegan(engine::Touch& touch) override;
    void eventTouchMoved(engine::Touch&) override {}
    void eventTouchEnded(engine::Touch& touch) override;
    virtual void touchFunc() {}
    virtual void slideDirection(GLDirection) {}

    int getSlideMode() const { return slideMode_; }
    void setSlideMode(int mode) { slideMode_ = mode; }

protected:
    engine::Vec2 touchStart_;
    int slideMode_ = 0;
};
