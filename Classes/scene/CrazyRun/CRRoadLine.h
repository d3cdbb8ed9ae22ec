// One wall of the CrazyRun corridor: a hand-drawn line between its two end points (in its road
// node's space) with a thin box body, sitting at their midpoint.
#pragma once

#include "Classes/scene/CrazyRun/CRRoadPoint.h"
#include "Classes/scene/SceneBase/GLNode.h"

class CRRoadLine : public GLNode {
public:
    static constexpr int kWallTag = 4;
    static constexpr float kThickness = 10;

    static CRRoadLine* create(engine::Vec2 from, engine::Vec2 to, CRRoadPoint::Direction direction) {
        return engine::create<CRRoadLine>(from, to, direction);
    }
    bool init(engine::Vec2 from, engine::Vec2 to, CRRoadPoint::Direction direction);

    /// True when an end point, on screen, lies within 500 of the canvas.
    bool isInScreen() const;
    engine::Vec2 getFrom() const { return from_; }
    engine::Vec2 getTo() const { return to_; }

private:
    engine::Vec2 from_, to_;
};
