// Moves, jumps, curves and splines. They add their change to the position since their
// last step, so that several of them combine on one node.
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

/// A motion that adds the path's offset at t to wherever other motions have put the node.
class PathMotion : public IntervalAction {
public:
    using Path = std::function<Vec2(float)>;  // offset from the start at t
    bool init(float duration, Path path) {
        path_ = std::move(path);
        return initDuration(duration);
    }
    void start(Node* target) override {
        IntervalAction::start(target);
        start_ = previous_ = target->position();
    }
    void update(float t) override {
        if (!target_) {
            return;
        }
        // Whatever moved the node since this motion's last step is added to the start, so the
        // other movement is kept. If this motion left the node at (50, 0) and another pushed it to
        // (50, 10), start_ shifts by (0, 10) and the rest of the path runs 10 higher.
        start_ += target_->position() - previous_;
        previous_ = start_ + path_(t);
        target_->setPosition(previous_);
    }

protected:
    Path path_;
    Vec2 start_, previous_;
};

/// A motion to a place known only when it starts.
class PathToMotion : public PathMotion {
public:
    using Maker = std::function<Path(Vec2 start)>;
    // The path stays empty until start() builds it, so update() must not run on a target before
    // then.
    bool init(float duration, Maker maker) {
        maker_ = std::move(maker);
        return PathMotion::init(duration, {});
    }
    void start(Node* target) override {
        PathMotion::start(target);
        // Made anew on every start, so a repeated action aims from where the node is now.
        path_ = maker_(target->position());
    }

private:
    Maker maker_;
};

// Cubic Bezier on one axis: a at t = 0, d at t = 1, with b and c as control values. bezierPath
// passes 0 for a because its result is an offset from the start.
float cubic(float a, float b, float c, float d, float t) {
    float u = 1 - t;
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}

PathMotion::Path bezierPath(Vec2 c1, Vec2 c2, Vec2 end) {
    return [=](float t) { return Vec2{cubic(0, c1.x, c2.x, end.x, t), cubic(0, c1.y, c2.y, end.y, t)}; };
}

PathMotion::Path jumpPath(Vec2 delta, float height, int jumps) {
    return [=](float t) {
        // frac is the progress within the current hop, and 4 * frac * (1 - frac) rises from 0 to 1
        // and back. With 2 jumps, t = 0.25 gives frac 0.5 and the full height; t = 0.5 gives 0,
        // between the hops.
        float frac = std::fmod(t * float(jumps), 1.0f);
        // For a t past 1 the fmod would begin another hop; zero keeps the end on the straight
        // line.
        if (t >= 1) {
            frac = 0;
        }
        return Vec2{delta.x * t, delta.y * t + height * 4 * frac * (1 - frac)};
    };
}

// Runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only shape the tangents. A tension of 1 makes s
// zero, which drops both and leaves a straight segment.
Vec2 cardinal(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float tension, float t) {
    float t2 = t * t, t3 = t2 * t, s = (1 - tension) / 2;
    float b1 = s * (-t3 + 2 * t2 - t), b2 = s * (-t3 + t2) + (2 * t3 - 3 * t2 + 1);
    float b3 = s * (t3 - 2 * t2 + t) + (-2 * t3 + 3 * t2), b4 = s * (t3 - t2);
    return p0 * b1 + p1 * b2 + p2 * b3 + p3 * b4;
}

/// Offsets along a spline through `points` (absolute), measured from `origin`.
PathMotion::Path splinePath(std::vector<Vec2> points, float tension, Vec2 origin) {
    return [points = std::move(points), tension, origin](float t) {
        if (points.empty()) {
            return Vec2{};
        }
        int n = int(points.size());
        // The end is returned directly, so the motion finishes exactly on the last point; this
        // also avoids dividing by n - 1 = 0 for a single point.
        if (n == 1 || t >= 1) {
            return points.back() - origin;
        }
        float segment = 1.0f / float(n - 1);
        // With 5 points a segment is 0.25, so t = 0.6 gives i = 2 and local 0.4. The min keeps i +
        // 1 a valid index if rounding lifts the quotient near t = 1.
        int i = std::min(n - 2, int(t / segment));
        float local = (t - float(i) * segment) / segment;
        // The first and last segments lack an outer neighbour, so the end point is used twice.
        auto at = [&](int k) { return points[std::clamp(k, 0, n - 1)]; };
        return cardinal(at(i - 1), at(i), at(i + 1), at(i + 2), tension, local) - origin;
    };
}

FiniteTimeAction* path(float duration, PathMotion::Path p) {
    return create<PathMotion>(duration, std::move(p));
}
FiniteTimeAction* pathTo(float duration, PathToMotion::Maker m) {
    return create<PathToMotion>(duration, std::move(m));
}

}  // namespace

ActionPtr moveBy(float duration, Vec2 delta) {
    return path(duration, [delta](float t) { return delta * t; });
}

ActionPtr moveTo(float duration, Vec2 position) {
    return pathTo(duration, [position](Vec2 start) {
        return [delta = position - start](float t) { return delta * t; };
    });
}

ActionPtr jumpBy(float duration, Vec2 delta, float height, int jumps) {
    // A negative count would make frac negative and send the arc below the line, and zero would
    // give no arc, so at least one hop is made.
    return path(duration, jumpPath(delta, height, std::max(1, jumps)));
}

ActionPtr jumpTo(float duration, Vec2 position, float height, int jumps) {
    return pathTo(duration,
                  [=](Vec2 start) { return jumpPath(position - start, height, std::max(1, jumps)); });
}

ActionPtr bezierBy(float duration, Vec2 c1, Vec2 c2, Vec2 end) {
    return path(duration, bezierPath(c1, c2, end));
}

ActionPtr bezierTo(float duration, Vec2 c1, Vec2 c2, Vec2 end) {
    return pathTo(duration, [=](Vec2 start) { return bezierPath(c1 - start, c2 - start, end - start); });
}

ActionPtr orbitCamera(float duration, float radius, float deltaRadius, float angle, float deltaAngle) {
    auto at = [=](float t) {
        float r = radius + deltaRadius * t, a = (angle + deltaAngle * t) * std::numbers::pi_v<float> / 180;
        return Vec2{std::cos(a), std::sin(a)} * r;
    };
    // Subtracting the circle's position at t = 0 makes the offset begin at zero, so the node
    // circles from where it stands instead of leaping by the radius.
    return path(duration, [at, start = at(0)](float t) { return at(t) - start; });
}

ActionPtr splineTo(float duration, std::vector<Vec2> points, float tension) {
    return pathTo(duration, [points = std::move(points), tension](Vec2 start) {
        return splinePath(points, tension, start);
    });
}

ActionPtr splineBy(float duration, std::vector<Vec2> points, float tension) {
    return pathTo(duration, [points = std::move(points), tension](Vec2 start) {
        std::vector<Vec2> absolute;
        absolute.reserve(points.size());
        for (Vec2 p : points) {
            // splinePath takes absolute points and subtracts the origin again, so the relative
            // ones are shifted by the start first.
            absolute.push_back(start + p);
        }
        return splinePath(absolute, tension, start);
    });
}

}  // namespace engine
