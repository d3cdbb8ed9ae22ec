// The runner's speeds and the easing of its legs: from rest, reversing, taps while braking,
// and the frame counts of the leg ramps.
#include <gtest/gtest.h>

#include "Classes/scene/OnRush/ORVarSpeedTool.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Scene.h"
#include "tests/onrush/OnRushRun.h"

namespace {

struct Ramp {
    const char* what;
    float from, target, duration;
    int frames;  // until the rate equals the target
};

TEST(ORVarSpeedTool, RampsTakeWholeFramesAndEndExactlyOnTheTarget) {
    const Ramp ramps[] = {
        {"half a second is 30 frames, not 29", 0.4f, 1, 0.5f, 30},
        {"a target already reached ends on the first frame", 1, 1, 0.5f, 1},
        {"shorter than a frame ends on the first frame", 0.4f, 1, 0.001f, 1},
        {"two seconds slowing down", 1, 0.4f, 2, 120},
    };
    harness::Harness game;
    engine::Scene* scene = engine::Scene::create();
    game.run(scene);
    for (const Ramp& ramp : ramps) {
        engine::Node* node = engine::Node::create();
        scene->addChild(node);
        engine::Speed* speed = engine::speed(engine::repeatForever(engine::delay(1)), ramp.from);
        node->run(speed);
        ORVarSpeedTool* tool = ORVarSpeedTool::create(node, speed, 2, 0.5f, ramp.target, ramp.target);
        node->addChild(tool);
        game.frames(1);
        tool->startSpeedUpSpeed(ramp.duration);
        game.frames(ramp.frames - 1);
        if (ramp.from != ramp.target) {
            EXPECT_NE(speed->factor(), ramp.target) << ramp.what;
        }
        game.frames(1);
        EXPECT_EQ(speed->factor(), ramp.target) << ramp.what;
        EXPECT_FALSE(tool->isRamping()) << ramp.what;
    }
}

TEST(ORVarSpeedTool, ZeroKeepsTheLastDurationAndADisabledToolIgnoresStarts) {
    harness::Harness game;
    engine::Scene* scene = engine::Scene::create();
    game.run(scene);
    engine::Speed* speed = engine::speed(engine::repeatForever(engine::delay(1)), 0.4f);
    scene->run(speed);
    ORVarSpeedTool* tool = ORVarSpeedTool::create(scene, speed, 2, 0.5f, 0.4f, 1);
    scene->addChild(tool);
    tool->startSpeedUpSpeed(1);
    game.frames(60);
    EXPECT_EQ(speed->factor(), 1);
    tool->startSlowdownSpeed(0);  // the stored half second
    game.frames(30);
    EXPECT_FLOAT_EQ(speed->factor(), 0.4f);
    tool->startSpeedUpSpeed(0);  // the last non-zero up duration: 1 s
    game.frames(59);
    EXPECT_LT(speed->factor(), 1);
    game.frames(1);
    EXPECT_EQ(speed->factor(), 1);
    tool->setEnabled(false);
    tool->startSlowdownSpeed(0.5f);
    game.frames(30);
    EXPECT_EQ(speed->factor(), 1);
}

TEST(ORRoleSprite, FromRestATapReaches1125InOneAndAnEighthSeconds) {
    OnRushRun run;
    EXPECT_EQ(run.runner()->getRunState(), ORRoleSprite::RunState::NotStarted);
    run.tap();  // dismisses the card and starts the run; two frames pass with the finger down
    EXPECT_EQ(run.runner()->getRunState(), ORRoleSprite::RunState::Right);
    int frames = 2;
    for (; run.runner()->getVelocity() < 1125 && frames < 100; ++frames) {
        run.game.frames(1);
    }
    EXPECT_EQ(frames, 68);  // 1.125 s is 67.5 frames
    EXPECT_FLOAT_EQ(run.runner()->getVelocity(), 1125);
    EXPECT_NE(run.runner()->physicsBody(), nullptr);
    EXPECT_FALSE(run.runner()->isFlippedX());
}

TEST(ORRoleSprite, AReversalAtFullSpeedBrakesFirstAndATapWhileBrakingRaisesTheTarget) {
    OnRushRun run;
    run.tap();
    run.game.frames(90);
    run.tap();  // left: brakes for 1125 / 4000 s, about 17 frames
    EXPECT_TRUE(run.runner()->isFlippedX());
    run.game.frames(6);
    float braking = run.runner()->getVelocity();
    EXPECT_GT(braking, 0);
    EXPECT_LT(braking, 1125);
    run.tap();  // right again while still running right: target 1.5 v + 1125
    float target = braking * 1.5f + 1125;
    run.game.frames(2);
    EXPECT_GT(run.runner()->getVelocity(), braking);
    run.game.frames(int((target - braking) / 1000 * 60) + 2);
    EXPECT_NEAR(run.runner()->getVelocity(), target, 20);
    EXPECT_GT(run.runner()->getVelocity(), 1125);
    EXPECT_FALSE(run.runner()->isFlippedX());
}

TEST(ORRoleSprite, ReversingAtFullSpeedStopsAfterAQuarterSecondAndRunsBack) {
    OnRushRun run;
    run.tap();
    run.game.frames(90);
    run.tap();  // 0.28125 s of braking: 16.875 frames, two of them in the tap
    run.game.frames(14);
    EXPECT_GT(run.runner()->getVelocity(), 0);
    run.game.frames(2);
    EXPECT_LT(run.runner()->getVelocity(), 0);
    EXPECT_EQ(run.runner()->getRunState(), ORRoleSprite::RunState::Left);
}

TEST(ORRoleSprite, RunningLeftOffTheFloorDropsTheRunnerAndEndsTheRoundASecondLater) {
    OnRushRun run;
    run.tap();
    run.game.frames(30);  // the card has gone
    run.tap();            // back to the left, off the floor's end at x -50
    int frames = 0;
    while (!run.runner()->getDead() && frames++ < 300) {
        run.game.frames(1);
    }
    ASSERT_TRUE(run.runner()->getDead());
    EXPECT_TRUE(run.runner()->getDropping());
    EXPECT_LT(run.runner()->positionX() + run.runner()->halfWidth(), -50);
    EXPECT_FALSE(run.runner()->getVarSpeedTool()->getEnabled());
    run.tap();  // refused while dropping
    int end = run.framesUntilGameOver(120);
    EXPECT_GE(end, 57);  // the refused tap took two frames
    EXPECT_LE(end, 62);
}

}  // namespace
