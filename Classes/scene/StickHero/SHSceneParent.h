// The scrolling world of the stick game: clouds, platforms and hero move together. It keeps
// the place it scrolled to last, where a revived game starts again.
#pragma once

#include "engine/scene/Node.h"

class SHSceneParent : public engine::Node {
public:
    static SHSceneParent* create() { return engine::create<SHSceneParent>(); }

    virtual engine::Vec2 getRecordLastPosition() const { return recordLastPosition_; }
    virtual void setRecordLastPosition(engine::Vec2 position) { recordLastPosition_ = position; }

private:
    engine::Vec2 recordLastPosition_;
};
