// Passing and touching, frame by frame with the runners placed by hand: a pass scores as
// the gap along the player's way changes sign, by the half of the ring the player is in;
// only the formation's scoring ninjas count; a touch wins over a pass.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/scene/CrashCar/CCCarSprite.h"
#include "tests/crashcar/CrashCarRun.h"

namespace {

class ScoreTest : public ::testing::Test {
protected:
    ScoreTest() {
        run.start();
        run.layer()->stop();  // the test moves the runners
        for (int i = 0; i < 3; ++i) {
            run.layer()->getEnemy(i)->setPosition({-1000, -1000});
        }
    }

    /// Moves ninja i through the xs at height y, checking once per step; the points scored.
    int sweep(int i, float y, const std::vector<float>& xs) {
        const int before = run.score();
        for (float x : xs) {
            run.layer()->getEnemy(i)->setPosition({x, y});
            run.layer()->checkCollision(0);
        }
        return run.score() - before;
    }

    void placePlayer(float y) { run.layer()->getPlayer()->setPosition({540, y}); }

    CrashCarRun run;
};

TEST_F(ScoreTest, APassScoresOnceByTheHalfThePlayerRunsIn) {
    struct Case {
        float playerY;
        std::vector<float> xs;
        int points;
    };
    const float mid = run.layer()->getCarInfo().centre.y;
    const Case cases[] = {
        {mid + 400, {900, 700, 500, 440, 300}, 1},  // above: the ninja comes from the right
        {mid + 400, {900, 700, 500}, 0},            // not yet past by a runner's height
        {mid, {900, 440, 300}, 1},                  // the middle counts as above
        {mid - 400, {200, 500, 640, 800}, 1},       // below: it comes from the left
        {mid - 400, {200, 500, 630}, 0},
        {mid - 400, {900, 440, 300}, 0},  // the wrong way in this half
    };
    for (const Case& c : cases) {
        placePlayer(c.playerY);
        run.layer()->getEnemy(0)->setPreDistance(0);
        EXPECT_EQ(sweep(0, c.playerY - 130, c.xs), c.points) << c.playerY << " " << c.xs.back();
    }
    EXPECT_FALSE(run.layer()->getPlayer()->getGlRoleDead());
}

// In the starting formation only the first ninja scores; the others keep their old gaps.
TEST_F(ScoreTest, NinjasOutsideTheFormationsScoringSetKeepTheirGaps) {
    ASSERT_EQ(run.layer()->getCarsLinkType(), 0);
    EXPECT_TRUE(run.layer()->isScoring(0));
    placePlayer(1400);
    for (int i : {1, 2}) {
        EXPECT_FALSE(run.layer()->isScoring(i));
        run.layer()->getEnemy(i)->setPreDistance(-7);
        EXPECT_EQ(sweep(i, 1270, {900, 300}), 0);
        EXPECT_FLOAT_EQ(run.layer()->getEnemy(i)->getPreDistance(), -7);
    }
}

TEST_F(ScoreTest, ATouchEndsTheRoundBeforeThePassCounts) {
    placePlayer(1400);
    EXPECT_EQ(sweep(0, 1400 - 130, {900}), 0);
    EXPECT_EQ(sweep(0, 1400 - 40, {520}), 0);  // past and overlapping at once
    EXPECT_TRUE(run.layer()->getPlayer()->getGlRoleDead());
    run.game.seconds(1.1f);
    EXPECT_TRUE(run.gameOver());
}

}  // namespace
