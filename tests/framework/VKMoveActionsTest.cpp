/*
 * Runs the movement actions on the fixture's node and compares its position with points worked out
 * by hand, partway and at the end. A test places the node, starts one or more actions with run,
 * lets time pass with seconds, then reads the node, the action or what its callbacks recorded. The
 * tests share the node that the fixture provides; where they do not place it first, the expected
 * points count on it standing at the origin. Several moves may run at once, and the order in which
 * they were started decides whose position remains.
 */
#include <cmath>
#include <vector>

#include "Classes/scene/SceneBase/VKMoveBy.h"
#include "Classes/scene/SceneBase/VKMoveSpeedUp.h"
#include "Classes/scene/SceneBase/VKMoveVarBy.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Flow.h"
#include "tests/framework/ActionTestFixture.h"

using engine::Vec2;

namespace {

// Expected readings of one profile. The numbers hold for a move of 100 units in 1 s only, so
// another offset or duration in the test needs new ones.
struct ProfileCase {
    VarType type;
    float halfway;     // position after 0.5 s
    float speedAtEnd;  // after 1 s
};

}  // namespace

TEST_F(ActionTest, MoveVarByFollowsItsProfileAndEndsOnTheOffset) {
    // With t from 0 to 1 the distance is 100t, 100t² or 100(1 - (1 - t)²). At t = 0.5 that gives
    // 50, 25 and 75; the slopes at t = 1 are 100, 200 and 0.
    const ProfileCase cases[] = {
        {VarType::Uniform, 50, 100}, {VarType::Accelerate, 25, 200}, {VarType::Decelerate, 75, 0}};
    for (const ProfileCase& c : cases) {
        // The offset is relative, so the node must go back to the origin or the next profile would
        // start at 100.
        node->setPosition(0, 0);
        engine::Ref<VKMoveVarBy> move = VKMoveVarBy::create(1, {0, 100}, c.type);  // readable once done
        node->run(move);
        seconds(0.5f);
        EXPECT_TRUE(isAt(node, {0, c.halfway})) << int(c.type);
        seconds(0.5f);
        EXPECT_TRUE(isAt(node, {0, 100})) << int(c.type);
        EXPECT_NEAR(move->getCurVelocity(), c.speedAtEnd, 0.01f) << int(c.type);
        EXPECT_NEAR(move->getCurDuration(), 1, 1e-4f);
    }
}

TEST_F(ActionTest, MoveVarByOnOneAxisLeavesTheOtherToAnotherMove) {
    auto* right = VKMoveVarBy::create(1, {100, 0}, VarType::Uniform);
    auto* up = VKMoveVarBy::create(1, {0, 60}, VarType::Accelerate);
    // Each move writes one coordinate only, so neither undoes the other's progress although both
    // run in the same second.
    right->setAxisMode(VKMoveVarBy::AxisMode::XOnly);
    up->setAxisMode(VKMoveVarBy::AxisMode::YOnly);
    node->run(right);
    node->run(up);
    seconds(1);
    EXPECT_TRUE(isAt(node, {100, 60}));

    // On both axes the later move overwrites the earlier one's x as well.
    node->setPosition(0, 0);
    node->run(VKMoveVarBy::create(1, {100, 0}, VarType::Uniform));
    // This move takes its own start x of 0 and adds nothing to it. As it steps after the first
    // one, x goes back to 0 and only its 60 upwards remains.
    node->run(VKMoveVarBy::create(1, {0, 60}, VarType::Uniform));
    seconds(1);
    EXPECT_TRUE(isAt(node, {0, 60}));
}

TEST_F(ActionTest, MovesOfNothingChangeNothingAndStillEnd) {
    node->setPosition(10, 20);
    int ended = 0;
    auto countEnd = [&] { ++ended; };
    // Three ways of going nowhere in a row: no offset, no time, and speeds and a distance of zero,
    // from which a duration would come out as 0/0. The call at the end proves that none of them
    // blocks the sequence.
    node->run(engine::sequence(VKMoveVarBy::create(1, {0, 0}, VarType::Accelerate),
                               VKMoveVarBy::create(0, {50, 50}, VarType::Decelerate),
                               VKMoveVarBy::create(0, 0, 0, {1, 0}), engine::call(countEnd)));
    // The point given here is a destination, not an offset: the node already stands on (10, 20).
    node->run(VKMoveSpeedUp::create(0.5f, {10, 20}, VKMoveSpeedUp::MoveType::SlowDown, countEnd, nullptr,
                                    VKMoveSpeedUp::kNoStartSpeed, VKMoveSpeedUp::AxisBoth));
    // Without a duration the node stays where it is instead of jumping to (90, 90), yet the end
    // callback still runs.
    node->run(VKMoveSpeedUp::create(0, {90, 90}, VKMoveSpeedUp::MoveType::SpeedUp, countEnd, nullptr,
                                    VKMoveSpeedUp::kNoStartSpeed, VKMoveSpeedUp::AxisBoth));
    // Longer than the sequence's first move, which lasts its full 1 s although it has no offset.
    seconds(1.2f);
    // One count comes from the sequence's call and one from each of the two end callbacks.
    EXPECT_EQ(ended, 3);
    EXPECT_TRUE(isAt(node, {10, 20}));
    EXPECT_FALSE(std::isnan(node->positionX()) || std::isnan(node->positionY()));
}

TEST_F(ActionTest, MoveVarByReportsNothingBeforeItsFirstStep) {
    auto* move = VKMoveVarBy::create(1, {0, 100}, VarType::Decelerate);
    node->run(move);
    EXPECT_EQ(move->getCurDuration(), 0);
    // A decelerating move of 100 units in 1 s sets off at 200 per second, so 0 shows that no step
    // has set the speed yet.
    EXPECT_EQ(move->getCurVelocity(), 0);
}

TEST_F(ActionTest, SpeedCallbackSurvivesRestartsAndIsSignedByDirection) {
    auto* move = VKMoveVarBy::create(0.5f, {-100, 0}, VarType::Uniform);
    std::vector<float> speeds;
    move->setSpeedCallback([&](float v) { speeds.push_back(v); });
    // The same action object is started twice, so its callback has to outlive the first turn's end
    // and the second start.
    node->run(engine::repeat(move, 2));
    seconds(1);
    EXPECT_GE(speeds.size(), 60u);            // every step of both turns
    EXPECT_NEAR(speeds.back(), -200, 0.01f);  // 100 to go in 0.5 s, to the left
}

TEST_F(ActionTest, MoveVarByFromSpeedsRunsUntilTheEndSpeed) {
    engine::Ref<VKMoveVarBy> move = VKMoveVarBy::create(100, 300, 200, {-1, 0});
    // The arguments are start speed, end speed and distance: 200 units at a mean speed of (100 +
    // 300) / 2 = 200 take 1 s.
    EXPECT_FLOAT_EQ(move->duration(), 1);
    node->run(move);
    seconds(1);
    EXPECT_TRUE(isAt(node, {200, 0}));  // the direction's absolute components: to the right
    EXPECT_NEAR(move->getCurVelocity(), 300, 0.01f);
}

TEST_F(ActionTest, MoveVarToAimsFromWhereItStarts) {
    node->setPosition(50, 50);
    // The target is absolute and the way is measured at the start: 150 - 50 = 100 units, of which
    // a quarter is done at half time, hence 75.
    node->run(VKMoveVarTo::create(1, {150, 50}, VarType::Accelerate));
    seconds(0.5f);
    EXPECT_TRUE(isAt(node, {75, 50}));
    seconds(0.5f);
    EXPECT_TRUE(isAt(node, {150, 50}));
}

TEST_F(ActionTest, MoveSpeedUpProfilesAndAxes) {
    struct Case {
        VKMoveSpeedUp::MoveType type;
        float startSpeed;
        int axis;
        Vec2 halfway;
    };
    // A given start speed v fixes the acceleration a through 100 = v + a/2 over the 1 s. For v =
    // 100, a is 0 and half time gives 50; for v = 40, a is 120 and half time gives 20 + 15 = 35.
    const Case cases[] = {
        {VKMoveSpeedUp::MoveType::Uniform, VKMoveSpeedUp::kNoStartSpeed, VKMoveSpeedUp::AxisBoth, {50, 50}},
        {VKMoveSpeedUp::MoveType::SpeedUp, VKMoveSpeedUp::kNoStartSpeed, VKMoveSpeedUp::AxisX, {25, 0}},
        {VKMoveSpeedUp::MoveType::SlowDown, VKMoveSpeedUp::kNoStartSpeed, VKMoveSpeedUp::AxisY, {0, 75}},
        // From 100 per second, the rest of the way at a steady acceleration.
        {VKMoveSpeedUp::MoveType::SpeedUp, 100, VKMoveSpeedUp::AxisX, {50, 0}},
        {VKMoveSpeedUp::MoveType::SpeedUp, 40, VKMoveSpeedUp::AxisX, {35, 0}},
    };
    for (const Case& c : cases) {
        node->setPosition(0, 0);
        int starts = 0, ends = 0;
        node->run(VKMoveSpeedUp::create(
            1, {100, 100}, c.type, [&] { ++ends; }, [&] { ++starts; }, c.startSpeed, c.axis));
        // The start callback has run before any time passes, within run itself.
        EXPECT_EQ(starts, 1);
        seconds(0.5f);
        EXPECT_TRUE(isAt(node, c.halfway));
        EXPECT_EQ(ends, 0);
        seconds(0.5f);
        EXPECT_EQ(ends, 1);
        // The target is (100, 100) in each case, but a move bound to one axis leaves the other
        // coordinate at 0.
        Vec2 end{c.axis == VKMoveSpeedUp::AxisY ? 0.f : 100.f, c.axis == VKMoveSpeedUp::AxisX ? 0.f : 100.f};
        EXPECT_TRUE(isAt(node, end));
    }
}

TEST_F(ActionTest, StoppedMoveSpeedUpHoldsStillThenJumpsToItsTime) {
    auto* move = VKMoveSpeedUp::create(1, {100, 0}, VKMoveSpeedUp::MoveType::Uniform, nullptr, nullptr,
                                       VKMoveSpeedUp::kNoStartSpeed, VKMoveSpeedUp::AxisX);
    node->run(move);
    seconds(0.25f);
    move->setStopped(true);
    seconds(0.25f);
    EXPECT_TRUE(isAt(node, {25, 0}));
    move->setStopped(false);
    // The clock kept running during the stop. One step later 0.5 s + 1/60 s = 31/60 s have passed,
    // so the node skips from 25 to about 51.67 instead of going on from 25.
    seconds(1 / 60.f);
    EXPECT_NEAR(node->positionX(), 100 * 31 / 60.f, 0.01f);
}

TEST_F(ActionTest, StackingMoveAddsToOtherMoves) {
    node->run(VKMoveBy::create(1, {100, 0}));
    // Both moves run on the same node without an axis mode. Unlike two VKMoveVarBy moves, they add
    // up, so the x of the first survives the second.
    node->run(engine::moveBy(1, {0, 50}));
    seconds(1);
    EXPECT_TRUE(isAt(node, {100, 50}));
}
