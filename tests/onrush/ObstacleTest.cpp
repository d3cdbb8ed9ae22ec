// The obstacles: the rotation of kinds, their places, scoring once, the ways they kill and
// the trapdoor's countdown leaving with it.
#include <gtest/gtest.h>

#include <set>

#include "Classes/SceneManager.h"
#include "Classes/scene/OnRush/ORObstaclePhysicsSprite.h"
#include "Classes/scene/OnRush/ORObstacleSpriteManager.h"
#include "Classes/scene/OnRush/ORSceneNode.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "engine/core/Log.h"
#include "tests/onrush/OnRushRun.h"

namespace {

using T = ORObstacleType;

TEST(ORObstacleGroup, TenObstaclesFromTile4On2000ApartEachKindOnceInACycle) {
    OnRushRun run;
    ASSERT_EQ(run.obstacles()->children().size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_FLOAT_EQ(run.obstacle(i)->positionX(), 2000.0f * float(i + 1));
        // Tiles are 500 apart, so obstacle 0 at 2000 belongs to tile 4 and obstacle 1 at 4000 to
        // tile 8.
        EXPECT_EQ(run.obstacle(i)->getLinkedGroundSprite()->getGroundIndex(), 4 * (i + 1));
    }
    // This is the next obstacle to be scored rather than the furthest one: it moves on to obstacle
    // 1 once obstacle 0 has been passed.
    EXPECT_EQ(run.obstacles()->getLastObstacleSprite(), run.obstacle(0));
    const std::set<T> firstGroup{T::SwingBall, T::Fan, T::Punch, T::CircleBall, T::Sword};
    std::set<T> kinds;
    // Numbers 0 to 4 draw from the first group and 5 to 10 from the rest. Eleven calls giving
    // eleven different kinds means that none repeats within a cycle.
    for (int n = 0; n < 11; ++n) {
        ORObstacleSprite* made = ORObstacleSpriteManager::getInstance()->createRand(n);
        kinds.insert(made->getObstacleType());
        EXPECT_EQ(firstGroup.count(made->getObstacleType()) == 1, n < 5) << n;
    }
    EXPECT_EQ(kinds.size(), 11u);
    // The laser is outside the rotation, so a test that needs one has to place it by hand.
    EXPECT_EQ(kinds.count(T::Laser), 0u);
}

TEST(ORObstacleSprite, AnObstacleScoresOnceWhenTheRunnersLeftEdgePassesItsExtent) {
    OnRushRun run;
    ORObstacleSprite* first = run.obstacle(0);
    // The runner's position is its middle, so its left edge reaches the end of the obstacle's
    // extent half a width later. One unit to each side of this x separates no point from one.
    float edge = first->positionX() + first->getExtent() + run.runner()->halfWidth();
    run.runner()->setPositionX(edge - 1);
    run.game.frames(1);
    EXPECT_EQ(run.score(), 0);
    run.runner()->setPositionX(edge + 1);
    run.game.frames(1);
    EXPECT_EQ(run.score(), 1);
    EXPECT_EQ(run.obstacles()->getLastObstacleSprite(), run.obstacle(1));
    run.runner()->setPositionX(edge - 200);  // back, and past again
    run.game.frames(1);
    run.runner()->setPositionX(edge + 50);
    run.game.frames(1);
    EXPECT_EQ(run.score(), 1);
}

TEST(ORObstacleSprite, APunchKillsOnContactAndTheRoundEndsSevenEighthsOfASecondLater) {
    OnRushRun run;
    int errors = engine::errorCount();
    run.place(T::Punch, 0)->setPositionX(400);
    run.tap();
    int frames = 0;
    // The limit ends the wait if the punch never hits, and the assertion below then fails instead
    // of the test hanging.
    while (!run.runner()->getDead() && frames++ < 120) {
        run.game.frames(1);
    }
    ASSERT_TRUE(run.runner()->getDead());
    EXPECT_TRUE(run.runner()->getGlRoleDead());
    // A hit kills where the runner stands; dropping is kept for falls, as in the trapdoor and
    // crack tests.
    EXPECT_FALSE(run.runner()->getDropping());
    int end = run.framesUntilGameOver(120);
    // Seven eighths of a second is 52.5 frames at 60 a second; the range leaves a few frames for
    // the change of scene.
    EXPECT_GE(end, 52);
    EXPECT_LE(end, 56);
    EXPECT_EQ(engine::errorCount(), errors);
}

TEST(ORObstacleSpriteSpring, StandingOnTheTrapdoorWhenItsCountdownEndsEndsTheRound) {
    OnRushRun run;
    // The cast is valid only because a Spring is the kind asked for; place returns the base type.
    auto* spring = static_cast<ORObstacleSpriteSpring*>(run.place(T::Spring, 1));
    // Tile 1 reaches from 500 to 1000, so 750 is its middle.
    run.runner()->setPositionX(750);  // on tile 1, before the first tap
    run.game.frames(1);
    ASSERT_TRUE(spring->getCountdown()->isVisible());
    EXPECT_EQ(spring->getCountdown()->getCurrentScore(), 10);
    run.game.seconds(1.25f);
    EXPECT_TRUE(spring->getCaught());
    EXPECT_TRUE(run.runner()->getDropping());
    // The caught runner becomes a child of the tile and moves with it, so from here on its
    // position is relative to the tile.
    EXPECT_EQ(run.runner()->parent(), spring->getLinkedGroundSprite());
    // Being caught does not kill at once: the death is scheduled and comes within the next 0.85 s.
    EXPECT_TRUE(run.runner()->isScheduled(ORRoleSprite::kSpringDeadKey));
    run.game.seconds(0.85f);
    EXPECT_TRUE(run.runner()->getDead());
    int end = run.framesUntilGameOver(120);
    EXPECT_GE(end, 55);
    EXPECT_LE(end, 62);
}

TEST(ORObstacleSpriteSpring, ASinkingTileCatchesARunnerWhoRunsOntoIt) {
    OnRushRun run;
    auto* spring = static_cast<ORObstacleSpriteSpring*>(run.place(T::Spring, 2));
    run.game.seconds(1.3f);  // armed and sinking; the runner stands at 150
    ASSERT_TRUE(spring->getArmed());
    // The middle of tile 2, which is already on its way down, so the runner has nothing to stand
    // on.
    run.runner()->setPositionX(1250);
    run.game.frames(1);
    EXPECT_TRUE(run.runner()->getDropping());
    EXPECT_TRUE(run.layer()->getGamePause());
    run.game.seconds(0.6f);  // the tile sinks faster than the runner falls
    EXPECT_FALSE(spring->getCaught());
    run.game.seconds(0.9f);  // and catches it on its way back up
    EXPECT_TRUE(spring->getCaught());
    EXPECT_TRUE(run.runner()->getDead());
    EXPECT_NE(run.framesUntilGameOver(120), -1);
}

TEST(ORObstacleSpriteSpring, TheCountdownLeavesWithTheObstacle) {
    OnRushRun run;
    auto* spring = static_cast<ORObstacleSpriteSpring*>(run.place(T::Spring, 3));
    ScoreNode* countdown = spring->getCountdown();
    // The countdown hangs in the scene and not under the obstacle, so removing the obstacle would
    // not take it along; dead has to remove it.
    ASSERT_EQ(countdown->parent(), static_cast<engine::Node*>(run.layer()->getSceneParent()));
    // Holds a reference, so that the countdown can still be asked for its parent after the scene
    // has let go of it.
    engine::Ref<ScoreNode> keep(countdown);
    spring->dead();
    EXPECT_EQ(countdown->parent(), nullptr);
    EXPECT_EQ(spring->getLinkedGroundSprite()->pictureName(), "gl_ground01.png");
    EXPECT_EQ(spring->getCountdown(), nullptr);
}

TEST(ORObstacleSpriteCrack, OnlyARunnerFullyInsideTheGapFalls) {
    OnRushRun run;
    ORObstacleSprite* crack = run.place(T::Crack, 1);  // the gap opens at x 1000
    ORGroundSprite* left = run.layer()->getGroundGroup()->getGroundSprite(1);
    ORGroundSprite* right = run.layer()->getGroundGroup()->getGroundSprite(2);
    run.runner()->setPositionX(1000);
    int frames = 0;
    while (!run.runner()->getDropping() && frames++ < 90) {
        run.game.frames(1);
    }
    // The gap grows 500 / 1.5 units a second and takes the runner once wider than it.
    float gap = right->positionX() - (left->positionX() + 500);
    // The gap grows by about 333 a second, or 5.6 a frame, so on the frame that takes the runner
    // it is less than 6 wider than the runner.
    EXPECT_GT(gap, 2 * run.runner()->halfWidth());
    EXPECT_LT(gap, 2 * run.runner()->halfWidth() + 6);
    EXPECT_TRUE(run.runner()->getDead());
    EXPECT_NE(run.runner()->parent(), static_cast<engine::Node*>(run.layer()->getSceneParent()));
    EXPECT_NE(crack, nullptr);
    int end = run.framesUntilGameOver(120);
    EXPECT_GE(end, 58);
    EXPECT_LE(end, 62);
}

TEST(OnRushGameLayerBase, AReplayStartsRunningWithoutATap) {
    OnRushRun run;
    run.tap();
    run.game.frames(5);
    run.runner()->deadByHit(0, 0, 0, 0);
    ASSERT_NE(run.framesUntilGameOver(60), -1);
    // Entering the game again after a finished round skips the card, and the runner is off to the
    // right with no tap.
    SceneManager::getInstance()->gotoScene(SceneType::Game);
    run.game.frames(3);
    ASSERT_TRUE(run.inGame());
    EXPECT_EQ(run.runner()->getRunState(), ORRoleSprite::RunState::Right);
    EXPECT_EQ(run.layer()->getGuideLayer(), nullptr);
}

}  // namespace

namespace {

/// The first deadly part under an obstacle, depth first.
ORObstaclePhysicsSprite* firstPart(engine::Node* node) {
    for (engine::Node* child : node->children()) {
        // A child is tested before its own children are searched, and null comes back only when
        // the whole subtree holds no part.
        if (auto* part = dynamic_cast<ORObstaclePhysicsSprite*>(child)) {
            return part;
        }
        if (ORObstaclePhysicsSprite* part = firstPart(child)) {
            return part;
        }
    }
    return nullptr;
}

TEST(ORObstaclePhysicsSprite, EveryKindsDeadlyPartKillsTheRunnerOnContact) {
    for (T type : {T::SwingBall, T::CircleBall, T::Punch, T::Punch02, T::Fan, T::Sword, T::Thorn,
                   T::BounceBall, T::ExpandBall, T::Laser}) {
        // A new run for each kind, since the runner ends each pass dead.
        OnRushRun run;
        ORObstacleSprite* obstacle = run.place(type, 2);
        run.tap();
        // Stops the run that the tap began, so that the runner stays where it is put below.
        run.runner()->stopMoveAction();
        ORObstaclePhysicsSprite* part = firstPart(obstacle);
        ASSERT_NE(part, nullptr) << int(type);
        EXPECT_EQ(part->tag(), ORObstaclePhysicsSprite::kPartTag);
        engine::Size size = part->contentSize();
        // The part may sit under several moving parents, so its middle goes through world
        // coordinates and back into those of the scene, which the runner's position uses.
        engine::Vec2 centre = part->convertToWorld({size.width / 2, size.height / 2});
        engine::Node* world = run.layer()->getSceneParent();
        // The runner's position marks its feet, so taking off half its height lays its middle on
        // the part's.
        run.runner()->setPosition(world->convertToLocal(centre) - engine::Vec2{0, ORRoleSprite::kHeight / 2});
        run.game.frames(2);
        EXPECT_TRUE(run.runner()->getDead()) << int(type);
    }
}

}  // namespace
