// The SwingMan column: pendulum obstacles 1800 apart, the drawn place of each gap at every
// width, the pendulums' swing, and scoring.
#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/scene/SceneBase/GLSPrite.h"
#include "Classes/scene/SwingMan/SMSwinBall.h"
#include "tests/swingman/SwingManRun.h"

namespace {

TEST(SwingManColumn, EveryObstacleIsAPairOfPendulums1800Apart) {
    SwingManRun run;
    ASSERT_EQ(run.column()->children().size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        SMObstacleNode& node = *run.obstacle(i);
        EXPECT_EQ(node.getObstacleType(), SMObstacleType::Zhongbai) << i;
        // The first obstacle is already one full step up: index 0 stands at 1800 and index 4 at
        // 9000.
        EXPECT_FLOAT_EQ(node.positionY(), 1800 * float(i + 1)) << i;
        EXPECT_FLOAT_EQ(node.getGapWidth(), 600);
        EXPECT_FLOAT_EQ(node.getPassHeight(), 240);
        const float free = node.getRightPipe()->positionX() - node.getLeftPipe()->positionX();
        EXPECT_FLOAT_EQ(free, 600);
        // The gap is centred on getCenterX(), half of its 600 on either side: a centre of 540 puts
        // the left pipe at 240 and the right one at 840.
        EXPECT_FLOAT_EQ(node.getLeftPipe()->positionX(), node.getCenterX() - 300);
    }
}

// The margin is 100 up to width 1080 and W - 980 above; past 1360 the range runs backwards.
TEST(SwingManColumn, TheGapsCentreIsDrawnInsideTheMargins) {
    struct Case {
        int width;
        float low, high;
    };
    // The centre keeps the margin plus half the gap from both sides. At 1080 that is 100 + 300 =
    // 400 up to 1080 - 400 = 680. At 1440 the margin is 460, which gives 760 down to 680, so the
    // case lists these ends in rising order.
    for (Case c : {Case{864, 400, 464}, Case{1080, 400, 680}, Case{1440, 680, 760}}) {
        SwingManRun run(c.width);
        SMObstacleNode& node = *run.obstacle(0);
        float lowest = 1e9f, highest = -1e9f;
        for (int i = 0; i < 400; ++i) {
            node.adjustPipePositioin(600);
            lowest = std::min(lowest, node.getCenterX());
            highest = std::max(highest, node.getCenterX());
        }
        EXPECT_GE(lowest, c.low) << c.width;
        EXPECT_LE(highest, c.high) << c.width;
        // Staying within the limits is not enough: 400 draws must also come within 20 of both
        // ends, which shows that the whole range is used.
        EXPECT_LT(lowest, c.low + 20) << c.width;
        EXPECT_GT(highest, c.high - 20) << c.width;
    }
}

TEST(SwingManColumn, ThePendulumsHangFromTheTipsAndSwing45EachWayInStep) {
    SwingManRun run;
    SMObstacleNode& node = *run.obstacle(0);
    // With exactly one child on each pipe, that child is the pendulum, which the casts below rely
    // on.
    ASSERT_EQ(node.getLeftPipe()->children().size(), 1u);
    ASSERT_EQ(node.getRightPipe()->children().size(), 1u);
    auto* left = static_cast<SMSwinBall*>(node.getLeftPipe()->children()[0]);
    auto* right = static_cast<SMSwinBall*>(node.getRightPipe()->children()[0]);
    EXPECT_EQ(left->position(), node.getLeftTip());
    EXPECT_EQ(right->position(), node.getRightTip());
    EXPECT_FLOAT_EQ(left->scale(), 0.65f);
    float lowest = 0, highest = 0;
    // 200 frames, a little over 3 s, must take in the extremes on both sides. The tolerance of
    // half a degree is there because a frame may fall just before or after the turning point.
    for (int i = 0; i < 200; ++i) {
        run.game.frames(1);
        EXPECT_FLOAT_EQ(left->rotation(), right->rotation());
        lowest = std::min(lowest, left->rotation());
        highest = std::max(highest, left->rotation());
    }
    EXPECT_NEAR(highest, 45, 0.5);
    EXPECT_NEAR(lowest, -45, 0.5);
}

TEST(SwingManColumn, AnObstacleScoresOnceWhenTheHerosBottomClearsItsPassHeight) {
    SwingManRun run;
    run.tap(false);
    SMLeadSprite& hero = *run.hero();
    SMObstacleNode& first = *run.obstacle(0);
    // Stops the sideways flight so the hero stays in the middle of the gap. The rise is not one of
    // these actions and goes on.
    hero.stopAllActions();
    // The hero's position is its centre, so half its height is added to find where its bottom just
    // reaches the pass height, 240 above the obstacle.
    const float line = first.positionY() + first.getPassHeight() + hero.getFactSize(false).height / 2;
    // The rise is 680 units a second, about 11.3 a frame. From 20 below, one frame leaves the hero
    // nearly 9 short, and the second carries it over.
    hero.setPosition(first.getCenterX(), line - 20);
    run.game.frames(1);
    EXPECT_EQ(run.score(), 0);
    run.game.frames(3);  // the steady rise carries it over
    EXPECT_EQ(run.score(), 1);
    EXPECT_EQ(run.column()->getTargetObstacleNode(), run.obstacle(1));
    // By now the column aims at the second obstacle, so staying above the first one's line must
    // add neither a point nor a sound.
    run.game.frames(10);
    EXPECT_EQ(run.score(), 1);
    EXPECT_EQ(run.effectCount("sound_gl_score.mp3"), 1);
}

}  // namespace
