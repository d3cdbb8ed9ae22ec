// A straight move by an offset that stacks with other moves of the same node: whatever the
// node was moved by since the last step is kept.
#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

class VKMoveBy : public engine::IntervalAction {
public:
    static VKMoveBy* create(float duration, engine::Vec2 offset);
    bool init(float duration, engine::Vec2 offset);
    VKMoveBy* clone() const { return create(duration(), offset_); }
    VKMoveBy* reverse() const { return create(duration(), -offset_); }

    void start(engine::Node* target) override;
    void update(float t) override;

private:
    engine::Vec2 offset_, startPosition_, lastWritten_;
};
