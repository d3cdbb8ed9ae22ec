// The SwingRope throw: the launch speed, the curve that the dots preview and the hero flies,
// and the rule for catching the next rope.
#include <gtest/gtest.h>

#include <cmath>

#include "Classes/scene/SwingRope/SRParTrackNode.h"
#include "tests/swingrope/SwingRopeRun.h"

namespace {

using engine::Vec2;

// Holds the current rope at an angle (its rotation, in degrees) and hangs the hero on it.
void holdRope(SwingRopeRun& run, float rotation) {
    engine::Sprite* rope = run.ropes()->getCurSwingRope()->getRopeSprite();
    rope->stopAllActions();
    rope->setRotation(rotation);
    run.jumper()->update(0);
}

TEST(SwingRopeThrow, TheLaunchSpeedGrowsFromTheBottomToTheEnds) {
    SwingRopeRun run;
    SRSwingRope* rope = run.ropes()->getCurSwingRope();
    const float degrees = SRSwingRope::kAmplitude * 180 / float(M_PI);
    for (float rotation : {0.0f, degrees, -degrees, degrees / 2}) {
        holdRope(run, rotation);
        const float expected = 800 * std::sqrt(1 + std::abs(rotation) / degrees);
        EXPECT_NEAR(rope->getVelocity(), expected, 0.01f) << rotation;
    }
}

// The curve is the same parabola whatever the angle, the bottom of the swing included: 25
// absolute points 50 apart from the hero, under gravity 1500. A rope left of straight down
// (positive rotation) throws downwards first.
TEST(SwingRopeThrow, TheCurveIsAParabolaFromTheHeroAtEveryAngle) {
    SwingRopeRun run;
    for (float rotation : {0.0f, -40.0f, 25.0f, -59.0f}) {
        holdRope(run, rotation);
        const Vec2 hero = run.jumper()->position();
        const float v = run.ropes()->getCurSwingRope()->getVelocity();
        const float c = -rotation * float(M_PI) / 180;
        const std::vector<Vec2> points = run.jumper()->getPointArray();
        ASSERT_EQ(points.size(), 25u);
        for (size_t k = 0; k < points.size(); ++k) {
            const float x = 50 * float(k + 1);
            const float vx = v * std::cos(c), vy = v * std::sin(c);
            const float t = x / vx;
            EXPECT_NEAR(points[k].x, hero.x + x, 1e-3f) << rotation;
            EXPECT_NEAR(points[k].y, hero.y + vy * t - 750 * t * t, 0.05f) << rotation << " " << k;
        }
        EXPECT_EQ(points[0].y < hero.y, rotation >= 0) << rotation;
    }
}

TEST(SwingRopeThrow, TheHeroFliesThroughThePreviewedDots) {
    SwingRopeRun run;
    run.game.seconds(0.2f);
    const std::vector<Vec2> points = run.jumper()->getPointArray();
    run.tap();
    run.game.frames(1);
    ASSERT_TRUE(run.jumper()->getJumping());
    EXPECT_FALSE(run.layer()->getTouchEnabled());
    for (engine::Sprite* dot : run.layer()->getTrackNode()->getDots()) {
        EXPECT_FALSE(dot->isVisible());
    }
    // The spline goes to the first point at once and through each later one in equal time.
    float nearest = 1e9f;
    for (int frame = 0; frame < 20 && run.jumper()->getJumping(); ++frame) {
        nearest = std::min(nearest, run.jumper()->position().distance(points[5]));
        run.game.frames(1);
    }
    EXPECT_LT(nearest, 15);
}

struct CatchCase {
    Vec2 offset;  // from the next rope's tip
    bool caught;
};

TEST(SwingRopeThrow, TheNextRopeIsCaughtCloseToItsTipAndNotAboveIt) {
    const CatchCase cases[] = {
        {{0, 0}, true},    {{-100, 0}, true}, {{0, -20}, true},   {{0, 50}, true},     {{-110, 50}, true},
        {{0, -21}, false}, {{0, 51}, false},  {{-126, 0}, false}, {{-120, 40}, false},
    };
    for (const CatchCase& c : cases) {
        SwingRopeRun run;
        run.flyTo(c.offset);
        EXPECT_EQ(run.score(), c.caught ? 1 : 0) << c.offset.x << "," << c.offset.y;
        EXPECT_EQ(run.jumper()->getJumping(), !c.caught);
        EXPECT_EQ(run.ropes()->getCurIndex(), c.caught ? 1 : 0);
    }
}

}  // namespace
