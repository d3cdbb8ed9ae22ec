// The TwoRings layer built straight into a scene with a physics world: the start, the balls
// that a resting hero must avoid, the scoring of knocked balls and energy dots, and the death.
#include <gtest/gtest.h>

#include "Classes/GameApplication.h"
#include "Classes/GlobalData.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/scene/TwoRings/TRDataController.h"
#include "Classes/scene/TwoRings/TREnemyDot.h"
#include "Classes/scene/TwoRings/TREnemyGroup.h"
#include "Classes/scene/TwoRings/TREnergyDot.h"
#include "Classes/scene/TwoRings/TREnergyNode.h"
#include "Classes/scene/TwoRings/TRRoleDot.h"
#include "Classes/scene/TwoRings/TwoRingsGameLayer.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "tests/support/GameEntry.h"

namespace {

// Builds the layer in a physics scene of its own, without the usual way in through the game's
// entry. The game type must be set before the scene and the layer are made. Tests then either let
// the world report contacts or hand a pair to dealWithPhysicsNode() themselves, which fixes the
// moment of the meeting.
struct TwoRingsStage {
    TwoRingsStage() : game(harness::gameOptions(1080, 1)), application(TW_BINARY_DIR "/res") {
        harness::launchPastLoading(game, application, 1);
        harness::switchTo(game, SceneType::Home);
        GlobalData::getInstance()->setGameType(GameType::TwoRings);  // its physics type brings contacts
        engine::Scene* scene = engine::Scene::createWithPhysics();
        layer = TwoRingsGameLayer::create();
        scene->addChild(layer);
        engine::director().replaceScene(scene);
        game.frames(2);
    }
    void start() {
        game.tap(540, 300);  // closes the card and starts without sending the hero
        game.frames(1);
    }
    TRRoleDot* hero() const { return layer->getRoleDot(); }
    int score() const { return layer->getScoreNode()->getCurrentScore(); }
    // The group owns the ball. It is sent off at once, but tests need not wait for it to arrive,
    // as they pass it to the layer directly.
    TREnemyDot* addBall() {
        TREnemyDot* ball = TREnemyDot::create();
        layer->getEnemyGroup()->addChild(ball);
        ball->flyToRing(false, true, false);
        return ball;
    }

    harness::Harness game;
    GameApplication application;
    TwoRingsGameLayer* layer = nullptr;
};

TEST(TwoRingsLayer, AHeroThatStaysOnTheSmallRingOutlivesTheFirstBalls) {
    TwoRingsStage stage;
    int errors = engine::errorCount();
    stage.start();
    ASSERT_TRUE(stage.layer->getGameStart());
    // The hero is on its opening flight to the small ring. The other tests wait a second after the
    // start so that it is over and the hero rests.
    EXPECT_TRUE(stage.hero()->getMoving()) << "the first touch starts the game, not a flight";
    stage.game.seconds(2);
    EXPECT_EQ(stage.layer->getEnemyGroup()->children().size(), 1u);
    stage.game.seconds(18);
    EXPECT_FALSE(stage.hero()->getDeaded());
    EXPECT_EQ(stage.layer->getEnemyGroup()->getEnemysOnCircle(false).size(), 3u);
    // Waiting earns nothing: points come from balls knocked and dots taken.
    EXPECT_EQ(stage.score(), 0);
    EXPECT_EQ(engine::errorCount(), errors);
}

TEST(TwoRingsLayer, ABallOnTheBigRingMeetsAHeroRestingThereThroughTheWorld) {
    TwoRingsStage stage;
    stage.start();
    stage.game.seconds(1);
    stage.hero()->flyToAnotherRing();
    // No contact is staged here; the world has to find it. Thirty seconds of frames is the limit,
    // and the assertion after the loop tells a meeting from a timeout.
    for (int frame = 0; frame < 60 * 30 && !stage.hero()->getDeaded(); ++frame) {
        stage.game.frames(1);
    }
    ASSERT_TRUE(stage.hero()->getDeaded());
    stage.game.seconds(1);
    EXPECT_TRUE(stage.layer->getGameStop());
}

TEST(TwoRingsLayer, BallsMetInOneFlightScoreFiveTenAndFifteenTimesTheTurn) {
    TwoRingsStage stage;
    stage.start();
    stage.game.seconds(1);
    stage.hero()->flyToAnotherRing();
    // No frame runs between the take-off and these calls, so all three balls belong to the same
    // flight. The nth is worth 5 * n times the turn, and in turn 1 that makes 30. A hero in flight
    // knocks balls away and survives.
    for (int i = 0; i < 3; ++i) {
        stage.layer->dealWithPhysicsNode(stage.hero(), stage.addBall());
    }
    EXPECT_EQ(stage.score(), 5 + 10 + 15);
    EXPECT_FALSE(stage.hero()->getDeaded());
}

TEST(TwoRingsLayer, ABallMeetingTheRestingHeroEndsTheRound) {
    TwoRingsStage stage;
    stage.start();
    stage.game.seconds(1);
    // The same call as in the scoring test, but with the hero at rest: this state alone decides
    // who is knocked out.
    ASSERT_FALSE(stage.hero()->getMoving());
    stage.layer->dealWithPhysicsNode(stage.hero(), stage.addBall());
    EXPECT_TRUE(stage.hero()->getDeaded());
    stage.game.seconds(0.9f);
    EXPECT_TRUE(stage.layer->getGameStop());
    // The time scale belongs to the director and not to the layer, so a value other than 1 would
    // outlast the round.
    EXPECT_FLOAT_EQ(engine::director().timeScale(), 1);
}

TEST(TwoRingsLayer, ClearingTheDotsStartsTheNextTurn) {
    TwoRingsStage stage;
    stage.start();
    stage.game.seconds(1);
    // A copy of the list, because taking a dot may remove it from the node and upset a loop over
    // the live children.
    std::vector<engine::Node*> dots(stage.layer->getEnergyNode()->children().begin(),
                                    stage.layer->getEnergyNode()->children().end());
    for (engine::Node* node : dots) {
        stage.layer->dealWithPhysicsNode(stage.hero(), node);
    }
    stage.game.frames(2);
    EXPECT_EQ(TRDataController::getInstance()->getCurTurn(), 2);
    stage.game.seconds(1);
    // Each dot is worth one point in the first turn, and the new turn keeps the score.
    EXPECT_EQ(stage.score(), TwoRingsGameLayer::kDots);
    EXPECT_FLOAT_EQ(TREnergyNode::rateHeight(100), 250 * std::sqrt(2.f / 3));
}

}  // namespace
