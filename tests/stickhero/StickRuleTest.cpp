// The stick's rules: which lengths hold, the pull onto near misses, the bar's limits, the
// scroll to the next platform, the bonus and the two ways to fall.
#include <gtest/gtest.h>

#include "Classes/GlobalData.h"
#include "engine/core/Log.h"
#include "engine/scene/ProgressTimer.h"
#include "tests/stickhero/StickRun.h"

namespace {

// Reads the score kept in GlobalData, which can still be asked after the game scene has given way
// to the game-over scene.
int storedScore() {
    GlobalData* data = GlobalData::getInstance();
    return data->getGameScore(GameType::StickHero);
}

// A platform's children mix its body, its dot and the sticks released from it; only sticks are
// progress timers. The last match in child order is returned, or null if no stick was released
// yet.
engine::ProgressTimer* lastStick(SHStickNode* platform) {
    engine::ProgressTimer* found = nullptr;
    for (engine::Node* child : platform->children()) {
        if (auto* stick = dynamic_cast<engine::ProgressTimer*>(child)) {
            found = stick;
        }
    }
    return found;
}

TEST(StickRelease, LengthsAroundThePlatformHoldOrFall) {
    struct Case {
        float fromNear, fromFar;  // the length as near + fromNear, or far + fromFar if fromNear is unset
        bool holds;
    };
    constexpr float kUnset = 1e9f;
    // Two bands of lengths hold, with a gap between them. With near 200 and far 400, 190 up to
    // just under 200 is pulled on to the edge, 200 to just under 205 falls, and 205 to 410 holds.
    const Case cases[] = {
        {-10.5f, kUnset, false}, {-10, kUnset, true},   {-0.5f, kUnset, true},
        {0, kUnset, false},      {4.5f, kUnset, false}, {5, kUnset, true},
        {kUnset, 0, true},       {kUnset, 10, true},    {kUnset, 10.5f, false},
    };
    for (const Case& c : cases) {
        StickRun run;
        // Counted before the release, so a round that ends as expected but logs an error on the
        // way still fails.
        int errors = engine::errorCount();
        StickHeroGameLayer::Reach reach = run.layer()->currentReach();
        float length = c.fromNear != kUnset ? reach.near + c.fromNear : reach.far + c.fromFar;
        SCOPED_TRACE(testing::Message()
                     << "near " << reach.near << " far " << reach.far << " length " << length);
        run.release(length);
        if (c.holds) {
            ASSERT_TRUE(run.inGame());
            // At least 1 and not exactly 1, because a length in the table may happen to land on
            // the dot and earn its bonus.
            EXPECT_GE(run.score(), 1);
            EXPECT_FLOAT_EQ(run.layer()->getStickHeroSprite()->worldPosition().x, StickHeroGameLayer::kEdgeX);
        } else {
            run.game.seconds(1);
            EXPECT_TRUE(run.gameOver());
            EXPECT_EQ(storedScore(), 0);
        }
        EXPECT_EQ(engine::errorCount(), errors);
    }
}

TEST(StickRelease, EdgeLandingsHoldRoundAfterRoundAndTheWorldKeepsWholeUnits) {
    StickRun run;
    for (int round = 0; round < 12; ++round) {
        StickHeroGameLayer::Reach reach = run.layer()->currentReach();
        // Pulled on to exactly the near or the far edge.
        run.release(round % 2 ? reach.near - 10 : reach.far + 10);
        ASSERT_TRUE(run.inGame()) << round;
        // An edge landing earns exactly 1. Even the narrowest platform, 90 wide, has its dot 45
        // from both edges, far outside the bonus window.
        ASSERT_EQ(run.score(), round + 1);
        const auto& sticks = run.layer()->getStickNodes()->children();
        // Platforms left behind must be removed as the world scrolls, or this list would grow by
        // one each round.
        ASSERT_LE(sticks.size(), 4u);
        for (engine::Node* stick : sticks) {
            // The cast drops any fraction, so a position equals it only at a whole unit. Twelve
            // rounds give a rounding error in the scroll time to add up.
            ASSERT_EQ(stick->positionX(), float(int(stick->positionX())));
        }
        EXPECT_FLOAT_EQ(run.stick(1)->worldPosition().x, StickHeroGameLayer::kEdgeX);
        float gap = run.stick(0)->positionX() - run.stick(0)->getWidth() - run.stick(1)->positionX();
        EXPECT_GE(gap, StickHeroGameLayer::kMinGap);
    }
}

TEST(StickBar, AShortTapGivesTheShortestStickAndALongHoldTheLongest) {
    struct Case {
        int frames;
        float length;
    };
    for (Case c : {Case{0, 10}, Case{120, 1640}}) {
        StickRun run;
        SHStickNode* cur = run.stick(1);
        run.game.down(540, 900);
        run.game.frames(c.frames);
        run.game.up(540, 900);
        engine::ProgressTimer* stick = lastStick(cur);
        ASSERT_NE(stick, nullptr);
        // The timer holds the stick as a percentage of maxLength(), so 50 would mean half of it;
        // this turns it back into units.
        EXPECT_NEAR(stick->percentage() / 100 * SHPowerNode::maxLength(), c.length, 0.01f);
        EXPECT_FALSE(run.layer()->getSHPowerNode()->getBar()->isVisible());
        // Touches while the stick falls and the hero walks are refused.
        run.game.frames(20);
        run.game.down(540, 900);
        run.game.frames(30);
        run.game.up(540, 900);
        // A second accepted hold would have added a newer timer to the platform, and lastStick()
        // would return that one instead.
        EXPECT_EQ(lastStick(cur), stick);
    }
}

TEST(StickBonus, PerfectLandingsGrowTheBonusAndAMissResetsIt) {
    StickRun run;
    // Each landing gives 1 plus the bonus, which starts at 2 and grows by 2: 1 + 2 makes 3, then 1
    // + 4 makes 8.
    run.release(run.perfectLength());
    EXPECT_EQ(run.score(), 1 + 2);
    run.release(run.perfectLength());
    EXPECT_EQ(run.score(), 3 + 1 + 4);
    // The shortest length that stands without being pulled on lands 5 behind the near edge, well
    // away from the dot, so the combo breaks and the next bonus is 2 again.
    run.release(run.layer()->currentReach().near + 5);
    EXPECT_EQ(run.layer()->getPerfectCombo(), 0);
    EXPECT_EQ(run.score(), 8 + 1);
    run.release(run.perfectLength() + 13.4f);  // just inside the window
    EXPECT_EQ(run.score(), 9 + 1 + 2);
    // The landing above was the first of a new combo, so these calls go on from the second: 4, 6
    // and so on, reaching the cap of 32 at the sixteenth. Taking kFootBehind off perfectLength()
    // leaves the dot's own centre.
    for (int i = 2; i <= 18; ++i) {
        EXPECT_EQ(run.layer()->perfectBonus(run.perfectLength() - StickHeroGameLayer::kFootBehind),
                  std::min(2 * i, 32));
    }
}

TEST(StickFall, ATooLongStickDropsTheHeroPastTheTipAndEndsTheRound) {
    StickRun run;
    StickHeroGameLayer::Reach reach = run.layer()->currentReach();
    float length = reach.far + 60;
    // Called directly because release() would run on until the round is over, and the hero has to
    // be looked at in the middle of the drop.
    run.layer()->walkToNextStick(length);
    StickHeroSprite* hero = run.layer()->getStickHeroSprite();
    // The walk covers length - 5 + 60 units at 1000 a second, so a length of 400 takes 0.455 s.
    // The 0.55 s in front cover what comes before the walk, and the last 0.05 s catch the hero
    // already falling.
    run.game.seconds(0.25f + 0.3f + (length - 5 + 60) / 1000 + 0.05f);
    float half = hero->contentSize().width * hero->scale() / 2;
    EXPECT_NEAR(hero->worldPosition().x - half, StickHeroGameLayer::kEdgeX + length - 5, 1);
    EXPECT_LT(hero->worldPosition().y, SHStickNode::kTop);
    run.game.seconds(1);
    EXPECT_TRUE(run.gameOver());
}

}  // namespace
