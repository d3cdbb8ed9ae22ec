// Playing SwingRope: when taps count, a miss, pausing, and the ropes that come back.
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "tests/swingrope/SwingRopeRun.h"

namespace {

using engine::Vec2;

// After a catch the row waits 0.5 s and glides for 1 s; taps stay off all that while, and
// the hero hangs from the rope it caught.
TEST(SwingRopePlay, TapsCountOnlyWhenTheHeroHangsAndTheRowStands) {
    SwingRopeRun run;
    run.flyTo({0, 0});
    ASSERT_EQ(run.score(), 1);
    EXPECT_FALSE(run.layer()->getTouchEnabled());
    run.game.seconds(1.4f);
    run.tap();
    run.game.frames(2);
    EXPECT_FALSE(run.jumper()->getJumping());
    const Vec2 tip = run.ropes()->getCurSwingRope()->getRopeSprite()->worldPosition();
    EXPECT_LT(run.jumper()->position().distance(tip), 0.5f);
    run.game.seconds(0.15f);
    EXPECT_TRUE(run.layer()->getTouchEnabled());
    EXPECT_NEAR(run.ropes()->positionX(), -engine::director().visibleSize().width / 2, 0.01f);
    run.tap();
    run.game.frames(2);
    EXPECT_TRUE(run.jumper()->getJumping());
    run.tap();  // a tap in flight changes nothing
    run.game.frames(2);
    EXPECT_FALSE(run.layer()->getTouchEnabled());
}

// A throw from straight down falls far below the next tip, held at the bottom too: the hero freezes where it
// left the screen or the curve ended, and the round ends half a second later.
TEST(SwingRopePlay, AMissFreezesTheHeroAndEndsTheRound) {
    SwingRopeRun run;
    for (SRSwingRope* rope : {run.ropes()->getCurSwingRope(), run.ropes()->getNextSwingRope()}) {
        rope->getRopeSprite()->stopAllActions();
        rope->getRopeSprite()->setRotation(0);
        rope->getRopeSprite()->setPosition(0, -rope->getRadius());
    }
    run.game.frames(1);
    run.tap();
    int frames = 0;
    while (run.jumper()->runningActionCount() > 0 && frames < 70) {
        run.game.frames(1);
        ++frames;
    }
    ASSERT_LT(frames, 70);
    const Vec2 frozen = run.jumper()->position();
    run.game.seconds(0.3f);
    EXPECT_EQ(run.jumper()->position(), frozen);
    EXPECT_EQ(run.score(), 0);
    run.game.seconds(0.4f);
    EXPECT_TRUE(run.gameOver());
}

// The pause dialog takes the layer out of the scene: ropes and preview stop, and go on
// from where they stood.
TEST(SwingRopePlay, LeavingTheSceneStopsTheRopes) {
    SwingRopeRun run;
    engine::Sprite* rope = run.ropes()->getCurSwingRope()->getRopeSprite();
    run.layer()->onExit();
    const float held = rope->rotation();
    run.game.seconds(0.5f);
    EXPECT_EQ(rope->rotation(), held);
    run.layer()->onEnter();
    run.game.frames(3);
    EXPECT_NE(rope->rotation(), held);
    run.tap();
    run.game.frames(2);
    EXPECT_TRUE(run.jumper()->getJumping());
}

// Every reset draws a value other than the one before it, a length in [3W/16, W/4) and a
// start angle within 80 degrees; a recycled rope runs one swing, not two.
TEST(SwingRopePlay, ResetRopesDrawAfreshAndSwingOnce) {
    SwingRopeRun run;
    const float w = engine::director().visibleSize().width;
    SRSwingRope* rope = run.ropes()->getNextNextSwingRope();
    for (int i = 0; i < 40; ++i) {
        const int before = SRSwingRope::lastDraw();
        rope->resetStatus(2);
        rope->startSwing();
        EXPECT_NE(rope->getDraw(), before);
        EXPECT_GE(rope->getDraw(), 1);
        EXPECT_LE(rope->getDraw(), 5);
        const float length = rope->getRadius() / SRSwingRope::kRadiusShare;
        EXPECT_GE(length, 3 * w / 16 - 0.01f);
        EXPECT_LT(length, w / 4);
        EXPECT_LE(std::abs(rope->getStartAngle()), 80);
        EXPECT_EQ(rope->getRopeSprite()->runningActionCount(), 1);
        EXPECT_TRUE(rope->getGoRight());
    }
}

// Four catches carry the row two widths on; each rope that left on the left came back on
// the right, one rope W/2 after the last.
TEST(SwingRopePlay, RopesThatLeaveComeBackOnTheRight) {
    SwingRopeRun run;
    const float w = engine::director().visibleSize().width;
    for (int i = 0; i < 4; ++i) {
        run.flyTo({0, 0});
        run.game.seconds(1.6f);
    }
    EXPECT_EQ(run.score(), 4);
    EXPECT_EQ(run.ropes()->getCurIndex(), 0);
    const auto& ropes = run.ropes()->getHolder()->children();
    for (size_t i = 0; i < ropes.size(); ++i) {
        const float x = run.ropes()->getHolder()->convertToWorld(ropes[i]->position()).x;
        EXPECT_NEAR(x, w / 2 * (float(i) + 0.5f), 0.1f) << i;
    }
}

}  // namespace
