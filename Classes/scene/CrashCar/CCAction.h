// The track action: drives a node along a chain of circular arcs (or straight pieces) at
// speeds that may change steadily across an arc, with an optional lane change that moves
// the node between two circles while its angle keeps running. Each segment can call two
// functions when the node enters it.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {
class Node;
}

enum TrackType : int { Straight = 0, Circle = 1 };

using TrackEntry = std::function<void(engine::Node*)>;

/// One segment of a track: its kind, its duration (filled in by the action) and the two
/// functions called, in order, when the node enters it.
class TrackInfo : public engine::Object {
public:
    virtual int getTrackType() const { return type_; }
    virtual float getDuration() const { return duration_; }
    virtual void setDuration(float duration) { duration_ = duration; }

    void enter(engine::Node* node) const;

protected:
    int type_ = Circle;
    float duration_ = 0;
    TrackEntry onEnterA_, onEnterB_;
};

/// An arc around a centre from a start point through a swept angle. For a straight piece the
/// centre field holds its end.
class CircleInfo : public TrackInfo {
public:
    /// Entry and exit speeds: speed 2 then 1, speed 1 then 2, or speed 1 throughout.
    enum CircleType : int { SlowingDown = 0, SpeedingUp = 1, Steady = 2 };

    static CircleInfo* create(int type, engine::Vec2 start, engine::Vec2 centre, float radians,
                              int circleType, int flip, TrackEntry onEnterA, TrackEntry onEnterB);
    bool init(int type, engine::Vec2 start, engine::Vec2 centre, float radians, int circleType, int flip,
              TrackEntry onEnterA, TrackEntry onEnterB);

    virtual engine::Vec2 getStart() const { return start_; }
    virtual engine::Vec2 getCenter() const { return centre_; }
    virtual float getRadain() const { return radians_; }
    virtual int getCircleType() const { return circleType_; }
    virtual int getFlip() const { return flip_; }
    virtual float getRadius() const { return radius_; }
    virtual void setRadius(float radius) { radius_ = radius; }
    virtual double getWa() const { return wa_; }
    virtual void setWa(double wa) { wa_ = wa; }
    virtual double getWStart() const { return wStart_; }
    virtual void setWStart(double w) { wStart_ = w; }
    virtual double getStartRadian() const { return startRadian_; }
    virtual void setStartRadian(double radian) { startRadian_ = radian; }

private:
    engine::Vec2 start_, centre_;
    float radians_ = 0;
    int circleType_ = Steady;
    int flip_ = 1;
    float radius_ = 0;
    double wa_ = 0, wStart_ = 0, startRadian_ = 0;
};

class TrackAction : public engine::IntervalAction {
public:
    static TrackAction* create(std::vector<engine::Ref<CircleInfo>> segments, float speed1, float speed2,
                               float radius);
    bool init(std::vector<engine::Ref<CircleInfo>> segments, float speed1, float speed2, float radius);

    virtual bool getTestCar() const { return testCar_; }
    virtual void setTestCar(bool on) { testCar_ = on; }
    /// Segment entries made by every action marked as a test car, for tracing a run.
    static int testCarEntries;

    void start(engine::Node* target) override;
    void update(float t) override;

    /// Starts a move to the other bound over `duration` seconds of updates; ignored while one
    /// runs or when the radius sits on neither bound.
    void changeRadius(float duration);
    bool isChangingRadius() const { return targetRadius_ != radius_; }
    /// The segment holding `progress` and the time within it; past the end, the last one at its end.
    std::pair<int, float> getIndex(float progress) const;

    void setInnerRadius(float radius) { innerRadius_ = radius; }
    void setOuterRadius(float radius) { outerRadius_ = radius; }
    float getRadius() const { return radius_; }
    /// The radius that a running lane change ends on; else the current one.
    float getTargetRadius() const { return targetRadius_; }
    int getSegmentIndex() const { return index_; }
    const std::vector<engine::Ref<CircleInfo>>& getSegments() const { return segments_; }

private:
    void claculateTime();
    void timeArc(CircleInfo& arc) const;
    void stepRadius();
    void placeOnArc(const CircleInfo& arc, float t);
    void placeOnStraight(const CircleInfo& piece, float t);

    std::vector<engine::Ref<CircleInfo>> segments_;
    float speed1_ = 0, speed2_ = 0;
    float targetRadius_ = 0, radius_ = 0, radiusStep_ = 0;
    int index_ = -1;
    bool testCar_ = false;
    float innerRadius_ = 0, outerRadius_ = 0;
    float enteredAt_ = 0;
};
