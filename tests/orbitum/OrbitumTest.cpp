// The Orbitum game: the rings at the start and as they shrink and come back, the jump and the
// red ring, the swallowing centre, thorns and score dots, and where new tools are placed.
#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>

#include "Classes/GameApplication.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/GuideLayer.h"
#include "Classes/scene/Orbitum/OBCircleNode.h"
#include "Classes/scene/Orbitum/OBCircleSprite.h"
#include "Classes/scene/Orbitum/OBLeadSprite.h"
#include "Classes/scene/Orbitum/OBToolGroup.h"
#include "Classes/scene/Orbitum/OBToolSprite.h"
#include "Classes/scene/Orbitum/OrbitumGameLayerBase.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "Classes/util/ZPMathUtil.h"
#include "engine/audio/AudioEngine.h"
#include "tests/game/AudioRecorder.h"
#include "tests/support/GameEntry.h"

namespace {

// Plays Orbitum in the harness from the home grid on, with the effects recorded from the moment
// the game has been entered. On return from the constructor the card is still up and the rings
// stand still.
class OrbitumRun {
public:
    explicit OrbitumRun(int width = 1080, long seed = 1)
        : game(harness::gameOptions(width, seed)), application(TW_BINARY_DIR "/res") {
        harness::launchPastLoading(game, application, seed);
        harness::enterFromHome(game, GameType::Orbitum);
        engine::AudioEngine::instance().setBackend(&audio);
    }
    // Detaches the recorder while it still exists; the members are destroyed after this body.
    ~OrbitumRun() { engine::AudioEngine::instance().setBackend(nullptr); }

    OrbitumGameLayerBase* layer() const { return OrbitumGameLayerBase::instance; }
    OBLeadSprite* hero() const { return layer()->getLeadSprite(); }
    OBCircleSprite* ring(int index) const { return layer()->getCircleNode()->getRing(index); }
    int score() const { return layer()->getScoreNode()->getCurrentScore(); }
    bool gameOver() const { return SceneManager::getInstance()->getSceneType() == SceneType::GameOver; }
    // Touch down and up fall into the same single frame, so two taps in a row are one frame apart.
    void tap() {
        game.down(100, 100);
        game.up(100, 100);
        game.frames(1);
    }
    /// The card's touch starts the game.
    void start() {
        // The rings shrink while the card leaves, so the radii on return are already below those
        // of the layout.
        tap();
        game.seconds(GuideLayer::kLeaveTime + 0.05f);
    }
    int played(const std::string& file) const {
        return int(std::count_if(audio.effects.begin(), audio.effects.end(),
                                 [&file](const std::string& path) { return path.ends_with(file); }));
    }

    harness::Harness game;
    GameApplication application;
    AudioRecorder audio;
};

TEST(OrbitumRings, TheHeroCirclesAStillRingOfRadius460UnderTheCard) {
    OrbitumRun run;
    for (int i = 0; i < OBCircleNode::kRingCount; ++i) {
        EXPECT_FLOAT_EQ(run.ring(i)->getCurrentRadius(), 60 + 100 * float(i)) << i;
    }
    // The radii are 60, 160 and so on, so ring 4 has 460, ring 5 has 560 and ring 6 has 660. Only
    // the last of these three is at 600 or more and therefore red.
    EXPECT_EQ(run.hero()->getTieCircleSprite(), run.ring(4));
    EXPECT_EQ(run.ring(4)->getCircleStatus(), OBCircleStatus::Lead);
    EXPECT_EQ(run.ring(5)->getCircleStatus(), OBCircleStatus::Normal);
    EXPECT_EQ(run.ring(6)->getCircleStatus(), OBCircleStatus::Red);
    EXPECT_TRUE(run.layer()->getToolGroup()->children().empty());
    const engine::Vec2 before = run.hero()->position();
    run.game.seconds(1);
    EXPECT_FLOAT_EQ(run.ring(4)->getCurrentRadius(), 460);
    EXPECT_NEAR((run.hero()->position() - engine::Vec2{540, 960}).length(), 460, 0.5f);
    // Half a turn ends at the opposite point of the ring, so the distance is the diameter, 920.
    EXPECT_NEAR((run.hero()->position() - before).length(), 2 * 460, 1) << "half a turn a second";
    EXPECT_FALSE(run.layer()->getGameStart());
}

TEST(OrbitumRings, RingsShrink180ASecondAndComeBackOutermostWithAtMostOneTool) {
    OrbitumRun run;
    run.start();
    const float radius = run.ring(7)->getCurrentRadius();
    run.game.seconds(1);
    EXPECT_NEAR(run.ring(7)->getCurrentRadius(), radius - 180, 6);
    // A dot gives ten points, so these two can only be the automatic score.
    EXPECT_EQ(run.score(), 2);
    run.game.seconds(1);  // the rings of radius 60 and 160 have come back
    OBCircleNode* rings = run.layer()->getCircleNode();
    EXPECT_GE(rings->getResetCount(), 10);
    // Ring 0 has been put one spacing of 100 outside ring 7, which was the outermost until then.
    EXPECT_NEAR(run.ring(0)->getCurrentRadius(), run.ring(7)->getCurrentRadius() + 100, 4);
    // The first eight counts bring no tool: at a count of 10 there may be two tools at most.
    EXPECT_LE(run.layer()->getToolGroup()->children().size(), size_t(rings->getResetCount() - 8));
}

TEST(OrbitumRings, ARingIsRedFrom600Up) {
    OrbitumRun run;
    OBCircleSprite* ring = run.ring(7);
    for (auto [radius, status] : {std::pair{600.0f, OBCircleStatus::Red}, {599.9f, OBCircleStatus::Normal}}) {
        // Starting from red in both cases gives the check something to undo: 600 must stay red,
        // 599.9 must turn back to normal.
        ring->setCircleStatus(OBCircleStatus::Red);
        ring->setRadius(radius);
        ring->checkAndAdjustStatus();
        EXPECT_EQ(ring->getCircleStatus(), status) << radius;
    }
}

TEST(OrbitumHero, AJumpOntoARedRingKillsAndLaterTapsDoNothing) {
    OrbitumRun run;
    run.start();
    run.tap();  // onto 560, grey
    EXPECT_EQ(run.hero()->getTieCircleSprite(), run.ring(5));
    EXPECT_EQ(run.ring(5)->getCircleStatus(), OBCircleStatus::Lead);
    EXPECT_EQ(run.ring(4)->getCircleStatus(), OBCircleStatus::Normal);
    EXPECT_FALSE(run.hero()->getDead());
    // Ring 6 starts at 660 and loses 3 a step, so it is still red at 600 after 20 steps and no
    // longer at 597 after 21. This tap has to follow start() without a pause.
    run.tap();  // onto a ring still at 600 or more
    EXPECT_TRUE(run.hero()->getDead());
    EXPECT_TRUE(run.layer()->getGamePause());
    EXPECT_EQ(run.played("sound_ob_jump.mp3"), 2);
    const int score = run.score();
    // A third jump would tie the hero to ring 7; it must stay on ring 6, where it died.
    run.tap();
    EXPECT_EQ(run.hero()->getTieCircleSprite(), run.ring(6));
    run.game.seconds(0.9f);
    EXPECT_EQ(run.score(), score) << "the automatic score stops";
    EXPECT_FALSE(run.gameOver());
    run.game.seconds(0.2f);
    EXPECT_TRUE(run.gameOver());
}

TEST(OrbitumHero, AHeroThatNeverJumpsIsSwallowedWithItsRing) {
    OrbitumRun run;
    run.tap();  // the card's touch starts the rings
    // From 460 to below 50 at 3 a step: 137 steps, a little over 2.28 s.
    run.game.frames(132);
    // Even if the tap's frame counts as a step, only 133 have passed and the radius is still 460 -
    // 399 = 61. Eight more frames go past the 137th step.
    EXPECT_FALSE(run.hero()->getDead());
    run.game.frames(8);
    EXPECT_TRUE(run.hero()->getDead());
    EXPECT_EQ(run.played("sound_ob_hole.mp3"), 1);
    run.game.seconds(0.25f);
    EXPECT_FALSE(run.hero()->isVisible());
    run.game.seconds(0.8f);
    EXPECT_TRUE(run.gameOver());
}

TEST(OrbitumTools, ADotScoresTenEachTouchAndAThornKills) {
    OrbitumRun run;
    run.start();
    OBToolGroup* tools = run.layer()->getToolGroup();
    auto* dot = OBToolSpriteScore::create();
    dot->setToolType(OBToolType::Score);
    tools->addChild(dot);
    // No frame runs from here to the end of the test, so the automatic score cannot add to the
    // sums below.
    const int score = run.score();
    // The contact handler is called directly, so the dot needs no place on a ring and the test
    // does not depend on the physics step.
    run.layer()->dealWithPhysicsNode(run.hero(), dot);
    EXPECT_FALSE(dot->isVisible());
    // Being hidden does not stop a dot from scoring: two touches make 20.
    run.layer()->dealWithPhysicsNode(run.hero(), dot);
    EXPECT_EQ(run.score(), score + 20);
    EXPECT_EQ(dot->physicsBody() != nullptr, true) << "a taken dot keeps its body";
    auto* thorn = OBToolSpriteEnemy::create();
    tools->addChild(thorn);
    run.layer()->dealWithPhysicsNode(run.hero(), thorn);
    EXPECT_TRUE(run.hero()->getDead());
    run.layer()->dealWithPhysicsNode(run.hero(), dot);
    EXPECT_EQ(run.score(), score + 20) << "contacts are ignored once paused";
}

TEST(OrbitumTools, SuccessivePlacementsStand30To150DegreesApartAndThornsComeTwiceAsOften) {
    OrbitumRun run;
    OBToolGroup* tools = run.layer()->getToolGroup();
    // Read before the first placement, so that one is also checked against the angle the group
    // starts with.
    float last = tools->getLastAngle();
    for (int k = 0; k < 300; ++k) {
        tools->generateNewToolSprite(run.ring(7), 1);
        const float apart = ZPMathUtil::getInstance()->getMinAbsAngleDistance(tools->getLastAngle(), last);
        // The small slack on both limits absorbs float rounding.
        ASSERT_GE(apart, std::numbers::pi_v<float> / 6 - 1e-5f);
        ASSERT_LE(apart, 5 * std::numbers::pi_v<float> / 6 + 1e-5f);
        last = tools->getLastAngle();
    }
    const int thorns = tools->getMadeOfType(OBToolType::Enemy);
    EXPECT_EQ(thorns + tools->getMadeOfType(OBToolType::Score), 300);
    // Two thirds of 300 are 200 thorns; the tolerance of 0.08 allows 24 more or fewer.
    EXPECT_NEAR(double(thorns) / 300, 2.0 / 3, 0.08);
    const auto* first = static_cast<OBToolSprite*>(tools->children().front());
    // The first tool has none before it, so the count of equal kinds in a row begins at one, not
    // zero.
    EXPECT_EQ(first->getSameTypeCount(), 1);
}

}  // namespace
