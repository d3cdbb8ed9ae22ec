// The ring's picture: two ground lines, each half a runner's height inside its lane, so the
// runners' feet meet them.
#pragma once

#include "Classes/scene/CrashCar/CarInfo.h"
#include "engine/scene/Node.h"

class CCTrackNodes : public engine::Node {
public:
    /// Room for the pieces of a further track picture; it stays empty.
    static constexpr int kBatchCapacity = 29;

    static CCTrackNodes* create(const CarInfo& info) { return engine::create<CCTrackNodes>(info); }
    bool init(const CarInfo& info);

    /// The radii of the two ground lines, inner first.
    float getInnerLineRadius() const { return innerLine_; }
    float getOuterLineRadius() const { return outerLine_; }

private:
    void addCircle(float radius, engine::Vec2 centre);

    float innerLine_ = 0, outerLine_ = 0;
};
