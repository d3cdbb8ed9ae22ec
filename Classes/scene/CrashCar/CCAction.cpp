/*
 * Turns a chain of segments into timed motion of a node. Creation works out each segment's
 * duration, and for arcs the angular speed and acceleration too, and the sum becomes the action's
 * length. Each update then steps any lane change, finds the segment for the current progress,
 * calls its entry functions if it is new, and places the node. Angles come from the segment's own
 * timing and the distance from the centre comes from radius_, so a lane change never alters the
 * angular speed.
 */
#include "Classes/scene/CrashCar/CCAction.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

using engine::Vec2;

namespace {

float distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Entry and exit speeds along an arc of the given circle type.
std::pair<float, float> arcSpeeds(int circleType, float speed1, float speed2) {
    switch (circleType) {
        case CircleInfo::SlowingDown:
            return {speed2, speed1};
        case CircleInfo::SpeedingUp:
            return {speed1, speed2};
        default:
            return {speed1, speed1};
    }
}

}  // namespace

int TrackAction::testCarEntries = 0;

void TrackInfo::enter(engine::Node* node) const {
    if (onEnterA_) {
        onEnterA_(node);
    }
    if (onEnterB_) {
        onEnterB_(node);
    }
}

CircleInfo* CircleInfo::create(int type, Vec2 start, Vec2 centre, float radians, int circleType, int flip,
                               TrackEntry onEnterA, TrackEntry onEnterB) {
    return engine::create<CircleInfo>(type, start, centre, radians, circleType, flip, std::move(onEnterA),
                                      std::move(onEnterB));
}

bool CircleInfo::init(int type, Vec2 start, Vec2 centre, float radians, int circleType, int flip,
                      TrackEntry onEnterA, TrackEntry onEnterB) {
    type_ = type;
    start_ = start;
    centre_ = centre;
    radians_ = radians;
    circleType_ = circleType;
    flip_ = flip;
    onEnterA_ = std::move(onEnterA);
    onEnterB_ = std::move(onEnterB);
    return true;
}

TrackAction* TrackAction::create(std::vector<engine::Ref<CircleInfo>> segments, float speed1, float speed2,
                                 float radius) {
    return engine::create<TrackAction>(std::move(segments), speed1, speed2, radius);
}

bool TrackAction::init(std::vector<engine::Ref<CircleInfo>> segments, float speed1, float speed2,
                       float radius) {
    segments_ = std::move(segments);
    speed1_ = speed1;
    speed2_ = speed2;
    targetRadius_ = radius_ = radius;
    // No segment has been entered yet, so the first update counts as an entry.
    index_ = -1;
    // The durations must be filled in before they are summed for initDuration.
    claculateTime();
    float total = 0;
    for (const auto& segment : segments_) {
        total += segment->getDuration();
    }
    return initDuration(total);
}

void TrackAction::claculateTime() {
    for (auto& segment : segments_) {
        if (segment->getTrackType() == Straight) {
            // For a straight piece getCenter is the end point, and speed 1 applies throughout.
            segment->setDuration(distance(segment->getStart(), segment->getCenter()) / speed1_);
        } else {
            timeArc(*segment);
        }
    }
}

// The angular speed runs steadily from w0 to w1, so the time is the angle over their mean:
// no test of the acceleration against zero, which rounding could spoil.
void TrackAction::timeArc(CircleInfo& arc) const {
    Vec2 start = arc.getStart(), centre = arc.getCenter();
    double r = distance(start, centre);
    auto [entry, exit] = arcSpeeds(arc.getCircleType(), speed1_, speed2_);
    double w0 = entry / r, w1 = exit / r;
    arc.setRadius(float(r));
    arc.setWStart(w0);
    arc.setWa((w1 * w1 - w0 * w0) / 2 / arc.getRadain());
    arc.setDuration(float(2 * arc.getRadain() / (w0 + w1)));
    // The flip is applied here and again in placeOnArc, so with 1 or -1 it cancels for the start
    // angle and reverses only the swept part.
    arc.setStartRadian(std::atan2(start.y - centre.y, start.x - centre.x) * arc.getFlip());
}

void TrackAction::start(engine::Node* target) {
    // Without this reset a chain of one segment would not call its entry functions on a second
    // run. The radius is left alone, so a runner keeps its lane from lap to lap.
    index_ = -1;
    IntervalAction::start(target);
}

void TrackAction::changeRadius(float duration) {
    // The exact comparison works because stepRadius snaps the radius onto its target.
    if (isChangingRadius() || (radius_ != innerRadius_ && radius_ != outerRadius_)) {
        return;
    }
    targetRadius_ = radius_ == innerRadius_ ? outerRadius_ : innerRadius_;
    // Frames of updates; the small addition keeps 0.2 s at 12 frames despite rounding.
    int frames = int(duration / engine::kFrameTime + 1e-4);
    // From 502.5 to 382.5 in 0.2 s gives -10 per update; a duration of 0 covers the whole gap in
    // the next update.
    radiusStep_ = frames == 0 ? targetRadius_ - radius_ : (targetRadius_ - radius_) / float(frames);
}

// Walks the segments, adding up their durations. With durations 1 and 3, progress 0.5 means 2 s,
// which is 1 s into segment 1. A time exactly on a border, such as 1 s, belongs to the earlier
// segment.
std::pair<int, float> TrackAction::getIndex(float progress) const {
    float wanted = progress * duration(), begin = 0;
    for (size_t i = 0; i < segments_.size(); ++i) {
        float end = begin + segments_[i]->getDuration();
        if (end >= wanted) {
            return {int(i), wanted - begin};
        }
        begin = end;
    }
    // Reached for an empty chain or a time past the last segment's end.
    engine::check(false, "getIndex");
    if (segments_.empty()) {
        return {-1, 0};
    }
    return {int(segments_.size()) - 1, segments_.back()->getDuration()};
}

void TrackAction::stepRadius() {
    if (!isChangingRadius()) {
        return;
    }
    // The clamp stops an overshoot and needs the inner radius to be no larger than the outer. The
    // snap below absorbs rounding, so that isChangingRadius turns false.
    radius_ = std::clamp(radius_ + radiusStep_, innerRadius_, outerRadius_);
    if (std::abs(radius_ - targetRadius_) < 1e-3f) {
        radius_ = targetRadius_;
    }
}

void TrackAction::update(float t) {
    if (!target_) {
        return;
    }
    stepRadius();
    auto [i, within] = getIndex(t);
    if (i < 0) {
        return;
    }
    const CircleInfo& segment = *segments_[size_t(i)];
    // Only the segment found now is entered; one that a long step passes over entirely gets no
    // call.
    if (i != index_) {
        if (testCar_) {
            ++testCarEntries;
        }
        // Set before the entry functions run, so that they read the new index.
        index_ = i;
        enteredAt_ = elapsed();
        segment.enter(target_);
        if (!target_) {
            return;  // an entry function stopped the action
        }
    }
    if (segment.getTrackType() == Straight) {
        placeOnStraight(segment, within);
    } else {
        placeOnArc(segment, within);
    }
}

void TrackAction::placeOnArc(const CircleInfo& arc, float t) {
    // Angle from constant acceleration. With flip -1 and a start at the top, the stored start is
    // -pi/2; after a quarter turn the sum is 0, the right-hand side, so the node runs clockwise.
    double theta = (arc.getWStart() * t + arc.getWa() * t * t / 2 + arc.getStartRadian()) * arc.getFlip();
    target_->setPosition(arc.getCenter() + Vec2{float(std::cos(theta)), float(std::sin(theta))} * radius_);
    float facing = arc.getFlip() == 1 ? -70.0f : 70.0f;
    target_->setRotation(float(-theta * 180 / std::numbers::pi) + facing);
}

// Along a straight piece the swept-angle field holds the line's height: the node runs on
// whichever side of it the start lies, upside down when below.
void TrackAction::placeOnStraight(const CircleInfo& piece, float t) {
    Vec2 start = piece.getStart(), end = piece.getCenter();
    // A piece of no length puts the node at its end instead of dividing by zero.
    float k = piece.getDuration() > 0 ? t / piece.getDuration() : 1;
    bool below = piece.getRadain() < start.y;
    // A line at height 100, a start at 300 and a radius of 50 give y 150 before any slope is
    // added, and a rotation of 180.
    float y = below ? piece.getRadain() + radius_ : piece.getRadain() - radius_;
    target_->setPosition({start.x + (end.x - start.x) * k, y + (end.y - start.y) * k});
    target_->setRotation(below ? 180.0f : 0.0f);
}
