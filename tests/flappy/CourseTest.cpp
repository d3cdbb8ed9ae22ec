// The hoop course: the table of groups, the first groups and their doors, the doors moving
// with the world, and what scores, what does not and what kills.
#include <gtest/gtest.h>

#include "Classes/scene/Flappy/FLHoopInfoManager.h"
#include "Classes/scene/SceneBase/GLThornGroup.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/NineSliceSprite.h"
#include "tests/flappy/FlappyRun.h"

namespace {

// The counters sit on both sides of each boundary: 0 to 2 give level 0, 3 to 7 level 1, 8 to 25
// level 2, 26 to 60 level 3, and 61 upwards level 4. The 500 checks that a long round stays on the
// last level and does not run past the end of the table.
TEST(FlappyCourse, TheGroupCounterPicksTheLevel) {
    struct Case {
        int counter, level;
    };
    for (Case c :
         {Case{0, 0}, {2, 0}, {3, 1}, {7, 1}, {8, 2}, {25, 2}, {26, 3}, {60, 3}, {61, 4}, {500, 4}}) {
        EXPECT_EQ(FLHoopInfoManager::getLevel(c.counter), c.level) << c.counter;
    }
    const FLHoopInfoManager& table = *FLHoopInfoManager::getInstance();
    // Indexed by level. It is size_t because it is compared with the unsigned size() of each row
    // list.
    size_t rows[] = {1, 1, 3, 5, 6};
    for (int level = 0; level < 5; ++level) {
        EXPECT_EQ(table.getLevelInfos(level).size(), rows[level]) << level;
    }
    EXPECT_FLOAT_EQ(table.getLevelInfos(4).back().length, 550);
    EXPECT_TRUE(table.getLevelInfos(4).back().moving);
}

TEST(FlappyCourse, TheFirstGroupsWaitAheadWithTheirDoorsClosed) {
    FlappyRun run;
    const FLHoopGroup& group = *run.layer()->getHoopGroup();
    EXPECT_EQ(group.getGroupCounter(), 0);
    ASSERT_EQ(group.getLiveHoops().size(), 2u);
    FLHoopSprite* first = run.firstHoop();
    EXPECT_EQ(group.getTargetHoopSprite(), first);
    EXPECT_FLOAT_EQ(first->getLength(), 700);
    EXPECT_NEAR(first->getFactSize(false).width, 700, 0.01);
    // A hoop's position is its centre, so taking off half of 700 gives its left edge, which waits
    // 400 beyond the right side of the screen. Its right edge, groupEnd below, is then at 1080 +
    // 400 + 700 = 2180 in the default window.
    EXPECT_NEAR(first->worldPosition().x - 350, run.width() + 400, 0.01);
    float groupEnd = run.width() + 400 + 700;
    for (const auto& hoop : group.getLiveHoops()) {
        GLThornGroup* door = hoop->getLinkedThornGroup();
        // An assertion that stops the test, since the next lines read through the pointer.
        ASSERT_NE(door, nullptr);
        EXPECT_EQ(door->getThornTop()->getStatus(), GLThornSprite::kDoorStatus);
        EXPECT_EQ(door->getThornBottom()->getStatus(), GLThornSprite::kDoorStatus);
        EXPECT_FALSE(hoop->physicsBody()->isEnabled()) << "bodies wait for the screen";
    }
    // A door is one of the thorn pairs, which stand 120 apart, so it can't be at an exact
    // distance. It is the first pair at least 350 past the group's end: from 2530 up to, but not
    // including, 2650 in the default window.
    EXPECT_GE(first->getLinkedThornGroup()->positionX(), groupEnd + 350);
    EXPECT_LT(first->getLinkedThornGroup()->positionX(), groupEnd + 350 + 120);
}

TEST(FlappyCourse, NeighbouringHoopsCloseNeighbouringPairs) {
    FlappyRun run;
    FLThornList& list = *run.layer()->getThornList();
    float x = list.getThornGroup(list.getLastDoorIndex())->positionX();
    // The same x is asked for three times on purpose. The list remembers the last pair it gave
    // out, so a repeated request moves on to the next pair; a search by x alone would close one
    // pair for three hoops.
    float a = list.getNextThornDoorIndex(x)->positionX();
    float b = list.getNextThornDoorIndex(x)->positionX();
    float c = list.getNextThornDoorIndex(x)->positionX();
    EXPECT_GE(a, x + 350);
    EXPECT_FLOAT_EQ(b - a, 120);
    EXPECT_FLOAT_EQ(c - b, 120);
}

TEST(FlappyCourse, DoorsAndThornsScrollWithTheWorld) {
    FlappyRun run;
    GLThornSprite* door = run.firstHoop()->getLinkedThornGroup()->getThornBottom();
    float x = door->worldPosition().x;
    EXPECT_FLOAT_EQ(run.layer()->getBottomBatchNode()->worldPosition().y, 200);
    // The pair's own height is measured inside the batch node, which is itself raised by 200. At a
    // height of 1920 the edge is at 960 - 150 + 200 = 1010.
    EXPECT_FLOAT_EQ(door->worldPosition().y, run.height() / 2 - 150 + 200) << "the gap's lower edge";
    run.startStill();
    // Sixty frames are one second, and the world scrolls 600 a second, or 10 a frame. Hoops and
    // thorns must move by the same amount, or a door would drift away from its hoop.
    run.game.frames(60);
    EXPECT_NEAR(door->worldPosition().x, x - 600, 1);
    EXPECT_NEAR(run.firstHoop()->worldPosition().x - 350, run.width() + 400 - 600, 1);
}

/// Holds the hero at `below` or `above` the first hoop's line while it scrolls past.
int flyPastFirstHoop(FlappyRun& run, bool crossUp) {
    FLHoopSprite* hoop = run.firstHoop();
    float line = hoop->positionY();
    float half = run.hero()->getFactSize(false).height / 2;
    run.startStill();
    // Four seconds scroll the world by about 2400. In the default window the hoop's left edge
    // starts at 1480 and the hero stays at x = 200, so the hoop arrives after about 128 frames and
    // has gone by after about 198, which leaves time to meet the door.
    for (int frame = 0; frame < 60 * 4 && !run.hero()->getDead(); ++frame) {
        float left = hoop->worldPosition().x - hoop->getFactSize(false).width / 2;
        bool inside = left < run.hero()->positionX();
        // Half the hero's height plus 20 puts the whole body clear of the line, on either side.
        // The switch waits until the hoop's left edge is behind the hero's middle, so that the
        // crossing happens within the hoop and not in front of it.
        float y = crossUp && inside ? line + half + 20 : line - half - 20;
        // Set again before each frame, so the hero's height is the one chosen here whatever the
        // frame does to it.
        run.hero()->setPositionY(y);
        run.game.frames(1);
    }
    return run.score();
}

TEST(FlappyCourse, CrossingAHoopFromBelowScoresOnceAndOpensItsDoor) {
    FlappyRun run;
    FLHoopSprite* hoop = run.firstHoop();
    GLThornSprite* top = hoop->getLinkedThornGroup()->getThornTop();
    // Read while the door is still shut, as the base for the 650 that the upper half rises on
    // opening.
    float doorY = top->positionY();
    EXPECT_EQ(flyPastFirstHoop(run, true), 1);
    EXPECT_TRUE(hoop->getRolePassed());
    EXPECT_FALSE(hoop->physicsBody()->isEnabled());
    EXPECT_EQ(run.effectCount("sound_fl_open.mp3"), 1);
    EXPECT_NEAR(top->positionY(), doorY + 650, 0.01);
    EXPECT_FALSE(run.hero()->getDead()) << "through the open door";
    EXPECT_NE(run.layer()->getHoopGroup()->getTargetHoopSprite(), hoop);
}

TEST(FlappyCourse, EnteringAndLeavingBelowScoresNothingAndTheClosedDoorKills) {
    FlappyRun run;
    EXPECT_EQ(flyPastFirstHoop(run, false), 0);
    EXPECT_FALSE(run.firstHoop()->getRolePassed());
    EXPECT_TRUE(run.hero()->getDead());
    // One crash leaves two entries of this file in the recorder, so 2 stands for a single death.
    EXPECT_EQ(run.effectCount("sound_bump03.mp3"), 2);
}

TEST(FlappyCourse, OnlyAHoopsTipsKillWithTheCrashSound) {
    FlappyRun run;
    run.startStill();
    auto* hoop = static_cast<FLHorHoopSprite*>(run.firstHoop());
    EXPECT_EQ(hoop->tag(), FLHorHoopSprite::kBackTag);
    EXPECT_EQ(hoop->getFrontSprite()->tag(), FLHorHoopSprite::kFrontTag);
    // Both calls pass the same two nodes, straight to the handler and without running a frame.
    // Only the call with the hero first may kill.
    run.layer()->dealWithPhysicsNode(hoop->getFrontSprite(), run.hero());  // the other order
    EXPECT_FALSE(run.hero()->getDead());
    run.layer()->dealWithPhysicsNode(run.hero(), hoop->getFrontSprite());
    EXPECT_TRUE(run.hero()->getDead());
    EXPECT_EQ(run.effectCount("sound_bump03.mp3"), 2);
}

TEST(FlappyCourse, AHoopFromAnEarlierRoundComesBackWholeAndDeadlyInTheNewScene) {
    FlappyRun run;
    // The reference keeps the hoop alive while its scene is replaced, so the pointer comparison
    // below can't be met by a new hoop at a reused address.
    engine::Ref<FLHoopSprite> passed = run.firstHoop();
    ASSERT_EQ(flyPastFirstHoop(run, true), 1);
    for (const auto& hoop : run.layer()->getHoopGroup()->getLiveHoops()) {
        hoop->setDead();  // as its group's recycling leaves it
        hoop->removeFromParent();
    }
    run.replay();
    ASSERT_NE(run.layer(), nullptr);
    auto* hoop = static_cast<FLHorHoopSprite*>(run.firstHoop());
    ASSERT_EQ(hoop, passed.get()) << "the pool hands the hoop out again";
    EXPECT_EQ(hoop->opacity(), 255);
    EXPECT_EQ(hoop->getFrontSprite()->opacity(), 255);
    EXPECT_NEAR(hoop->getFactSize(false).width, 700, 0.01);
    EXPECT_FALSE(hoop->getRolePassed());
    EXPECT_FALSE(hoop->getFrontSprite()->physicsBody()->isEnabled());
    run.startStill();
    // A hoop's bodies stay off until it reaches the screen. The loop ends once the left edge is at
    // the window's right side, and one more frame lets the game notice and switch them on.
    while (hoop->getWorldBoundBox(false).origin.x > run.width()) {
        run.game.frames(1);
    }
    run.game.frames(1);
    EXPECT_TRUE(hoop->getFrontSprite()->physicsBody()->isEnabled());
    engine::Rect box = hoop->getWorldBoundBox(false);
    // The recorder lives through both rounds, so the crash is checked as growth from this count.
    int crashes = run.effectCount("sound_bump03.mp3");
    // Five inside the right edge, at the hoop's own height, puts the hero on the tip and not in
    // the opening.
    run.hero()->setPosition(box.origin.x + box.size.width - 5, hoop->positionY());
    run.game.frames(2);
    EXPECT_TRUE(run.hero()->getDead()) << "the right tip kills";
    EXPECT_EQ(run.effectCount("sound_bump03.mp3"), crashes + 2);
}

}  // namespace
