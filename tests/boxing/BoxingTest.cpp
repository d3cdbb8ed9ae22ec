// The boxing game: the column's barriers, the two sides, the ways to crash, and the time bar
// that starts at the first punch and ends the round once when it runs dry.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/scene/SceneBase/GameSpeedController.h"
#include "tests/boxing/BoxingRun.h"

namespace {

constexpr const char* kHitSound = "sound_gl_hit.mp3";
constexpr const char* kTimeOverSound = "sound_la_fast.mp3";
constexpr const char* kCrashSound = "sound_bump01.mp3";

/// The barrier of every crate placed, in the order of placing: 0 none, 1 left, 2 right.
std::vector<int> placeCrates(BOBoxGroup* group, int count) {
    auto code = [](BOBoxSprite* box) { return box->isBarrierEnabled() ? (box->isBarrierLeft() ? 1 : 2) : 0; };
    std::vector<int> codes;
    // The crates already in the column come first, in child order; resetting them below continues
    // the same sequence.
    for (engine::Node* child : group->getInnerNode()->children()) {
        codes.push_back(code(static_cast<BOBoxSprite*>(child)));
    }
    float top = group->getInnerNode()->children().back()->positionY();
    for (int i = 0; int(codes.size()) < count; ++i) {
        // Takes the crates in turn, so it is the lowest one that moves to the top. Its new place
        // must be exactly one spacing above the last.
        auto* box =
            static_cast<BOBoxSprite*>(group->getInnerNode()->children()[size_t(i % BOBoxGroup::kBoxCount)]);
        group->resetBoxStatus(box);
        top += BOBoxSprite::kSpacing;
        EXPECT_FLOAT_EQ(box->positionY(), top);
        codes.push_back(code(box));
    }
    return codes;
}

// The card stays open, so no punch disturbs the column while 3000 crates are placed in it.
TEST(BoxingColumn, ThreeFreeCratesThenBarriersNeverTouchAndNeverWaitLong) {
    for (long seed : {1L, 7L, 99L}) {
        BoxingRun run(1080, seed, false);
        const std::vector<int> codes = placeCrates(run.group(), 3000);
        EXPECT_EQ(codes[0] + codes[1] + codes[2], 0) << seed;
        EXPECT_NE(codes[3], 0) << seed;
        int free = 0, left = 0, right = 0;
        // Starts at the first barrier, where i - 1 is the last of the three free crates. For codes
        // 1, 0, 0, 2 the free run goes 0, 1, 2, 0.
        for (size_t i = 3; i < codes.size(); ++i) {
            ASSERT_FALSE(codes[i] != 0 && codes[i - 1] != 0) << seed << " at " << i;
            free = codes[i] == 0 ? free + 1 : 0;
            ASSERT_LE(free, BOBoxGroup::kMaxFreeRun) << seed << " at " << i;
            left += codes[i] == 1;
            right += codes[i] == 2;
        }
        EXPECT_GT(left, 500) << seed;
        EXPECT_GT(right, 500) << seed;
    }
}

// The first two punches never meet a barrier, so either side may take them.
TEST(BoxingTouch, EachHalfPunchesFromItsSideAndTheMiddleIsRight) {
    for (int width : {864, 1080, 1440}) {
        BoxingRun run(width);
        const float middle = float(width) / 2;
        run.game.tap(middle, 900);
        EXPECT_FALSE(run.boxer()->getLeft()) << width;
        EXPECT_TRUE(run.boxer()->isFlippedX()) << width;
        EXPECT_EQ(run.boxer()->position(), engine::Vec2(middle + 200, 400)) << width;
        // One pixel left of the middle already belongs to the left half.
        run.game.tap(middle - 1, 900);
        EXPECT_TRUE(run.boxer()->getLeft()) << width;
        EXPECT_FALSE(run.boxer()->isFlippedX()) << width;
        EXPECT_EQ(run.boxer()->position(), engine::Vec2(middle - 200, 400)) << width;
        run.game.seconds(0.1f);
        EXPECT_EQ(run.score(), 2) << width;
        EXPECT_EQ(run.group()->getHitCount(), 2) << width;
        // Two hits lower the column by 200 each, from 300 to -100.
        EXPECT_FLOAT_EQ(run.group()->getInnerNode()->positionY(), 300 - 400) << width;
        EXPECT_FALSE(run.boxer()->getGlRoleDead()) << width;
    }
}

TEST(BoxingTimeBar, TheCardLeavesItWaitingAndTheFirstPunchStartsItAtHalf) {
    BoxingRun run(1080, 1, false);
    run.closeCard();
    // Time passes without a punch, and the bar must not have moved.
    run.game.seconds(2);
    // The speed ramp runs already; the steps are counted at the plain clock.
    run.layer()->getGameSpeedController()->stopChangeSpeed();
    run.game.director().setTimeScale(1);
    EXPECT_FALSE(run.bar()->getStartCount());
    EXPECT_EQ(run.score(), 0);
    EXPECT_EQ(run.group()->getHitCount(), 0);
    EXPECT_FLOAT_EQ(run.bar()->getPercentage(), 50);
    run.punch(true);
    ASSERT_TRUE(run.bar()->getStartCount());
    EXPECT_EQ(run.bar()->getFullCount(), 419);
    // 419 / 2 is 209 in whole numbers, so the bar stands at 218 after the punch's own frame.
    EXPECT_EQ(run.bar()->getRemainCount(), 209 + 10 - 1);  // half, the reward, one frame's step
    EXPECT_FLOAT_EQ(run.bar()->getPercentage(), 218.0f * 100 / 419);
    EXPECT_EQ(run.played(kHitSound), 1);
    // Without another punch the bar runs dry 219 steps after the punch.
    run.game.frames(217);
    EXPECT_EQ(run.played(kTimeOverSound), 0);
    EXPECT_FALSE(run.boxer()->getGlRoleDead());
    run.game.frames(1);
    EXPECT_EQ(run.played(kTimeOverSound), 1);
    EXPECT_TRUE(run.boxer()->getGlRoleDead());
    // The boxer is dead by now, so this punch must not score.
    run.punch(false);
    EXPECT_EQ(run.score(), 1);
    // The game-over screen comes about a second after the death: not yet here, but within the next
    // ten frames.
    run.game.seconds(0.95f);
    EXPECT_FALSE(run.gameOver());
    EXPECT_TRUE(run.runUntilGameOver(10));
}

// At 1.7 the bar loses more than one step in some frames. It must still stop at exactly 0 and end
// the round a single time.
TEST(BoxingTimeBar, AFasterClockEndsTheRoundOnlyOnce) {
    BoxingRun run;
    // The speed ramp would otherwise go on changing the time scale set below.
    run.layer()->getGameSpeedController()->stopChangeSpeed();
    run.punch(true);
    run.game.director().setTimeScale(1.7f);
    // Begins at 1 for the frame that punch has run. 219 / 1.7 is about 129 frames; the limit of
    // 400 ends the loop if the boxer never dies.
    int frames = 1;
    while (!run.boxer()->getGlRoleDead() && frames < 400) {
        run.game.frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 219 / 1.7f, 2);
    EXPECT_EQ(run.bar()->getRemainCount(), 0);
    EXPECT_TRUE(run.runUntilGameOver(120));
    EXPECT_EQ(run.played(kTimeOverSound), 1);
}

/// The crates knocked out and still flying, which are children of the layer.
int flyingCrates(const BoxingRun& run) {
    int count = 0;
    for (engine::Node* child : run.layer()->children()) {
        // Crates still in the column hang under the group's inner node, so they are not among the
        // layer's direct children.
        count += dynamic_cast<BOBoxSprite*>(child) != nullptr;
    }
    return count;
}

/// Punches from the open side until the given crate above the bottom bears a barrier.
void punchUntilBarrier(BoxingRun& run, int above) {
    // An index of 0 is the bottom crate, 1 the one above it. safeSide looks at both, so the boxer
    // survives the search.
    for (int i = 0; i < 40 && !run.group()->getBoxAbove(above)->isBarrierEnabled(); ++i) {
        run.punch(run.safeSide());
        run.game.frames(5);
    }
    ASSERT_TRUE(run.group()->getBoxAbove(above)->isBarrierEnabled());
    ASSERT_FALSE(run.boxer()->getGlRoleDead());
}

// The score and the hit sound come with the touch, but the crate stays: the hit count and the
// flying crates must not change.
TEST(BoxingCrash, ABarrierOnTheBoxersSideStopsThePunchButStillScores) {
    BoxingRun run;
    punchUntilBarrier(run, 0);
    const int score = run.score(), hits = run.group()->getHitCount(), sounds = run.played(kHitSound);
    const int flying = flyingCrates(run);
    // Punches from the very side the barrier is on.
    run.punch(run.group()->getBottomBox()->isBarrierLeft());
    EXPECT_TRUE(run.boxer()->getGlRoleDead());
    EXPECT_EQ(run.group()->getHitCount(), hits);
    EXPECT_EQ(flyingCrates(run), flying);
    EXPECT_EQ(run.score(), score + 1);
    EXPECT_EQ(run.played(kHitSound), sounds + 1);
    EXPECT_EQ(run.played(kCrashSound), 1);
    // Death freezes the bar: a punch from the other side neither scores nor adds its reward, and
    // thirty more frames take nothing off.
    const int remaining = run.bar()->getRemainCount();
    run.punch(!run.boxer()->getLeft());
    run.game.frames(30);
    EXPECT_EQ(run.score(), score + 1);
    EXPECT_EQ(run.bar()->getRemainCount(), remaining);
    EXPECT_TRUE(run.runUntilGameOver(120));
    // A crash is not a timeout, so the sound of the empty bar must stay silent.
    EXPECT_EQ(run.played(kTimeOverSound), 0);
}

// Two neighbouring crates never both bear barriers, so the bottom one is free and the punch
// counts. The column then drops, and the barrier of the next crate meets the boxer on the side it
// punched from.
TEST(BoxingCrash, APunchThatBringsABarrierDownOnTheBoxersSideCrashes) {
    BoxingRun run;
    punchUntilBarrier(run, 1);
    const bool side = run.group()->getBoxAbove(1)->isBarrierLeft();
    const int hits = run.group()->getHitCount();
    run.punch(side);
    EXPECT_EQ(run.group()->getHitCount(), hits + 1);
    EXPECT_TRUE(run.boxer()->getGlRoleDead());
    EXPECT_EQ(run.played(kCrashSound), 1);
    EXPECT_TRUE(run.runUntilGameOver(120));
}

}  // namespace
