// The jumping game: the pairs' openings and motion, the stacked jumps and their limit, when
// pairs come, scoring once per pair passed in the air, and the crash that ends the round.
#include <gtest/gtest.h>

#include <cmath>

#include "Classes/scene/JumpingFool/JFSingleStick.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/NineSliceSprite.h"
#include "tests/jumpingfool/JumpRun.h"

namespace {

// This is 1248. The opening takes 0.286 of it, about 356.9, which leaves about 891.1 to share
// between the upper and the lower stick.
constexpr double kPlayHeight = 1920 * 0.65;

// Takes the sticks out of the collisions, so that the hero can meet the pair without dying and a
// test can watch motion, jumps or scoring alone.
void disableBodies(JFStickNode* pair) {
    for (engine::Node* stick : pair->getInnerNode()->children()) {
        stick->physicsBody()->setEnabled(false);
    }
}

TEST(JumpPair, EveryOpeningHasOneHeightAndRoomAboveAndBelow) {
    // After the gap and a tenth of the height for each stick, 1248 - 356.9 - 249.6 leaves about
    // 641.5 to draw from, so 640 and 641 lie at the end of that range. 2147483647 is the largest
    // 31-bit draw.
    for (long draw : {0L, 1L, 640L, 641L, 123456789L, 2147483647L}) {
        JFStickNode::Opening o = JFStickNode::makeOpening(kPlayHeight, draw);
        EXPECT_NEAR(o.gap, 0.286 * kPlayHeight, 1e-9);
        EXPECT_GE(o.upper, 0.1 * kPlayHeight) << draw;
        EXPECT_GE(o.lower, 0.1 * kPlayHeight - 1) << draw;
        EXPECT_DOUBLE_EQ(o.upper + o.gap + o.lower, kPlayHeight);
    }
}

TEST(JumpPair, TheOpeningSweepsToTheGroundAndTheTopAndComesBack) {
    JumpRun run;
    JFStickNode* pair = run.newestPair();
    ASSERT_NE(pair, nullptr);
    disableBodies(pair);
    const JFStickNode::Opening& o = pair->getOpening();
    // A loop takes the opening over its whole range of upper + lower twice, down and up. With an
    // upper of 400 and a lower of 491 that is 1782 units, divided by the speed to give seconds.
    float loop = float(2 * (o.upper + o.lower) / JFStickNode::kSpeed);
    float start = pair->getInnerNode()->positionY();
    float low = start, high = start;
    for (int frame = 0; frame < int(loop * 60); ++frame) {
        run.game.frames(1);
        float y = pair->getInnerNode()->positionY();
        low = std::min(low, y), high = std::max(high, y);
    }
    // Shifted down by lower, the opening rests on the ground; shifted up by upper, it touches the
    // top. The height is sampled once a frame, so the turning point can fall between two samples,
    // hence the tolerance.
    EXPECT_NEAR(low, -o.lower, 4);
    EXPECT_NEAR(high, o.upper, 4);
    EXPECT_NEAR(pair->getInnerNode()->positionY(), start, 4) << "one loop later";
}

TEST(JumpHero, TheFirstTapJumpsAndTapsNearTheTopStackHeight) {
    JumpRun run;
    disableBodies(run.newestPair());
    float ground = JFJumper::standPoint().y, e = JFJumper::jumpHeight();
    run.tap();  // no landing has come yet
    EXPECT_EQ(run.hero()->getJumpTimes(), 1);
    run.game.seconds(JFJumper::kRiseTime);
    EXPECT_NEAR(run.hero()->positionY(), ground + e, 4);
    // One rise time after the first tap the hero is near its highest point, so this jump starts
    // from about ground + e and ends near ground + 2e.
    run.tap();
    run.game.seconds(JFJumper::kRiseTime);
    EXPECT_NEAR(run.hero()->positionY(), ground + 2 * e, 4);
    EXPECT_EQ(run.hero()->positionX(), JFJumper::kX);
}

TEST(JumpHero, SevenQuickTapsGiveSixJumpsUntilTheLanding) {
    JumpRun run;
    disableBodies(run.newestPair());
    float apex = 0;
    for (int i = 0; i < 7; ++i) {
        run.tap();
        run.game.frames(4);
        apex = std::max(apex, run.hero()->positionY());
    }
    // The refused seventh tap is counted too, so the counter shows 7 after six jumps and returns
    // to 0 at the landing.
    EXPECT_EQ(run.hero()->getJumpTimes(), 7);
    for (int i = 0; i < 60 * 4 && run.hero()->getJumpTimes() > 0; ++i) {
        run.game.frames(1);
        apex = std::max(apex, run.hero()->positionY());
    }
    float sixth = apex;
    EXPECT_EQ(run.hero()->getJumpTimes(), 0) << "landed";
    EXPECT_FLOAT_EQ(run.hero()->positionY(), JFJumper::standPoint().y);
    // Taps a few frames apart cut each rise short, so six of them stay below six full jump
    // heights.
    EXPECT_LT(sixth, JFJumper::standPoint().y + 6 * JFJumper::jumpHeight());
    EXPECT_TRUE(run.layer()->getPowerNode()->getCanTouch());
    run.tap();
    EXPECT_EQ(run.hero()->getJumpTimes(), 1) << "a landing opens the next airtime";
}

TEST(JumpScore, APairPassedInTheAirScoresOnceAndTheNextComesAtTheLanding) {
    JumpRun run;
    JFStickNode* first = run.newestPair();
    disableBodies(first);
    EXPECT_EQ(run.layer()->getStickHolder()->children().size(), 1u);
    // Keep the hero in the air until the pair is well past it.
    for (int i = 0; i < 60 * 4 && run.inGame(); ++i) {
        // A hero on the ground is sent up at once; in the air it gets another tap every 24 frames,
        // 0.4 s, while the count is below the limit of six.
        if (run.hero()->getJumpTimes() == 0 || (i % 24 == 0 && run.hero()->getJumpTimes() < 6)) {
            run.tap();
        }
        run.game.frames(1);
        // The hero keeps its x and the pairs come to it, so the pair has passed once its world x
        // is 150 left of the hero.
        if (first->getInnerNode()->convertToWorld({0, 0}).x < JFJumper::kX - 150) {
            break;
        }
    }
    EXPECT_EQ(run.score(), 1);
    EXPECT_EQ(run.newestPair(), first) << "no new pair while in the air";
    for (int i = 0; i < 60 * 4 && run.hero()->getJumpTimes() > 0; ++i) {
        run.game.frames(1);
    }
    EXPECT_NE(run.newestPair(), first);
    EXPECT_EQ(run.score(), 1);
}

TEST(JumpCrash, TouchingAStickStopsTheWorldAndEndsTheRound) {
    JumpRun run;
    int errors = engine::errorCount();
    JFStickNode* pair = run.newestPair();
    engine::Node* stick = pair->getInnerNode()->children()[1];
    float before = run.layer()->getWorld()->positionX();
    // Reports the contact directly instead of waiting for the pair to arrive, so the hero dies
    // while standing.
    run.layer()->dealWithPhysicsNode(run.hero(), stick);  // on the ground
    EXPECT_TRUE(run.hero()->getGlRoleDead());
    run.game.frames(10);
    EXPECT_FLOAT_EQ(run.layer()->getWorld()->positionX(), before);
    // Struck on the ground, the hero has no height left to fall; its position must still be a
    // number.
    EXPECT_FALSE(std::isnan(run.hero()->positionY()));
    run.tap();
    EXPECT_EQ(run.hero()->getJumpTimes(), 0) << "the dead do not jump";
    run.game.seconds(2);
    EXPECT_TRUE(run.gameOver());
    EXPECT_EQ(engine::errorCount(), errors);
}

TEST(JumpCrash, APairMetWithoutJumpingKillsTheHero) {
    JumpRun run;
    // The bodies stay enabled here, so the crash comes from a real contact. Ten seconds is the
    // limit, so a hero that survives fails the test instead of hanging it.
    for (int i = 0; i < 60 * 10 && run.inGame(); ++i) {
        run.game.frames(1);
    }
    EXPECT_TRUE(run.gameOver());
}

}  // namespace
