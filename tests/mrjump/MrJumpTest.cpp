// MrJump: the generator's rules, the spacing of obstacles, the triple jump, the darts'
// timing, scoring by time and the ways to die.
#include <gtest/gtest.h>

#include <cmath>

#include "Classes/scene/MrJump/MJObstacleNodeManager.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/scene/SceneBase_1_1/GLSceneParent.h"
#include "engine/core/Director.h"
#include "engine/physics/PhysicsBody.h"
#include "tests/mrjump/MrJumpRun.h"

namespace {

using T = MJObstacleType;

TEST(MJObstacleNodeManager, ThornsFirstThenHoopsFromTheThirdAndDartsFromTheEighth) {
    MrJumpRun run;
    int darts = 0;
    // The draws are random, so many are made: indices 7 to 11 over 40 rounds give 200 chances for
    // darts. Indices count from 0, so the third obstacle is index 2.
    for (int round = 0; round < 40; ++round) {
        for (int index = 0; index < 12; ++index) {
            T type = MJObstacleNodeManager::getInstance()->createRand(index)->getObstacleType();
            if (index < 2) {
                EXPECT_EQ(type, T::Thorn);
            } else if (index < 7) {
                EXPECT_NE(type, T::Darts) << index;
            }
            // The comparison adds 1 for darts and 0 for anything else.
            darts += type == T::Darts;
        }
    }
    EXPECT_GT(darts, 0);
}

TEST(MJObstacleGroup, FiveObstaclesSpacedByLengthGapAndRunUpHiddenUntilNear) {
    MrJumpRun run;
    float width = engine::director().visibleSize().width;
    ASSERT_EQ(run.obstacles()->children().size(), 5u);
    EXPECT_FLOAT_EQ(run.obstacle(0)->positionX(), width + 300);
    for (int i = 1; i < 5; ++i) {
        const MJObstableNode* before = run.obstacle(i - 1);
        const MJObstableNode* node = run.obstacle(i);
        // What remains after the former obstacle's length and this one's run-up is the free gap.
        // With a length of 200 and a run-up of 100, the next obstacle would stand 700 to just
        // under 750 further on.
        float gap = node->positionX() - before->positionX() - before->getObstacleLength() -
                    node->getNeedReadyLength();
        EXPECT_GE(gap, 400);
        EXPECT_LT(gap, 450);
        EXPECT_FLOAT_EQ(node->positionY(), 550);
    }
    EXPECT_EQ(run.obstacle(0)->getObstacleType(), T::Thorn);
    EXPECT_EQ(run.obstacle(1)->getObstacleType(), T::Thorn);
    run.game.frames(2);
    EXPECT_FALSE(run.obstacle(0)->isVisible());
    run.tap();  // the card starts the run: two frames with the finger down
    EXPECT_TRUE(run.obstacle(0)->isVisible());
    EXPECT_FALSE(run.obstacle(1)->isVisible());
}

TEST(MJPlayerSprite, EachJumpRises170AndAFourthTapInTheAirDoesNothing) {
    MrJumpRun run;
    run.tap();  // the card starts the run
    // The touch that closes the card must not count as a jump.
    EXPECT_EQ(run.runner()->getJumpCount(), 0);
    struct Step {
        int jumps;
        float top;  // feet above the ground at the top of this jump
    };
    // Each jump begins at the top of the one before, after 18 frames or 0.3 s, so the heights add
    // up to 170, 340 and 510.
    for (Step step : {Step{1, 170}, Step{2, 340}, Step{3, 510}}) {
        // The jump is called directly because a tap takes frames of its own, which would upset the
        // count of 18.
        run.runner()->doJumping();
        run.game.frames(18);  // the rise takes 0.3 s
        EXPECT_EQ(run.runner()->getJumpCount(), step.jumps);
        EXPECT_NEAR(run.height(), step.top, 1) << step.jumps;
    }
    run.runner()->doJumping();
    EXPECT_EQ(run.runner()->getJumpCount(), 3);
    run.game.frames(2);
    EXPECT_LT(run.height(), 510);  // falling, not rising again
    // The jump count falling to 0 marks the landing; two seconds are the limit for it.
    for (int frame = 0; frame < 120 && run.runner()->getJumpCount() > 0; ++frame) {
        run.game.frames(1);
    }
    EXPECT_EQ(run.runner()->getJumpCount(), 0);
    EXPECT_NEAR(run.height(), 0, 0.5f);
    EXPECT_EQ(run.runner()->rotation(), 0);
}

TEST(MrJumpGameLayer, TheScoreCountsTimeAndAThornEndsTheRoundWithTheScoreItHad) {
    MrJumpRun run;
    run.tap();
    run.game.seconds(1);
    // Ten points a second, with one point of room for the frames around the start.
    EXPECT_NEAR(run.score(), 10, 1);
    int frames = 0;
    // The second condition counts frames only while the runner lives, and ends the wait after ten
    // seconds; the assertion below tells the two endings apart.
    while (!run.runner()->getGlRoleDead() && frames++ < 600) {
        run.game.frames(1);  // no jumps: the first thorns take it
    }
    ASSERT_TRUE(run.runner()->getGlRoleDead());
    EXPECT_TRUE(run.layer()->getGamePause());
    int atCrash = run.score();
    run.tap();  // not taken
    // Half a second of running would add about five points, so an equal score shows that the clock
    // has stopped.
    run.game.seconds(0.5f);
    EXPECT_EQ(run.score(), atCrash);
    EXPECT_EQ(run.runner()->getJumpCount(), 0);
    // The game-over scene follows the crash after a while, so it is awaited for up to five
    // seconds.
    for (frames = 0; frames < 300 && !run.gameOver(); ++frames) {
        run.game.frames(1);
    }
    EXPECT_TRUE(run.gameOver());
}

TEST(MJDartsObstacleNode, DartsReachTheRunnersPlaceAsStandingOnesWould) {
    MrJumpRun run;
    run.tap();
    // The darts are made by hand, as the group's first obstacles are thorns.
    auto* darts = static_cast<MJDartsObstacleNode*>(MJObstableNode::createWithType(T::Darts));
    run.obstacles()->addChild(darts);
    darts->generateObstalces(0);
    float width = engine::director().visibleSize().width;
    // The group scrolls, so a point 60 beyond the window's right edge has to be turned into the
    // group's own coordinates.
    float startX = run.obstacles()->convertToLocal({width + 60, 0}).x;
    darts->setPosition(startX, 550);
    darts->setVisible(true);
    run.runner()->physicsBody()->setEnabled(false);  // no thorn ends this run
    int frames = 0;
    while (!darts->getHolder()->isVisible() && frames++ < 10) {
        run.game.frames(1);
    }
    ASSERT_TRUE(darts->getHolder()->isVisible());
    // The place is worked out anew at each call, since both the holder and the world move. Taking
    // the holder's own offset off it below gives the place of a dart that does not fly, and 700 a
    // second is the scrolling speed.
    auto firstDartX = [&] { return darts->convertToWorld({darts->getHolder()->positionX() + 100, 0}).x; };
    float runnerX = run.runner()->worldPosition().x;
    // A standing dart would reach the runner when the world has scrolled this far.
    float standing = (firstDartX() - darts->getHolder()->positionX() - runnerX) / 700;
    for (frames = 0; firstDartX() > runnerX && frames < 300; ++frames) {
        run.game.frames(1);
    }
    // The tolerance of 0.06 s is between three and four frames.
    EXPECT_NEAR(float(frames) / 60, standing, 0.06f);
}

}  // namespace
