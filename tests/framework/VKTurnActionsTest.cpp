/*
 * Checks the actions that move a node along curves, turn it or scale it, by comparing its
 * position, rotation and scale with values derived from the geometry. As in the movement tests, an
 * action is started with run and time advances with seconds, but some effects are expected
 * straight after run, before any time has passed. Angles follow the node's rotation, where
 * positive is clockwise, so a positive turn starting on the right goes downwards. One test uses a
 * node that stops its actions from within their own step.
 */
#include <cmath>
#include <numbers>

#include "Classes/scene/SceneBase/VKCircleBy.h"
#include "Classes/scene/SceneBase/VKCircleVarBy.h"
#include "Classes/scene/SceneBase/VKMoveBy.h"
#include "Classes/scene/SceneBase/VKParabola.h"
#include "Classes/scene/SceneBase/VKRotateVarBy.h"
#include "Classes/scene/SceneBase/VKScaleVarBy.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Flow.h"
#include "tests/framework/ActionTestFixture.h"

using engine::Vec2;

constexpr float kPi = std::numbers::pi_v<float>;

TEST_F(ActionTest, ParabolaJumpLandsOnItsTargetAndFallsOnAfterIt) {
    node->run(VKParabola::create(1, Vec2{200, 0}, 100, 1));
    seconds(0.5f);
    // Half the width of 200 and the full height of 100: the apex lies midway when start and target
    // are level.
    EXPECT_TRUE(isAt(node, {100, 100}));
    seconds(0.5f);
    EXPECT_TRUE(isAt(node, {200, 0}));

    // A jump onto a lower point, continued: straight down below it without moving sideways.
    node->setPosition(0, 0);
    // With 2 as the last argument the node is still moving after it lands at 1 s. How far it falls
    // then is left open; only x is held to its value.
    node->run(VKParabola::create(1, Vec2{120, -60}, 100, 2));
    seconds(1);
    EXPECT_TRUE(isAt(node, {120, -60}, 0.05f));
    seconds(1);
    EXPECT_NEAR(node->positionX(), 120, 0.05f);
    EXPECT_LT(node->positionY(), -60);
}

TEST_F(ActionTest, ParabolaFromAFractionStartsOnTheCurve) {
    node->setPosition(100, 100);  // the apex of a curve 200 wide and 100 high
    // Fraction 0.5 begins halfway along the curve, where the node was placed. What remains is 100
    // to the right and 100 down, ending at (200, 0).
    auto* throwRest = VKParabola::create(1, 200, 100, 0.5f, 1);
    node->run(throwRest);
    seconds(1);
    EXPECT_TRUE(isAt(node, {200, 0}));
}

TEST_F(ActionTest, CircleVarByStartsOnItsStartRadiusAndEndsOnItsEndRadius) {
    node->setPosition(50, 0);
    auto* turn = VKCircleVarBy::create(1, {0, 0}, 100, 200, 90, VarType::Uniform);
    turn->setChangeRotation(true);
    node->run(turn);
    // The node was placed 50 from the centre, but the start radius is 100. Starting the turn keeps
    // the direction and puts the node on that radius at once.
    EXPECT_TRUE(isAt(node, {100, 0}));
    seconds(1);
    // 90 degrees clockwise from the right: straight down, the radius grown to 200.
    EXPECT_TRUE(isAt(node, {0, -200}, 0.05f));
    EXPECT_NEAR(node->rotation(), 90, 0.01f);
}

TEST_F(ActionTest, CircleVarByWithFixedRadiusAndRotationCallback) {
    node->setPosition(100, 0);
    auto* turn = VKCircleVarBy::create(1, {0, 0}, 100, 100, -180, VarType::Accelerate);
    float reported = 0;
    turn->setChangeRotation(true);
    turn->setChangeRotationFunc([&](engine::Node*, float angle) { reported = angle; });
    node->run(turn);
    // Called after run, this takes effect without a step: the node moves in from 100 to 50 and
    // stays on that radius to the end of the half turn.
    turn->usingChangingRadius(50);
    EXPECT_TRUE(isAt(node, {50, 0}));
    seconds(1);
    EXPECT_TRUE(isAt(node, {-50, 0}, 0.05f));
    EXPECT_NEAR(reported, -180, 0.01f);
    EXPECT_EQ(node->rotation(), 0);  // the callback turns the node, if it wants to
}

TEST_F(ActionTest, CircleByGoesFromOneSpeedToAnother) {
    node->setPosition(100, 0);
    // A quarter turn counter-clockwise from 0 to 100 pi units per second: 1 s.
    auto* turn = VKCircleBy::create({0, 0}, 100, VKCircleBy::CounterClockwise, kPi / 2, 0, 100 * kPi, 1);
    // The arc is 100 * pi/2 = 50 pi units long and the mean speed is (0 + 100 pi) / 2 = 50 pi per
    // second, which makes 1 s.
    EXPECT_NEAR(turn->duration(), 1, 1e-4f);
    turn->setChangeRotation(true);
    node->run(turn);
    seconds(1);
    EXPECT_TRUE(isAt(node, {0, 100}, 0.05f));
    EXPECT_NEAR(node->rotation(), 0, 0.01f);  // -90 degrees plus one quarter turn
}

/// A node that stops its actions when something moves it.
class StopsWhenMoved : public engine::Node {
public:
    static StopsWhenMoved* create() { return engine::create<StopsWhenMoved>(); }
    // An action that moves the node through this override is stopped in the middle of its own
    // step. It must then not go on to write the rotation.
    void setPosition(Vec2 position) override {
        Node::setPosition(position);
        stopAllActions();
    }
    using Node::setPosition;
};

TEST_F(ActionTest, TurnsStoppedByTheirTargetsMoveStopThere) {
    auto* stops = StopsWhenMoved::create();
    scene->addChild(stops);
    for (bool varying : {false, true}) {
        // The qualified call goes past the override, so the node is placed without stopping
        // anything.
        stops->Node::setPosition({100, 0});
        stops->setRotation(0);
        if (varying) {
            auto* turn = VKCircleVarBy::create(1, {0, 0}, 100, 100, -180, VarType::Accelerate);
            turn->setChangeRotation(true);
            stops->run(turn);
        } else {
            // Half a circle of radius 100 is 100 pi units long, at a steady 100 pi per second: 1
            // s, as long as the varying turn.
            auto* turn =
                VKCircleBy::create({0, 0}, 100, VKCircleBy::CounterClockwise, kPi, 100 * kPi, 100 * kPi, 0);
            turn->setChangeRotation(true);
            stops->run(turn);
        }
        // Well inside the 1 s of both turns. One that was still running, or that wrote the
        // rotation after its move, would have left an angle other than 0.
        seconds(0.1f);
        EXPECT_EQ(stops->rotation(), 0) << varying;
        EXPECT_EQ(stops->runningActionCount(), 0) << varying;
    }
}

TEST_F(ActionTest, RotateAndScaleVarByFollowTheirProfiles) {
    // Half time is 1 s. The uniform turn has then done 45 of its 90 degrees, while the
    // decelerating scale has done 0.75 of its change: 1 + 0.75 in x and 1 - 0.375 in y.
    node->run(VKRotateVarBy::create(2, 90, VarType::Uniform));
    node->run(VKScaleVarBy::create(2, 1, -0.5f, VarType::Decelerate));
    seconds(1);
    EXPECT_NEAR(node->rotation(), 45, 0.01f);
    EXPECT_NEAR(node->scaleX(), 1.75f, 0.001f);
    EXPECT_NEAR(node->scaleY(), 1 - 0.375f, 0.001f);
    seconds(1);
    EXPECT_NEAR(node->rotation(), 90, 0.01f);
    EXPECT_NEAR(node->scaleX(), 2, 0.001f);
    EXPECT_NEAR(node->scaleY(), 0.5f, 0.001f);
}

TEST_F(ActionTest, ReversedActionsUndoTheirOriginals) {
    auto* rotate = VKRotateVarBy::create(0.5f, 30, VarType::Accelerate);
    auto* scale = VKScaleVarBy::create(0.5f, 1, VarType::Uniform);
    node->setPosition(100, 0);
    auto* circle = VKCircleVarBy::create(0.5f, {0, 0}, 100, 100, 90, VarType::Uniform);
    // The reverse is made before the original has run, so it cannot depend on anything the run
    // finds out. Each pair takes 0.5 s + 0.5 s, and the three pairs run side by side.
    node->run(engine::sequence(rotate, rotate->reverse()));
    node->run(engine::sequence(scale, scale->reverse()));
    node->run(engine::sequence(circle, circle->reverse()));
    seconds(1);
    EXPECT_NEAR(node->rotation(), 0, 0.01f);
    EXPECT_NEAR(node->scale(), 1, 0.001f);
    EXPECT_TRUE(isAt(node, {100, 0}, 0.05f));
}

TEST_F(ActionTest, TurnsOfNothingChangeNothing) {
    node->setPosition(30, 40);
    // A scale other than 1 and a position off the origin reveal an action that writes a default
    // value instead of leaving the node alone.
    node->setScale(2);
    node->run(VKRotateVarBy::create(1, 0, VarType::Accelerate));
    node->run(VKScaleVarBy::create(1, 0, VarType::Decelerate));
    // With radius 0 the arc has no length. A turn that still placed the node would pull it to the
    // centre at (0, 0).
    node->run(VKCircleBy::create({0, 0}, 0, VKCircleBy::Clockwise, kPi, 10, 20, 0));
    node->run(VKParabola::create(1, 0, 0, 0, 1));
    // Of no duration: they end at once and leave the node alone.
    node->run(VKParabola::create(0, 200, 100, 0, 1));
    node->run(VKMoveBy::create(0, {50, 50}));
    // The node stands 50 from the centre, not 10 or 20. Unlike a turn with a duration, this one
    // must not put it on its start radius.
    node->run(VKCircleVarBy::create(0, {0, 0}, 10, 20, 90, VarType::Decelerate));
    seconds(1.1f);
    EXPECT_TRUE(isAt(node, {30, 40}));
    EXPECT_EQ(node->rotation(), 0);
    EXPECT_EQ(node->scale(), 2);
}
