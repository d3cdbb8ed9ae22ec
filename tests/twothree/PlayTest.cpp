// Playing the TwoThree game: automatic jumps and their score, taps that cut a jump short,
// the turns of the staircase, the doubled jump, both ways to die and reused cubes.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/scene/SceneBase/CacheSpriteManager.h"
#include "Classes/scene/TwoThree/TTCubeEffecter.h"
#include "Classes/scene/TwoThree/TTCubeKinds.h"
#include "Classes/scene/TwoThree/TTData.h"
#include "engine/core/Log.h"
#include "tests/twothree/TwoThreeRun.h"

namespace {

bool thorn(TTCubeType type) {
    return type == TTCubeType::Kill || type == TTCubeType::SuperKill;
}

/// A cube to stand on on the way: no thorn, no spring, no tall thorn within the next jump.
bool safeStep(TwoThreeRun& run, int index) {
    // Looks at the cube itself and the four after it, the reach of an untapped jump. With a
    // SuperKill at 44, cubes 40 to 43 are refused for the tall thorn ahead and 44 as a thorn
    // itself.
    TTCubeType type = run.typeAt(index);
    bool tallAhead = false;
    for (int k = 1; k <= 4; ++k) {
        tallAhead |= run.typeAt(index + k) == TTCubeType::SuperKill;
    }
    return !thorn(type) && type != TTCubeType::Twice && !tallAhead;
}

/// The landings after `from` up to `target`, in jumps of one to four cubes, or empty.
std::vector<int> plan(TwoThreeRun& run, int from, int target) {
    // Backwards: the nearest cube that reaches the target or a cube that reaches it.
    std::vector<int> next(size_t(target + 1), -1);
    // next[c] is the landing to take from cube c, or -1 if the target cannot be reached from it.
    // Going down from the target means that the cubes a jump can reach are already decided. Longer
    // jumps are tried first: with every cube usable, 0 to 10 gives 4, 8, 10. Neither `from` nor
    // `target` is checked with safeStep, so callers must judge the target themselves.
    for (int c = target - 1; c >= from; --c) {
        for (int k = 4; k >= 1 && next[size_t(c)] < 0; --k) {
            int to = c + k;
            if (to == target || (to < target && next[size_t(to)] >= 0 && safeStep(run, to))) {
                next[size_t(c)] = to;
            }
        }
    }
    std::vector<int> landings;
    // If `from` has no way to the target, or is the target, next[from] is -1 and the list stays
    // empty. `from` must not lie beyond the target, since `next` ends there.
    for (int c = next[size_t(from)]; c >= 0; c = c == target ? -1 : next[size_t(c)]) {
        landings.push_back(c);
    }
    return landings;
}

/// Lands cube by cube on `target`, standing only on safe cubes on the way.
void walkTo(TwoThreeRun& run, int target) {
    // The whole route is planned once from the cube the hero stands on. The round must already
    // have been started with a tap, because landOn steers a jump that is running.
    for (int landing : plan(run, run.hero()->getCubeIndex(), target)) {
        run.landOn(landing);
    }
}

void expectStandsOn(TwoThreeRun& run, int index) {
    engine::Vec2 cube = TTDataUtil::getInstance()->getData(index).position();
    EXPECT_EQ(run.hero()->getCubeIndex(), index);
    EXPECT_NEAR(run.hero()->positionX(), cube.x, 0.5f);
    EXPECT_NEAR(run.hero()->positionY(), cube.y + TTRoleSprite::kAboveCube, 0.5f);
}

TEST(TwoThreePlay, UntappedJumpsGoFourCubesAndScoreFourEach) {
    TwoThreeRun run;
    run.game.frames(60);
    EXPECT_EQ(run.hero()->getJumpState(), 0) << "nothing moves before the first tap";
    run.tap();
    ASSERT_TRUE(run.layer()->getGameStart());
    int frames = run.untilLanding();
    EXPECT_NEAR(frames, 48, 2);  // 0.8 s
    expectStandsOn(run, 4);
    EXPECT_EQ(run.score(), 4);
    // No tap comes between the two landings: the first landing itself starts the next jump.
    run.untilLanding();
    expectStandsOn(run, 8);
    EXPECT_EQ(run.score(), 8);
}

TEST(TwoThreePlay, StaircaseAndCameraKeepToTheCanvasOnAWindowOfFewerPixels) {
    TwoThreeRun run(720, 1, 1280);  // a 1080 x 1920 canvas on 720 x 1280 pixels
    engine::Vec2 first = run.cubes()->getCubeSprite(0)->position();
    EXPECT_FLOAT_EQ(first.x, 540);
    EXPECT_FLOAT_EQ(first.y, 480);
    run.tap();
    run.untilLanding();
    run.game.frames(1);
    EXPECT_NEAR(run.hero()->worldPosition().x, 540, 1) << "the camera centres the hero on the canvas";
}

TEST(TwoThreePlay, ATapAfterOneCubeLandsOnTheNextAndScoresTwo) {
    TwoThreeRun run;
    run.tap();
    run.untilLanding();
    run.untilStepsDone(1);
    run.tap();
    // The state is 0 before the first tap, 1 during an uncut jump and 2 once a tap has cut it.
    EXPECT_EQ(run.hero()->getJumpState(), 2);
    run.hero()->jumpToNextCube();  // one tap per jump: a second does nothing
    // The first jump ended on cube 4. A tap after one more cube shortens the second to two steps,
    // so it ends on 6 and adds 2 to the score of 4.
    EXPECT_EQ(run.hero()->getSteps(), 2);
    run.untilLanding();
    expectStandsOn(run, 6);
    EXPECT_EQ(run.score(), 6);
}

TEST(TwoThreePlay, ATappedLandingOnTheCornerTurnsBeforeTheNextJump) {
    TwoThreeRun run(1080, 2);
    // Preconditions on the staircase of seed 2: a thorn on either cube would kill the hero and end
    // the round before the direction is checked.
    ASSERT_FALSE(thorn(run.typeAt(12)));
    ASSERT_FALSE(thorn(run.typeAt(16)));
    run.tap();
    run.untilLanding();
    run.untilLanding();
    // The two jumps before end on cube 8, so the corner at 12 is exactly one full jump away.
    run.landOn(12);
    expectStandsOn(run, 12);
    EXPECT_EQ(run.hero()->getRoleDirection(), TTDirection::UpLeft);
    run.untilLanding();
    expectStandsOn(run, 16);
}

TEST(TwoThreePlay, AnUntappedJumpFollowsTheStaircaseRoundTheCorner) {
    TwoThreeRun run(1080, 2);
    ASSERT_FALSE(thorn(run.typeAt(10)));
    ASSERT_FALSE(thorn(run.typeAt(14)));
    run.tap();
    run.untilLanding();
    run.untilLanding();
    // From 8, cube 10 is a cut jump of two. The uncut jump after it then crosses the corner in
    // mid-flight: two cubes up right to 12 and two up left to 14.
    run.landOn(10);
    run.untilLanding();
    expectStandsOn(run, 14);
    EXPECT_EQ(run.hero()->getRoleDirection(), TTDirection::UpLeft);
}

TEST(TwoThreePlay, LandingOnAThornEndsTheRoundASecondLater) {
    TwoThreeRun run;
    // The error count is global to the engine, so it is compared with its value before the round
    // and not with zero.
    int errors = engine::errorCount();
    run.tap();
    int jumps = 0;
    // Only landings the hero survives are counted, since the fatal one scores nothing. The limit
    // of 60 jumps ends the loop if no thorn is met.
    while (!run.hero()->getDead() && jumps < 60) {
        run.untilLanding();
        jumps += run.hero()->getDead() ? 0 : 1;
    }
    ASSERT_TRUE(run.hero()->getDead());
    TTCubeSprite* dead = run.hero()->getDeadCubeSprite();
    ASSERT_NE(dead, nullptr);
    EXPECT_TRUE(thorn(dead->getCubeType()));
    EXPECT_FALSE(dead->isVisible());
    EXPECT_EQ(run.score(), 4 * jumps);
    EXPECT_TRUE(run.layer()->getGamePause());
    // At 60 frames a second the round ends about 60 frames after the death: 58 frames are still in
    // the game, 62 are past its end.
    run.game.frames(58);
    EXPECT_TRUE(run.inGame());
    run.game.frames(4);
    EXPECT_TRUE(run.gameOver());
    EXPECT_EQ(engine::errorCount(), errors);
}

int firstBigTwice(TwoThreeRun& run) {
    // Starts at 40 because the generator draws no Twice earlier. The upper bound keeps the landing
    // of the doubled jump, i + 8, below 150. Answers -1 if there is no such pair, which callers
    // must check.
    for (int i = 40; i + 8 < 150; ++i) {
        if (run.typeAt(i) == TTCubeType::Twice && run.typeAt(i + 4) == TTCubeType::SuperKill) {
            return i;
        }
    }
    return -1;
}

TEST(TwoThreePlay, ASpringDoublesTheNextJumpOverTheTallThornAndATapCannotCutIt) {
    TwoThreeRun run;
    int twice = firstBigTwice(run);
    ASSERT_GT(twice, 0);
    run.tap();
    // The spring can be the goal of the walk although safeStep refuses springs, because plan does
    // not put its target through that check.
    walkTo(run, twice);
    ASSERT_EQ(run.hero()->getCubeIndex(), twice);
    // The dead cube in the message is read only if the assertion fails, which is when the hero has
    // died on one.
    ASSERT_FALSE(run.hero()->getDead())
        << run.hero()->getDeadCubeSprite()->getGroupIndex() << " spring " << twice;
    EXPECT_TRUE(TTCubeEffecter::getInstance()->getTwiceTimeForStep());
    EXPECT_EQ(run.hero()->getSteps(), 8);
    int before = run.score();
    // Two cubes into the doubled jump a tap would cut an ordinary one. Here the state stays 1 and
    // the hero still covers all eight cubes.
    run.untilStepsDone(2);
    run.tap();
    EXPECT_EQ(run.hero()->getJumpState(), 1);
    run.untilLanding();
    EXPECT_FALSE(run.hero()->getDead());
    expectStandsOn(run, twice + 8);
    EXPECT_EQ(run.score(), before + 8);
}

TEST(TwoThreePlay, AShortJumpOverATallThornKillsWhenItReachesIt) {
    TwoThreeRun run(1080, 6);  // a staircase with a cube past the spring that can be reached
    int twice = firstBigTwice(run);
    ASSERT_GT(twice, 0);
    // A cube past the spring, before the tall thorn, that can be reached without the spring.
    int tall = twice + 4, from = twice + 1;
    // plan does not judge its target, so thorns are ruled out separately. It never stands on a
    // spring on the way, so a route it finds here has no doubled jump in it.
    while (from < tall && (thorn(run.typeAt(from)) || plan(run, 0, from).empty())) {
        ++from;
    }
    ASSERT_LT(from, tall);
    int ahead = tall - from;
    run.tap();
    walkTo(run, from);
    ASSERT_EQ(run.hero()->getCubeIndex(), from);
    ASSERT_FALSE(run.hero()->getDead());
    int frames = 0;
    // With two or three cubes to go there is room to cut the jump before the thorn; from the cube
    // right in front of it there is not. The tap is counted as two frames.
    if (ahead >= 2) {
        frames += run.untilStepsDone(1);
        run.tap();  // the shorter jump does not take back the check of the first
        frames += 2;
    }
    frames += run.untilLanding();
    ASSERT_TRUE(run.hero()->getDead());
    EXPECT_EQ(run.hero()->getDeadCubeSprite(), run.cubes()->getCubeSprite(tall));
    EXPECT_EQ(run.hero()->getCubeIndex(), tall);
    // A four-cube jump lasts 48 frames, or 12 a cube, so a thorn three cubes ahead kills after
    // about 36.
    EXPECT_NEAR(frames, 48.0 * ahead / 4, 2);
}

// The pool keeps a separate list for each cube type; this adds them all up.
size_t pooledCubes() {
    size_t pooled = 0;
    for (auto& [type, list] :
         CacheSpriteManager::getInstance()->getCacheSpritesWithKind(TTCubeSprite::kPoolKind)) {
        pooled += list.size();
    }
    return pooled;
}

TEST(TwoThreePool, CubesFarBelowGoBackToThePoolAndComeBackAhead) {
    size_t before = pooledCubes();
    TwoThreeRun run;
    run.tap();
    int target = 120;
    // Searches down from 120 for a cube that can be stood on and reached. The search stops at 100
    // without testing it, and the two assertions after the walk catch a target that does not work.
    while (target > 100 && (!safeStep(run, target) || plan(run, 0, target).empty())) {
        --target;
    }
    walkTo(run, target);
    ASSERT_EQ(run.hero()->getCubeIndex(), target);
    ASSERT_FALSE(run.hero()->getDead());
    TTCubeGroup* cubes = run.cubes();
    EXPECT_GT(cubes->getLowestIndex(), 0) << "cubes far below have left the group";
    // Cubes leave only at the bottom, so there must be no gap between the lowest index and the
    // count.
    for (int i = cubes->getLowestIndex(); i < cubes->getCubeCount(); ++i) {
        ASSERT_TRUE(cubes->hasCubeSprite(i)) << i;
    }
    TTCubeSprite* lowest = cubes->getCubeSprite(cubes->getLowestIndex());
    // Two canvas heights of 1920 plus a margin of 300: a cube still in the group lies above -4140.
    EXPECT_GT(lowest->worldPosition().y, -2 * 1920 - 300) << "only cubes two screens down go";
    EXPECT_TRUE(cubes->hasCubeSprite(target - 5));
    // The staircase grows by one cube for each cube climbed, so its lead over the hero stays at
    // kFirstCubes.
    EXPECT_EQ(cubes->getCubeCount(), target + TwoThreeGameLayerBase::kFirstCubes);
    // The pool outlives game layers: only the cubes made during this round count.
    EXPECT_LT(pooledCubes() - before, size_t(cubes->getCubeCount())) << "freed cubes were taken again";
}

TEST(TwoThreePool, AReusedCubeLooksNewAndItsSpringPlaysAgain) {
    TwoThreeRun run;
    TTCubeSpriteFactory* factory = TTCubeSpriteFactory::getInstance();
    // The cast relies on the factory building this class for TTCubeType::Twice.
    auto* spring =
        static_cast<TTTwiceTimesForStepCubeSprite*>(factory->createCubeSpriteFromCache(TTCubeType::Twice));
    run.layer()->addChild(spring);
    spring->activate();
    ASSERT_TRUE(spring->getVisited());
    // setDead hands the cube to the pool, and the next request for a Twice answers the same
    // object. What activate() changed must therefore be undone: the visited mark is cleared, a
    // single child remains and the animation runs again.
    spring->setDead();
    spring->removeFromParent();
    EXPECT_EQ(spring->getAnim()->runningActionCount(), 0);
    auto* again = factory->createCubeSpriteFromCache(TTCubeType::Twice);
    ASSERT_EQ(again, spring);
    EXPECT_FALSE(again->getVisited());
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(again->children().size(), 1u);
    EXPECT_EQ(spring->getAnim()->runningActionCount(), 1);

    auto* thornCube = factory->createCubeSpriteFromCache(TTCubeType::Kill);
    // Dying on a thorn hides its cube, so a pooled thorn has to be made visible again when it is
    // taken out.
    thornCube->setVisible(false);
    thornCube->setDead();
    EXPECT_TRUE(factory->createCubeSpriteFromCache(TTCubeType::Kill)->isVisible());
    // The effecter is shared by all rounds, so anything the activated spring left in it must not
    // reach the next test.
    TTCubeEffecter::getInstance()->clearData();
}

}  // namespace
