// The Kungfu game over the whole application: swipe directions, the strike window of an
// enemy, which enemy a swipe reaches, the death and the end of the round.
#include <gtest/gtest.h>

#include "Classes/GameApplication.h"
#include "Classes/GameType.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/Kungfu/KFEnemySprite.h"
#include "Classes/scene/Kungfu/KFRoleSprite.h"
#include "Classes/scene/Kungfu/KungfuGameLayer.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "tests/support/GameEntry.h"

namespace {

using engine::Vec2;

/// The application entered into the game and started with a tap on the card; the generator
/// is stopped so that each test places its own enemies.
class KungfuRun {
public:
    KungfuRun() : game(harness::gameOptions(1080, 1)), application(TW_BINARY_DIR "/res") {
        harness::launchPastLoading(game, application, 1);
        harness::enterFromHome(game, GameType::Kungfu);
        game.tap(540, 960);  // the card takes it and starts the game
        layer()->unschedule(&KungfuGameLayer::generateEnemy);
    }

    KungfuGameLayer* layer() const { return KungfuGameLayer::instance; }
    KFPlayerSprite* player() const { return layer()->getPlayerSprite(); }
    int score() const { return layer()->getScoreNode()->getCurrentScore(); }
    static SceneType type() { return SceneManager::getInstance()->getSceneType(); }

    // The argument is the way the enemy moves, not the side it comes from: Down starts above the
    // hero. The arm holds the enemy as a child and loses it once it is struck and has flown off,
    // so the returned pointer must not be used after that.
    KFEnemySprite* send(GLDirection travel) {
        KFEnemySprite* enemy = KFEnemySprite::createWithDirection(travel);
        layer()->getArm(travel)->addChild(enemy);
        enemy->startWalk();
        return enemy;
    }
    // The offset is from the middle of the screen, with y pointing up. The frames between press,
    // move and release make a swipe last three frames, 0.05 s, during which enemies walk on; the
    // timings in the tests include this.
    void swipe(Vec2 by) {
        game.down(540, 960);
        game.frames(1);
        game.move(540 + by.x, 960 + by.y);
        game.frames(1);
        game.up(540 + by.x, 960 + by.y);
        game.frames(1);
    }

    harness::Harness game;
    GameApplication application;
};

TEST(KungfuSwipe, DirectionsByAngleWithNoMovementCountingAsRight) {
    struct Case {
        Vec2 to;
        GLDirection expected;
    } cases[] = {
        {{0, 0}, GLDirection::Right},     {{10, 0}, GLDirection::Right},    {{10, 9.9f}, GLDirection::Right},
        {{10, 10.1f}, GLDirection::Up},   {{0, 10}, GLDirection::Up},       {{-10, 10.1f}, GLDirection::Up},
        {{-10, 9.9f}, GLDirection::Left}, {{-10, 0}, GLDirection::Left},    {{-10, -9.9f}, GLDirection::Left},
        {{0, -10}, GLDirection::Down},    {{9.9f, -10}, GLDirection::Down}, {{10, -9.9f}, GLDirection::Right},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KungfuGameLayer::getDirection({100, 100}, Vec2{100, 100} + c.to), c.expected)
            << c.to.x << "," << c.to.y;
    }
    // Arms are named by the way their enemies travel, so a swipe up meets those coming down.
    EXPECT_EQ(KungfuGameLayer::struckArm(GLDirection::Up), GLDirection::Down);
    EXPECT_EQ(KungfuGameLayer::struckArm(GLDirection::Left), GLDirection::Right);
}

TEST(KungfuStrike, AnEnemyCanBeStruckOnlyOnceNextToTheHero) {
    KungfuRun run;
    KFEnemySprite* enemy = run.send(GLDirection::Down);  // from above: struck by a swipe up
    run.game.seconds(1.0f);
    run.swipe({0, 200});
    EXPECT_EQ(run.score(), 0) << "two tiles away: the hero lunges at nothing";
    EXPECT_EQ(enemy->getGLStatus(), KFRoleSprite::kInPlay);
    // With the swipe's three frames the enemy has now walked 1.0 + 0.05 + 0.15 = 1.2 s, which
    // brings it next to the hero.
    run.game.seconds(0.15f);
    EXPECT_TRUE(enemy->getCloser());
    run.swipe({0, -200});
    EXPECT_EQ(run.score(), 0) << "the wrong way";
    run.swipe({0, 200});
    EXPECT_EQ(run.score(), 1);
    EXPECT_EQ(enemy->getGLStatus(), 0);
    // Without the strike the enemy would have landed about 1.6 s after it was sent; this wait runs
    // to about 2.8 s.
    run.game.seconds(1.5f);
    EXPECT_EQ(run.player()->getGLStatus(), KFRoleSprite::kInPlay) << "a struck enemy never lands";
    EXPECT_TRUE(run.layer()->getArm(GLDirection::Down)->children().empty()) << "it flew off and went";
}

TEST(KungfuStrike, ATapStrikesRightAtTheOlderOfTwoEnemies) {
    KungfuRun run;
    KFEnemySprite* older = run.send(GLDirection::Left);  // from the right
    run.game.seconds(0.5f);
    KFEnemySprite* newer = run.send(GLDirection::Left);
    run.game.seconds(0.7f);
    ASSERT_TRUE(older->getCloser());
    // A tap counts as right and so reaches the arm of enemies travelling left, where both walk.
    // The older has walked 1.2 s, the newer 0.7 s.
    run.game.tap(540, 960);
    EXPECT_EQ(run.score(), 1);
    EXPECT_EQ(older->getGLStatus(), 0);
    EXPECT_EQ(newer->getGLStatus(), KFRoleSprite::kInPlay);
    // Brings the newer enemy to at least 0.7 + 0.5 = 1.2 s of walking, close enough to be struck
    // in its turn.
    run.game.seconds(0.5f);
    run.game.tap(540, 960);
    EXPECT_EQ(run.score(), 2);
}

TEST(KungfuDeath, AnEnemyNotStruckLandsOnTheHeroAndTheRoundEnds) {
    KungfuRun run;
    int errors = engine::errorCount();
    run.send(GLDirection::Up);
    run.game.seconds(0.4f);
    KFEnemySprite* late = run.send(GLDirection::Down);
    // The first enemy has now walked 0.4 + 1.15 = 1.55 s and has not landed; the next 0.05 s
    // brings the landing. The late one has then walked 1.2 s.
    run.game.seconds(1.15f);
    EXPECT_EQ(run.player()->getGLStatus(), KFRoleSprite::kInPlay);
    run.game.seconds(0.05f);
    EXPECT_EQ(run.player()->getGLStatus(), 0);
    ASSERT_TRUE(late->getCloser());
    // The late enemy is close and the direction is right, so the hero's death is the one thing
    // that keeps this swipe from scoring.
    run.swipe({0, 200});
    EXPECT_EQ(run.score(), 0) << "the dead hero strikes nothing";
    EXPECT_EQ(late->getGLStatus(), KFRoleSprite::kInPlay);
    for (int i = 0; i < 120 && run.type() == SceneType::Game; ++i) {
        run.game.frames(1);
    }
    EXPECT_EQ(run.type(), SceneType::GameOver);
    EXPECT_EQ(engine::errorCount(), errors);
}

}  // namespace
