// The SpiderMan cave: walls stacked end to start, each heading within 30 degrees of straight
// up from where the last one ended. A wall whose top has passed below the screen is replaced
// by a new one on top.
#pragma once

#include "engine/scene/Node.h"

class MD5CurveWallGroup : public engine::Node {
public:
    static constexpr int kControlPoints = 5;
    static constexpr float kStepLength = 600;
    static constexpr float kWallWidth = 750;
    static constexpr float kRecycleLine = -100;  // world y

    static MD5CurveWallGroup* create() { return engine::create<MD5CurveWallGroup>(); }
    bool init();

    void addCurveWall();
    void update(float dt) override;

    engine::Node* getInnerNode() const { return inner_; }
    engine::Vec2 getLastPoint() const { return lastPoint_; }
    int getWallCount() const { return wallCount_; }
    float getHeading() const { return heading_; }

private:
    engine::Node* inner_ = nullptr;  // a child, the parent of the walls
    engine::Vec2 lastPoint_;
    int wallCount_ = 0;
    float heading_ = 0;  // radians
};
