// The track action: arc timing, lane changes counted in frames, the entry functions of each
// segment, once per repeat, and the fallback when the progress overruns the segments.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Classes/scene/CrashCar/CCAction.h"
#include "engine/actions/Flow.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace {

using engine::Vec2;
constexpr float kPi = std::numbers::pi_v<float>;
const Vec2 kCentre{540, 960};

// Two half circles of radius 500 around the centre, counting the entries of each.
struct Ring {
    // Both arcs turn by +pi, so the node runs from the top over the left side to the bottom and
    // back over the right. The counters capture this, so a Ring must stay where it was built while
    // its action can still call them.
    explicit Ring(int circleType = CircleInfo::Steady, float speed1 = 1200, float speed2 = 1200) {
        node = engine::Node::create();
        Vec2 start = kCentre + Vec2{0, 500};
        Vec2 opposite = kCentre + Vec2{0, -500};
        auto count = [this](int k) { return [this, k](engine::Node*) { ++entries[k]; }; };
        // The first arc passes its counter in the second to last argument and the second arc in
        // the last one, so both places for an entry function are exercised.
        action = TrackAction::create(
            {CircleInfo::create(Circle, start, kCentre, kPi, circleType, 1, count(0), {}),
             CircleInfo::create(Circle, opposite, kCentre, kPi, circleType, 1, {}, count(1))},
            speed1, speed2, 500);
        action->setInnerRadius(380);
        // This equals the radius given to create. A lane change starts only from a radius that
        // matches one of the two bounds.
        action->setOuterRadius(500);
    }
    engine::Ref<engine::Node> node;
    engine::Ref<TrackAction> action;
    int entries[2] = {0, 0};
};

TEST(TrackTiming, ArcsLastTheirAngleOverTheMeanAngularSpeed) {
    struct Case {
        int circleType;
        float speed1, speed2, seconds;  // per half circle
    };
    // A steady arc uses speed1 alone: pi * 500 / 1200 = 1.309 s, whatever speed2 is. The others
    // use the mean of both speeds: for 600 and 1200 that is 900, giving 1.745 s whether speeding
    // up or slowing down.
    const Case cases[] = {
        {CircleInfo::Steady, 1200, 600, kPi * 500 / 1200},
        {CircleInfo::SpeedingUp, 1200, 1200, kPi * 500 / 1200},
        {CircleInfo::SpeedingUp, 600, 1200, 2 * kPi * 500 / 1800},
        {CircleInfo::SlowingDown, 600, 1200, 2 * kPi * 500 / 1800},
    };
    for (const Case& c : cases) {
        Ring ring(c.circleType, c.speed1, c.speed2);
        EXPECT_NEAR(ring.action->getSegments()[0]->getDuration(), c.seconds, 1e-4) << c.circleType;
        EXPECT_NEAR(ring.action->duration(), 2 * c.seconds, 1e-4) << c.circleType;
    }
}

TEST(TrackTiming, AcceleratingArcEndsAtTheExitSpeedAndHalfWay) {
    Ring ring(CircleInfo::SpeedingUp, 600, 1200);
    const CircleInfo& arc = *ring.action->getSegments()[0];
    double t = arc.getDuration();
    // With radius 500 the arc starts at 600 / 500 = 1.2 rad/s and must end at 2.4. The mean of 1.8
    // over 1.745 s gives the half turn checked next.
    EXPECT_NEAR(arc.getWStart() + arc.getWa() * t, 1200.0 / 500, 1e-4);
    EXPECT_NEAR(arc.getWStart() * t + arc.getWa() * t * t / 2, kPi, 1e-4);
}

TEST(TrackMotion, FollowsTheCurrentRadiusAndFacesAlongTheWay) {
    Ring ring;
    ring.action->start(ring.node);
    // A step of zero time puts the node at the start of the first arc without moving it along.
    ring.action->advance(0);
    EXPECT_NEAR(ring.node->position().x, 540, 1e-2);
    EXPECT_NEAR(ring.node->position().y, 1460, 1e-2);
    EXPECT_NEAR(ring.node->rotation(), -90 - 70, 1e-3);
    // A change of zero length is complete by the next advance, so the quarter turn ends on the
    // inner radius.
    ring.action->changeRadius(0);
    ring.action->advance(ring.action->getSegments()[0]->getDuration() / 2);
    EXPECT_NEAR(ring.node->position().x, 540 - 380, 0.05);  // a quarter turn on, on the inner circle
    EXPECT_NEAR(ring.node->position().y, 960, 0.05);
}

TEST(TrackLaneChange, TakesItsFramesAndIgnoresRequestsWhileRunning) {
    Ring ring;
    ring.action->start(ring.node);
    // 0.2 s is 12 frames at 60 a second. The change must still be running before each of the 12
    // advances and be over after the last.
    ring.action->changeRadius(0.2f / 1.0f);
    for (int frame = 1; frame <= 12; ++frame) {
        EXPECT_TRUE(ring.action->isChangingRadius()) << frame;
        if (frame == 3) {
            // If this request were taken, its zero length would end the change at once and the
            // check in frame 4 would fail.
            ring.action->changeRadius(0);  // ignored: one is running
        }
        ring.action->advance(engine::kFrameTime);
    }
    EXPECT_FALSE(ring.action->isChangingRadius());
    EXPECT_FLOAT_EQ(ring.action->getRadius(), 380);
    // A request names no lane: from the inner bound it leads back to the outer one.
    ring.action->changeRadius(0);
    ring.action->advance(engine::kFrameTime);
    EXPECT_FLOAT_EQ(ring.action->getRadius(), 500);
}

TEST(TrackLaneChange, OffBothBoundsNothingHappens) {
    Ring ring;
    // The current radius stays 500 while the bounds are now 380 and 520, so there is no lane to
    // change from.
    ring.action->setOuterRadius(520);
    ring.action->changeRadius(0);
    EXPECT_FALSE(ring.action->isChangingRadius());
}

TEST(TrackEntries, EachSegmentIsEnteredOncePerCycleOfARepeat) {
    Ring ring;
    // The count is shared by every action in the process, so tests compare it with an earlier
    // reading and not with zero.
    int traced = TrackAction::testCarEntries;
    auto* repeat = engine::create<engine::RepeatForever>(ring.action.get());
    repeat->start(ring.node);
    float cycle = ring.action->duration();
    // Over 2.5 cycles the first arc is entered at 0, 1 and 2 cycles and the second at 0.5 and 1.5.
    // Rounding the steps down (392.7 to 392) stops just before the third entry of the second arc.
    int steps = int(2.5f * cycle / engine::kFrameTime);
    for (int i = 0; i < steps; ++i) {
        repeat->advance(engine::kFrameTime);
    }
    EXPECT_EQ(ring.entries[0], 3);
    EXPECT_EQ(ring.entries[1], 2);
    EXPECT_EQ(TrackAction::testCarEntries, traced) << "only a test car counts";
}

TEST(TrackEntries, ATestCarCountsItsEntriesInTheSharedCount) {
    Ring ring;
    ring.action->setTestCar(true);
    auto* repeat = engine::create<engine::RepeatForever>(ring.action.get());
    repeat->start(ring.node);
    int before = TrackAction::testCarEntries;
    // One and a half cycles, rounded down, hold the entries at 0, 0.5 and 1 cycle, which makes 3.
    int steps = int(1.5f * ring.action->duration() / engine::kFrameTime);
    for (int i = 0; i < steps; ++i) {
        repeat->advance(engine::kFrameTime);
    }
    EXPECT_EQ(TrackAction::testCarEntries - before, ring.entries[0] + ring.entries[1]);
    EXPECT_EQ(TrackAction::testCarEntries - before, 3);
}

TEST(TrackIndex, AnOverrunUsesTheLastSegmentAtItsEnd) {
    Ring ring;
    int errors = engine::errorCount();
    // The argument is a fraction of the whole action. Beyond 1 the result is clamped to the end of
    // the last arc and one error is logged, while 0.25 falls halfway through the first arc.
    auto [i, t] = ring.action->getIndex(1.001f);
    EXPECT_EQ(i, 1);
    EXPECT_FLOAT_EQ(t, ring.action->getSegments()[1]->getDuration());
    EXPECT_EQ(engine::errorCount(), errors + 1);
    auto [first, within] = ring.action->getIndex(0.25f);
    EXPECT_EQ(first, 0);
    EXPECT_NEAR(within, ring.action->duration() / 4, 1e-4);
}

}  // namespace
