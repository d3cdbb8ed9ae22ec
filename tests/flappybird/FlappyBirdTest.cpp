// The pipe game: the row of pipe pairs, the flap, passing, and the two ways to die.
#include <gtest/gtest.h>

#include <cmath>

#include "Classes/scene/SceneBase_1_1/GLSceneParent.h"
#include "engine/core/Director.h"
#include "tests/flappybird/FlappyBirdRun.h"

namespace {

float screenWidth() {
    return engine::director().visibleSize().width;
}

float screenHeight() {
    return engine::director().visibleSize().height;
}

/// The world edges of a pair's gap.
void expectGap(const FBObstacleNode* pair, float gap) {
    float y = pair->getWorldPosition().y;
    EXPECT_NEAR(pair->getTopPipe()->getWorldBoundBox(false).minY(), y + gap / 2, 1e-2f);
    EXPECT_NEAR(pair->getBottomPipe()->getWorldBoundBox(false).maxY(), y - gap / 2, 1e-2f);
}

TEST(FlappyBirdRow, GapsNarrowByOneFrom450To400) {
    for (auto [count, gap] : {std::pair{0, 450.f}, {1, 449.f}, {49, 401.f}, {50, 400.f}, {500, 400.f}}) {
        EXPECT_FLOAT_EQ(FBObstacleNode::gapFor(count), gap) << count;
    }
}

// Pairs stand 600 apart, each gap 100 to 600 from the last one's height, and within
// [725, H - 325); the first one stands at x = W, near the hero's start height.
TEST(FlappyBirdRow, PairsFollowOneAnotherWithinReach) {
    for (int width : {864, 1440}) {
        FlappyBirdRun run(width);
        FBObstacleGroup* row = run.row();
        const FBObstacleNode* first = row->getPair(0);
        EXPECT_FLOAT_EQ(first->positionX(), screenWidth());
        expectGap(first, 450);
        float previousY = FBPlayerSprite::startPosition().y, previousX = screenWidth() - 600;
        for (int placed = 0; placed < 60; ++placed) {
            int index = placed % FBObstacleGroup::kPairCount;
            if (placed >= FBObstacleGroup::kPairCount) {
                row->resetObstacle(row->getPair(index));
            }
            const FBObstacleNode* pair = row->getPair(index);
            float step = std::abs(pair->positionY() - previousY);
            EXPECT_GE(step, 100) << placed;
            EXPECT_LE(step, 600) << placed;
            EXPECT_GE(pair->positionY(), 725) << placed;
            EXPECT_LT(pair->positionY(), screenHeight() - 325) << placed;
            EXPECT_FLOAT_EQ(pair->positionX(), previousX + 600) << placed;
            EXPECT_FLOAT_EQ(pair->getGap(), FBObstacleNode::gapFor(placed)) << placed;
            previousY = pair->positionY();
            previousX = pair->positionX();
        }
        expectGap(row->getPair(59 % FBObstacleGroup::kPairCount), 400);
    }
}

TEST(FlappyBirdFlight, TheFirstTapStartsTheWorldAndEachTapThrowsTheHeroUp) {
    FlappyBirdRun run;
    run.game.frames(30);
    EXPECT_FALSE(run.layer()->getGameStart());
    EXPECT_FLOAT_EQ(run.layer()->getSceneParent()->positionX(), 0);
    float start = run.hero()->positionY();
    run.tap();
    EXPECT_TRUE(run.layer()->getGameStart());
    EXPECT_EQ(run.effectCount("sound_jump01.mp3"), 1);
    run.game.seconds(FBPlayerSprite::fallTime(200));
    EXPECT_NEAR(run.hero()->positionY(), start + 200, 8);
    EXPECT_NEAR(run.layer()->getSceneParent()->positionX(), -400 * (FBPlayerSprite::fallTime(200) + 2 / 60.f),
                8);
    run.game.seconds(0.25f);
    EXPECT_LT(run.hero()->positionY(), start + 200 - 50);  // falling again
}

// An untouched hero lands on the ground: the crash sounds four times, and the drop's own
// ending request replaces the landing's, so the round ends in about 0.56 s, not 1 s.
TEST(FlappyBirdDeath, LandingOnTheGroundEndsTheRoundInAboutHalfASecond) {
    FlappyBirdRun run;
    run.tap();
    run.runUntilDead(300);
    ASSERT_TRUE(run.hero()->getGlRoleDead());
    EXPECT_FALSE(run.hero()->getSwinFlySprite()->isVisible());
    EXPECT_EQ(run.effectCount("sound_bump03.mp3"), 4);
    EXPECT_TRUE(run.layer()->getGamePause());
    float x = run.layer()->getSceneParent()->positionX();
    run.tap();  // a dead hero takes no flap
    EXPECT_EQ(run.effectCount("sound_jump01.mp3"), 1);
    run.game.frames(20);
    EXPECT_FLOAT_EQ(run.layer()->getSceneParent()->positionX(), x);
    EXPECT_EQ(run.score(), 0);
    int frames = 22 + run.framesUntilGameOver(120);
    EXPECT_TRUE(run.gameOver());
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 40);
}

TEST(FlappyBirdDeath, APipeStopsTheWorldAndTheHeroDropsToTheGround) {
    FlappyBirdRun run;
    run.tap();
    run.game.frames(2);
    FBObstacleNode* pair = run.row()->getPair(0);
    // The bottom pipe's top edge just above the hero's middle, its body over the hero.
    engine::Vec2 hero = run.hero()->getWorldPosition();
    engine::Vec2 local = pair->parent()->convertToLocal(hero);
    pair->setPosition(local.x, local.y + pair->getGap() / 2 + 10);
    run.game.frames(2);
    ASSERT_TRUE(run.hero()->getGlRoleDead());
    EXPECT_TRUE(run.layer()->getGamePause());
    EXPECT_EQ(run.effectCount("sound_bump03.mp3"), 2);
    float x = run.layer()->getSceneParent()->positionX();
    run.game.seconds(0.3f);
    EXPECT_FLOAT_EQ(run.layer()->getSceneParent()->positionX(), x);
    EXPECT_LT(run.hero()->positionY(), hero.y);
    EXPECT_GT(run.framesUntilGameOver(120), 30);  // the drop, then half a second
    EXPECT_TRUE(run.gameOver());
}

TEST(FlappyBirdPass, ThePairBehindTheHeroScoresOnce) {
    FlappyBirdRun run;
    run.tap();
    FBObstacleNode* pair = run.row()->getPair(0);
    engine::Vec2 hero = run.hero()->getWorldPosition();
    float left = hero.x - run.hero()->getFactSize(false).width / 2;
    // Its right edge 21 behind the hero's left edge, the gap around the hero.
    engine::Vec2 local = pair->parent()->convertToLocal({left - 21 - FBObstacleNode::kHalfWidth, hero.y});
    pair->setPosition(local);
    run.game.frames(2);
    EXPECT_EQ(run.score(), 1);
    EXPECT_TRUE(pair->getPassed());
    EXPECT_EQ(run.layer()->getLassPastObstacleNode(), pair);
    run.game.frames(10);
    EXPECT_EQ(run.score(), 1);
    EXPECT_FALSE(run.hero()->getGlRoleDead());
}

// The revive code: with no pair passed yet, the new hero waits at its start and the world
// goes back to its beginning.
TEST(FlappyBirdRevive, WithoutAPassedPairTheHeroStartsOver) {
    FlappyBirdRun run;
    run.tap();
    run.runUntilDead(300);
    run.layer()->continueGame();
    EXPECT_NE(run.hero(), nullptr);
    EXPECT_FALSE(run.hero()->getGlRoleDead());
    EXPECT_EQ(run.hero()->position(), FBPlayerSprite::startPosition());
    EXPECT_FLOAT_EQ(run.layer()->getSceneParent()->positionX(), 0);
    EXPECT_FALSE(run.layer()->getGameStart());
}

}  // namespace
