// An arm turning around a hub, with a deadly dot at its end: a blade of the scissors and of
// the windmills. Only the dot kills. Angles and turns go to the inner node, the scale to the
// whole sprite.
#pragma once

#include "Classes/scene/SceneBase/GLNode.h"

class FUFanSprite : public GLNode {
public:
    static FUFanSprite* create() { return engine::create<FUFanSprite>(); }
    bool init();

    /// The arm and its dot, unscaled.
    virtual float getLength() const { return length_; }
    engine::Node* getInnerNode() const { return inner_; }
    /// Points the arm at `radians`, counterclockwise from the x axis.
    void setArmAngle(float radians);

private:
    engine::Node* inner_ = nullptr;  // a child
    float length_ = 0;
};
