// The Battle game: the scene it gets without a registry row, the bounces, the bombs that
// cancel out, clearing a turn's group and moving on to the next field, and the ways to die.
#include <gtest/gtest.h>

#include <cmath>

#include "Classes/GameApplication.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/Battle/BAEnemyGroup.h"
#include "Classes/scene/Battle/BAEnemySprite.h"
#include "Classes/scene/Battle/BALeadBulletNumber.h"
#include "Classes/scene/Battle/BALeadSprite.h"
#include "Classes/scene/Battle/BASceneParent.h"
#include "Classes/scene/Battle/BattleGameLayerBase.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Scene.h"
#include "tests/support/GameEntry.h"

namespace {

constexpr float kStand = 545;  // half the hero's 120, on the ground of 500, 15 into it

// Starts the application in the harness and enters Battle from the home grid. The accessors go
// through the layer's static instance on each call, so they need a living layer. The harness is
// declared before the application and therefore outlives it.
class BattleRun {
public:
    // gameOptions takes the seed before the height, the reverse of the order here.
    explicit BattleRun(int width = 1080, int height = 1920, long seed = 1)
        : game(harness::gameOptions(width, seed, height)), application(TW_BINARY_DIR "/res") {
        harness::launchPastLoading(game, application, seed);
        harness::enterFromHome(game, GameType::Battle);
    }

    BattleGameLayerBase* layer() const { return BattleGameLayerBase::instance; }
    BALeadSprite* hero() const { return layer()->getLeadSprite(); }
    BAEnemyGroup* group() const { return layer()->getEnemyGroup(); }
    // Null once the group is empty, as between turns; holdEnemy does not check for that and needs
    // a living enemy.
    BAEnemySprite* enemy() const {
        return group()->getEnemys().empty() ? nullptr : group()->getEnemys()[0].get();
    }
    // The canvas width, not the window's: a window of 1080 by 2400 has a canvas 864 wide.
    float width() const { return engine::director().visibleSize().width; }
    // Counts the hero's and the enemy's bombs together, since both hang under one parent.
    size_t bombs() const { return layer()->getBulletParent()->children().size(); }
    bool gameOver() const { return harness::sceneIs(SceneType::GameOver); }
    // The scene's parent slides from turn to turn, so the hero's own x grows while its place on
    // the screen comes back to 150.
    float heroScreenX() const { return hero()->parent()->convertToWorld(hero()->position()).x; }

    /// The enemy stays on the ground; `shooting` says whether the group still fires.
    void holdEnemy(bool shooting) {
        enemy()->stopAllActions();
        enemy()->unscheduleAllCallbacks();
        // The bounce may have been stopped in mid-air, so the enemy is put back on the ground by
        // hand.
        enemy()->setPositionY(enemy()->getStandPositionY());
        if (!shooting) {
            group()->stopShootForEnemys();
        }
    }
    /// Runs frames until `done` holds, `frames` at most.
    template <class Done>
    bool runUntil(Done done, int frames) {
        // The condition is asked before each frame: if it holds already, no frame runs.
        for (int i = 0; i < frames && !done(); ++i) {
            game.frames(1);
        }
        return done();
    }

    harness::Harness game;
    GameApplication application;
};

TEST(BattleScene, ARowlessGameGetsTheCommonCanvasAWorldAndStartsAtOnce) {
    struct Case {
        int window, height;
        float canvas;
    };
    // The canvas keeps the height of 1920 and scales the width to match: 1080 * 1920 / 2400 = 864
    // in the last case.
    for (Case c :
         {Case{864, 1920, 864}, Case{1080, 1920, 1080}, Case{1440, 1920, 1440}, Case{1080, 2400, 864}}) {
        BattleRun run(c.window, c.height);
        ASSERT_NE(run.layer(), nullptr) << c.window;
        EXPECT_EQ(engine::director().visibleSize(), engine::Size(c.canvas, 1920)) << c.window;
        EXPECT_NE(engine::director().runningScene()->physicsWorld(), nullptr) << c.window;
        EXPECT_TRUE(run.layer()->getGameStart()) << c.window;
        EXPECT_EQ(run.layer()->getGuideLayer(), nullptr) << c.window;
        EXPECT_FLOAT_EQ(run.hero()->getStandPositionY(), kStand) << c.window;
        EXPECT_FLOAT_EQ(run.hero()->positionX(), 150) << c.window;
        ASSERT_EQ(run.group()->getEnemys().size(), 1u) << c.window;
        EXPECT_FLOAT_EQ(run.enemy()->positionX(), c.canvas - 150) << c.window;
        EXPECT_FLOAT_EQ(run.enemy()->getStandPositionY(), kStand) << c.window;
        const BAEnemyData data = run.group()->getEnemyData();
        EXPECT_EQ(data.enemyCount, 1);
        EXPECT_FLOAT_EQ(data.bulletSpeed, 1000);
        EXPECT_FLOAT_EQ(data.shootInterval, 1);
    }
}

// With the enemy held and silent, the hero's own rhythm can be counted in frames: fifteen up,
// fifteen down.
TEST(BattleHero, AnUntouchedHeroBouncesAndShootsFromTheGroundATouchRisesFromWhereItIs) {
    BattleRun run;
    run.holdEnemy(false);
    run.game.frames(15);
    EXPECT_NEAR(run.hero()->positionY(), kStand + 300, 0.01);
    run.game.frames(15);
    EXPECT_NEAR(run.hero()->positionY(), kStand, 0.01);
    EXPECT_EQ(run.bombs(), 0u);
    // No bomb came by the first landing at frame 30. The one that exists at frame 60, the second
    // landing, is at ground height.
    run.game.frames(30);
    ASSERT_EQ(run.bombs(), 1u);
    EXPECT_NEAR(run.layer()->getBulletParent()->children()[0]->positionY(), kStand, 0.01);
    // Five frames into the next rise, so the touch finds the hero above the ground. The new peak
    // is measured from there and not from kStand.
    run.game.frames(5);
    const float before = run.hero()->positionY();
    run.game.tap(500, 900);
    run.game.frames(13);
    EXPECT_NEAR(run.hero()->positionY(), before + 300, 20);
    EXPECT_EQ(run.layer()->getScoreNode()->getCurrentScore(), 0);
}

// The held enemy fires along the ground and the hero fires when it lands, so the two bombs travel
// at the same height and meet.
TEST(BattleBombs, TwoBombsMeetingOnTheGroundDestroyEachOther) {
    BattleRun run;
    run.holdEnemy(true);
    ASSERT_TRUE(run.runUntil([&] { return run.bombs() == 2; }, 70));
    ASSERT_TRUE(run.runUntil([&] { return run.bombs() == 0; }, 60));
    EXPECT_FALSE(run.enemy()->isDead());
    EXPECT_FALSE(run.hero()->getDead());
}

// The hero's own bomb removes the held enemy. While the next turn is prepared, touches are
// refused; the hero crosses to the enemy's old place, then the scene slides back by the same
// distance.
TEST(BattleTurns, ClearingTheGroupMovesTheSceneOnAFieldAndPlayGoesOn) {
    for (int width : {864, 1080, 1440}) {
        BattleRun run(width);
        // The distance from the hero's place at 150 to the enemy's at width - 150. At 1080 it is
        // 780: the hero lands on 930, the scene moves to -780, and 930 - 780 = 150 on the screen.
        const float field = run.width() - 300;
        run.holdEnemy(false);
        ASSERT_TRUE(run.runUntil([&] { return run.layer()->getPreparingForNewTurn(); }, 200)) << width;
        EXPECT_EQ(run.bombs(), 0u);
        EXPECT_TRUE(run.group()->getEnemys().empty());
        engine::Touch touch;
        touch.location = {500, 900};
        EXPECT_FALSE(run.layer()->eventTouchBegan(touch));
        // The turn count changes before the preparation is over, so the hero's landing and the end
        // of the slide are awaited separately.
        ASSERT_TRUE(run.runUntil([&] { return run.group()->getTurnCount() == 2; }, 120)) << width;
        EXPECT_NEAR(run.hero()->positionX(), 150 + field, 0.01) << width;
        ASSERT_TRUE(run.runUntil([&] { return !run.layer()->getPreparingForNewTurn(); }, 20)) << width;
        EXPECT_NEAR(run.layer()->getSceneParent()->positionX(), -field, 0.01) << width;
        EXPECT_NEAR(run.heroScreenX(), 150, 0.01) << width;
        ASSERT_EQ(run.group()->getEnemys().size(), 1u);
        EXPECT_NEAR(run.enemy()->parent()->convertToWorld(run.enemy()->position()).x, run.width() - 150,
                    0.01);
        EXPECT_EQ(run.hero()->getJumpingTag(), BARoleSprite::kRising);
        EXPECT_FALSE(run.hero()->getDead());
        EXPECT_EQ(run.layer()->getScoreNode()->getCurrentScore(), 0);
    }
}

// A kill in the frame in which the hero has just landed and begun to rise leaves it no drop.
TEST(BattleTurns, AKillJustAfterALandingStillHopsOnToTheNextField) {
    BattleRun run;
    run.holdEnemy(false);
    ASSERT_TRUE(run.runUntil([&] { return run.hero()->getJumpingTag() == BARoleSprite::kFalling; }, 30));
    // Falling first, then rising: the second wait ends in the frame of the landing, and the exact
    // height check below confirms that no rise has happened yet.
    ASSERT_TRUE(run.runUntil([&] { return run.hero()->getJumpingTag() == BARoleSprite::kRising; }, 30));
    ASSERT_FLOAT_EQ(run.hero()->positionY(), kStand);
    // What the enemy's removal does after the frame's actions: the last one leaves the group.
    BAEnemySprite* enemy = run.enemy();
    // The group's list still holds the enemy after it leaves its parent, so the pointer can go to
    // removeEnemy. Taking out the last one starts the preparation within that call, before another
    // frame runs.
    enemy->removeFromParent();
    run.group()->removeEnemy(enemy);
    EXPECT_TRUE(run.layer()->getPreparingForNewTurn());
    EXPECT_EQ(run.hero()->getJumpingTag(), BARoleSprite::kOnGround);
    EXPECT_FLOAT_EQ(run.hero()->positionY(), kStand);
    EXPECT_TRUE(run.runUntil([&] { return run.group()->getTurnCount() == 2; }, 90));
    // NaN is asked for by name, since the turn count would not show a broken x.
    EXPECT_FALSE(std::isnan(run.hero()->positionX()));
}

/// The hero dies, the score stays 0 and the game-over screen follows at once.
void expectTheRoundEnds(BattleRun& run, bool high) {
    // ASSERT leaves only this helper, so a hero still alive skips the checks below while the
    // calling test runs on.
    ASSERT_TRUE(run.hero()->getDead());
    // The height tells the deaths apart: above 1500 only for the thorns at the top.
    EXPECT_EQ(run.hero()->positionY() > 1500, high);
    EXPECT_EQ(run.layer()->getScoreNode()->getCurrentScore(), 0);
    EXPECT_TRUE(run.runUntil([&] { return run.gameOver(); }, 10));
}

TEST(BattleDeath, AnEnemyBombEndsTheRound) {
    BattleRun run;
    run.holdEnemy(true);
    // The hero's bombs would cancel the enemy's on the way, and its bounce could carry it over
    // them.
    run.hero()->unschedule(&BALeadSprite::shootBullet);
    run.hero()->stopAllActions();
    run.runUntil([&] { return run.hero()->getDead(); }, 120);
    expectTheRoundEnds(run, false);
}

TEST(BattleDeath, ACurvedBombFindsAHeroStandingStill) {
    BattleRun run;
    run.holdEnemy(false);
    run.hero()->unschedule(&BALeadSprite::shootBullet);
    run.hero()->stopAllActions();
    // Here the hero hangs at 745, above the path of a bomb along the ground. The group is silent,
    // so the curved bomb is the one that must hit.
    run.hero()->setPositionY(kStand + 200);
    run.enemy()->shootCurve(1000);
    run.runUntil([&] { return run.hero()->getDead(); }, 120);
    expectTheRoundEnds(run, false);
}

TEST(BattleDeath, TheThornsAtTheTopEndTheRound) {
    BattleRun run;
    run.holdEnemy(false);
    for (int i = 0; i < 12 && !run.hero()->getDead(); ++i) {
        // A touch rises from where the hero is, and the next comes before the fifteen-frame rise
        // has run out, so the hops add up to the top instead of falling back.
        run.game.tap(500, 900);
        run.runUntil([&] { return run.hero()->getDead(); }, 6);
    }
    expectTheRoundEnds(run, true);
}

// Nothing in play shows the count; it still counts.
TEST(BattleBulletNumber, CountsASecondAtATimeOnceStartedAndClearsOnStop) {
    BattleRun run;
    run.holdEnemy(false);
    // A hit by the hero would clear the group and start a new turn in the middle of the count.
    run.hero()->unschedule(&BALeadSprite::shootBullet);
    BALeadBulletNumber* count = BALeadBulletNumber::create();
    run.layer()->addChild(count);
    EXPECT_FALSE(count->isVisible());
    EXPECT_TRUE(count->isEmpty());
    count->start();
    // A little over three seconds, so that the third count has surely come and the fourth has not.
    run.game.seconds(3.05f);
    EXPECT_TRUE(count->isVisible());
    EXPECT_EQ(count->getNumber(), 3);
    count->minusBullet();
    EXPECT_EQ(count->getNumber(), 2);
    count->stop();
    // A counter still running would reach 2 in this time, so an empty one shows that stop ended
    // the counting too.
    run.game.seconds(2);
    EXPECT_TRUE(count->isEmpty());
    EXPECT_FALSE(count->isVisible());
}

}  // namespace
