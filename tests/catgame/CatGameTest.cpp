// The CatGame game over the whole application: the order of tube kinds and the speed, the
// frozen tubes, the tube's axis, the pass test, and the lives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

#include "Classes/GameApplication.h"
#include "Classes/GameType.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/CatGame/CGPipeGroup.h"
#include "Classes/scene/CatGame/CGPipeKinds.h"
#include "Classes/scene/CatGame/CGPipeSpriteManager.h"
#include "Classes/scene/CatGame/CGRoleLife.h"
#include "Classes/scene/CatGame/CGRoleSprite.h"
#include "Classes/scene/CatGame/CatGameGameLayerBase.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "tests/support/GameEntry.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// The application entered into the game, the card still showing.
class CatRun {
public:
    CatRun() : game(harness::gameOptions(1080, 1)), application(TW_BINARY_DIR "/res") {
        harness::launchPastLoading(game, application, 1);
        harness::enterFromHome(game, GameType::CatGame);
    }

    CatGameGameLayerBase* layer() const { return CatGameGameLayerBase::instance; }
    CGRoleSprite* role() const { return layer()->getRoleSprite(); }
    // The tube that the next shot is judged against; the hero shoots from the first one.
    CGPipeSprite* target() const { return layer()->getPipeGroup()->getSecondPipe(); }
    int score() const { return layer()->getScoreNode()->getCurrentScore(); }
    int lives() const { return layer()->getRoleLife()->getLifeNumber(); }
    static SceneType type() { return SceneManager::getInstance()->getSceneType(); }
    // The middle of the 1080 by 1920 window. The same tap closes the card when it shows and shoots
    // when it does not.
    void tap() { game.tap(540, 960); }
    /// Freezes the target at its place, turned by `rotation`.
    void settleTarget(float rotation) {
        // The motion stops first, or it would go on changing the values set below.
        target()->stopSpecialAction();
        // Undoes what an earlier check did to the tube: the pass test counts on it to take back a
        // scale of 0.9 and a shift of 70. Rotation and opacity are set after it, so they hold
        // whatever it leaves.
        target()->resetStatusBeforeRoleRelive();
        target()->setRotation(rotation);
        target()->setOpacity(255);
    }

    /// Back into the game from the game-over screen, as its replay button does.
    void replay() { harness::switchTo(game, SceneType::Game); }

    // Declared before the application, so it is built first and destroyed last.
    harness::Harness game;
    GameApplication application;
};

TEST(CatGameGenerator, EachCycleDealsEveryKindOnceInItsBandsAndTheSpeedRises) {
    CatRun run;
    EXPECT_FLOAT_EQ(engine::director().timeScale(), 0.9f);
    CGPipeSpriteManager* manager = CGPipeSpriteManager::getInstance();
    // The bands hold 1, 4, 8 and 7 kinds, 20 in all, which is one cycle. Their running sums are
    // the starts below: band 2 covers places 5 to 12.
    const std::set<int> bands[] = {
        {2}, {3, 4, 5, 6}, {7, 8, 9, 10, 11, 12, 13, 14}, {15, 16, 1001, 1002, 1003, 1004, 1005}};
    const size_t starts[] = {0, 1, 5, 13, 20};
    // The speed gains 0.2 with each cycle and stays at 1.5 from the fourth on.
    const float speeds[] = {0.9f, 1.1f, 1.3f, 1.5f, 1.5f};
    for (int cycle = 0; cycle < 5; ++cycle) {
        for (int i = 0; i < 20; ++i) {
            // The number runs from 1 to 100 over the cycles; the third cycle starts with 41.
            CGPipeSprite* tube = manager->createRand(cycle * 20 + i + 1);
            ASSERT_NE(tube, nullptr);
            // The first tube of a cycle is the one that brings the new speed.
            if (i == 0) {
                EXPECT_FLOAT_EQ(engine::director().timeScale(), speeds[cycle]);
            }
        }
        // Read after the cycle's last tube and before the next createRand, so it still holds this
        // cycle's order.
        const auto& infos = manager->getInfos();
        for (size_t band = 0; band < 4; ++band) {
            std::set<int> dealt;
            for (size_t k = starts[band]; k < starts[band + 1]; ++k) {
                dealt.insert(infos[k].kind);
            }
            // The order within a band is free. A kind dealt twice would leave the set one short,
            // so equality also proves that each came once.
            EXPECT_EQ(dealt, bands[band]) << "cycle " << cycle << " band " << band;
        }
    }
    // Kind 17 can be made though no band deals it; 21 is unknown, gives null and logs exactly one
    // error.
    EXPECT_EQ(manager->create(17) != nullptr, true);
    int errors = engine::errorCount();
    EXPECT_EQ(manager->create(21), nullptr);
    EXPECT_EQ(engine::errorCount(), errors + 1);
}

TEST(CatGameTubes, AStoppedTubeFreezesEveryMotionAndItsAxisWrapsAnyTurn) {
    CatRun run;
    for (int kind : {13, 16, 1004}) {
        CGPipeSprite* tube = CGPipeSpriteManager::getInstance()->create(kind);
        run.layer()->getPipeGroup()->addChild(tube);
        tube->initPosition({540, 500});
        tube->showAction();
        run.game.frames(5);
        tube->stopSpecialAction();
        EXPECT_EQ(tube->actionByTag(CGPipeSprite::kMotionTag), nullptr) << kind;
        EXPECT_EQ(tube->actionByTag(CGPipeSprite::kSpinTag), nullptr) << kind;
        // Taken after the stop, so any later change comes from a motion that still runs.
        engine::Vec2 at = tube->position();
        float turn = tube->rotation();
        uint8_t opacity = tube->opacity();
        run.game.frames(10);
        EXPECT_EQ(tube->position(), at) << kind;
        EXPECT_EQ(tube->rotation(), turn) << kind;
        EXPECT_EQ(tube->opacity(), opacity) << kind;
        tube->removeFromParent();
    }
    CGPipeSprite* tube = run.target();
    // The axis is 90 degrees less the rotation, wrapped into one turn from 0. For 1125 degrees
    // that is -1035, and three turns added give 45, a quarter of pi. For -270 it is 360, which
    // must come out as 0 and not as a full turn.
    for (auto [rotation, angle] : {std::pair{0.f, kPi / 2},
                                   {90.f, 0.f},
                                   {180.f, 3 * kPi / 2},
                                   {-270.f, 0.f},
                                   {3 * 360.f + 45, kPi / 4},
                                   {-5 * 360.f - 90, kPi}}) {
        tube->setRotation(rotation);
        EXPECT_NEAR(tube->getTowardAngle(), angle, 1e-3) << rotation;
    }
}

TEST(CatGameTubes, HeldKindsMoveOnlyOnceTheyAreTheTargetAndTheInvisibleOneAppearsThen) {
    CatRun run;
    for (int kind : {6, 12, 7}) {
        CGPipeSprite* tube = CGPipeSpriteManager::getInstance()->create(kind);
        run.layer()->getPipeGroup()->addChild(tube);
        tube->initPosition({540, 1500});
        tube->showAction();
        engine::Vec2 at = tube->position();
        // showAction() alone must not move these kinds, even after 30 frames.
        run.game.frames(30);
        EXPECT_EQ(tube->position(), at) << kind;
        if (kind == 7) {
            EXPECT_EQ(tube->opacity(), 0);
        }
        // Becoming the target is what releases the motion, and for kind 7 the fading in as well.
        tube->activeAsTarget();
        run.game.frames(12);
        EXPECT_NE(tube->position(), at) << kind;
        if (kind == 7) {
            EXPECT_GT(tube->opacity(), 0);
        }
        tube->removeFromParent();
    }
}

TEST(CatGamePass, AnUprightOrUpsideDownTargetPassesAndATurnedOrShrunkOneFails) {
    CatRun run;
    run.tap();  // the card starts the game
    run.game.frames(30);
    // Each check settles the target anew, so one fault at a time decides the answer. Upright and
    // upside down pass, while 13 degrees is already too much.
    run.settleTarget(0);
    EXPECT_TRUE(run.role()->checkWhetherPass());
    run.settleTarget(180);
    EXPECT_TRUE(run.role()->checkWhetherPass());
    run.settleTarget(13);
    EXPECT_FALSE(run.role()->checkWhetherPass());
    run.settleTarget(0);
    run.target()->setScale(0.9f);
    EXPECT_FALSE(run.role()->checkWhetherPass());
    run.settleTarget(0);
    run.target()->setPositionX(run.target()->positionX() + 70);
    EXPECT_FALSE(run.role()->checkWhetherPass());
    // So far only the test function was asked. This is a real shot at an upside-down tube, which
    // must add one point and leave the hero alive.
    run.settleTarget(180);
    run.tap();
    run.game.seconds(0.5f);
    EXPECT_EQ(run.score(), 1);
    EXPECT_FALSE(run.role()->getDead());
}

TEST(CatGameLives, AShotOffTheScreenCostsALifeASecondLaterAndTheLastEndsTheRound) {
    CatRun run;
    int errors = engine::errorCount();
    run.tap();
    for (int life = 3; life > 0; --life) {
        // Gives the hero time to be back in its tube after the last death; a tap in flight would
        // not shoot.
        run.game.frames(30);
        ASSERT_FALSE(run.role()->getFlying());
        run.settleTarget(0);
        run.target()->setPositionX(run.target()->positionX() + 400);  // no body in the way
        // Tilts the tube that the hero leaves, so that the shot goes off sideways.
        run.layer()->getPipeGroup()->getFirstPipe()->setRotation(-30);
        run.tap();
        EXPECT_TRUE(run.role()->getFlying());
        // Half a second after the shot the hero is dead but the life still counts; at 1.1 seconds
        // it is gone. In the first pass lives() gives 3 and then 2.
        run.game.seconds(0.5f);
        EXPECT_TRUE(run.role()->getDead());
        run.tap();  // ignored while dead
        EXPECT_EQ(run.lives(), life);
        run.game.seconds(0.6f);
        EXPECT_EQ(run.lives(), life - 1);
    }
    EXPECT_EQ(run.score(), 0);
    // The change of scene takes a while after the last life; the loop ends as soon as it happens,
    // or after 120 frames.
    for (int i = 0; i < 120 && run.type() == SceneType::Game; ++i) {
        run.game.frames(1);
    }
    EXPECT_EQ(run.type(), SceneType::GameOver);
    EXPECT_EQ(engine::errorCount(), errors);
    // The replay brings back all three lives and shows no card, so the first tap is already a
    // shot.
    run.replay();
    EXPECT_EQ(run.lives(), 3);
    run.tap();
    EXPECT_TRUE(run.role()->getFlying()) << "on a replay the first tap shoots";
}

TEST(CatGameRole, TheTrailLineCanBeRemovedTwice) {
    CatRun run;
    // The hero has other children, so the counts are compared with this one; the second removal
    // must not take one of those.
    size_t children = run.role()->children().size();
    run.role()->addFlyLine();
    EXPECT_EQ(run.role()->children().size(), children + 1);
    run.role()->removeFlyLine();
    run.role()->removeFlyLine();
    EXPECT_EQ(run.role()->children().size(), children);
}

}  // namespace
