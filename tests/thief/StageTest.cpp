// The Thief's jumps and stages: the jump data, the double jump's count, and the stage
// generator's rules over many placements.
#include <gtest/gtest.h>

#include <cmath>

#include "Classes/GameApplication.h"
#include "Classes/scene/Thief/THJumpDataManager.h"
#include "Classes/scene/Thief/THRoleSprite.h"
#include "Classes/scene/Thief/THStageGroup.h"
#include "Classes/scene/Thief/THStageNode.h"
#include "engine/core/Director.h"
#include "engine/scene/NineSliceSprite.h"
#include "tests/support/GameEntry.h"

namespace {

TEST(ThiefJumps, HeightsTimesAndDistances) {
    struct Case {
        int n;
        float height, seconds;
    };
    // Airtime grows with the square root of the height, from 450 in 0.7 s: a height of 300 takes
    // 0.7 * sqrt(300 / 450), about 0.57 s. At a run of 700 a second the first jump covers 490.
    const Case cases[] = {
        {1, 450, 0.7f}, {2, 300, 0.7f * std::sqrt(2.0f / 3)}, {0, 600, 0.7f * std::sqrt(4.0f / 3)}};
    for (const Case& c : cases) {
        THJumpData data = THJumpDataManager::getInstance()->getJumpData(c.n, 1);
        EXPECT_NEAR(data.height, c.height, 1e-3) << c.n;
        EXPECT_NEAR(data.duration, c.seconds, 1e-5) << c.n;
        EXPECT_NEAR(data.distance, 700 * c.seconds, 1e-3) << c.n;
    }
    // The last argument multiplies the time: 3 times 0.7 s makes 2.1 s.
    EXPECT_NEAR(THJumpDataManager::getInstance()->getJumpAction(980, 0.7f, 450, true, 3)->duration(), 2.1f,
                1e-5);
}

// Builds the hero and stages directly under a bare node, without entering the game, so nothing but
// the test's own calls places a stage. The holder is declared after the harness and application,
// so it is released before them; the two raw pointers rely on it to keep their nodes alive.
class ThiefStages : public ::testing::Test {
protected:
    ThiefStages() : game(harness::gameOptions(1080, 1)), application(TW_BINARY_DIR "/res") {
        harness::launchPastLoading(game, application, 1);
        hero = THRoleSprite::create();
        group = THStageGroup::create(hero);
        holder->addChild(hero);
        holder->addChild(group);
    }
    harness::Harness game;
    GameApplication application;
    engine::Ref<engine::Node> holder = engine::Node::create();
    THRoleSprite* hero = nullptr;
    THStageGroup* group = nullptr;
};

TEST_F(ThiefStages, TheFirstStageIsWideVisitedAndOpenAbove) {
    THStageNode* first = group->getStage(0);
    EXPECT_TRUE(first->getVisited());
    EXPECT_FALSE(first->getCeiling()->isVisible());
    // Centred on 540, a width of 1180 runs from -50 to 1130, which is 50 past each side of the
    // 1080 window.
    EXPECT_FLOAT_EQ(first->getWidth(), 1180);
    EXPECT_FLOAT_EQ(first->positionX(), 540);
    EXPECT_FLOAT_EQ(first->getCenterY(), 960);
    EXPECT_FLOAT_EQ(first->getFloor()->contentSize().height, 1240);
    // Half the floor's height is 620, so its top lies at 760, which is 200 below the gap centre at
    // 960.
    EXPECT_FLOAT_EQ(first->getFloor()->position().y + 620, 760) << "the floor's top";
}

// Over many placements: widths, gaps the two jumps can span, steps they can climb, and gap
// centres kept off the top and bottom.
TEST_F(ThiefStages, EveryPlacementKeepsTheGeneratorsBounds) {
    // The ground covered by a first and a second jump together, both taken at the fraction a.
    auto span = [](float a) {
        THJumpDataManager* jumps = THJumpDataManager::getInstance();
        return jumps->getJumpData(1, a).distance + jumps->getJumpData(2, a).distance;
    };
    for (int k = 0; k < 400; ++k) {
        // Read before the reset, because the new position is measured against the stage that was
        // last until then.
        THStageNode* before = group->getLastStage();
        THStageNode* stage = group->getStage(k % THStageGroup::kStageCount);
        // The last stage has no other stage to be measured against, so that turn is skipped.
        if (stage == before) {
            continue;
        }
        group->resetStatus(stage);
        // Positions are stage centres, so half of each width comes off to get the distance from
        // edge to edge.
        const float gap =
            (stage->positionX() - stage->getWidth() / 2) - (before->positionX() + before->getWidth() / 2);
        EXPECT_GE(gap, 0.75f * span(0.35f) - 1e-3) << k;
        EXPECT_LE(gap, span(0.85f) + 1e-3) << k;
        EXPECT_GE(stage->getWidth(), 500);
        EXPECT_LE(stage->getWidth(), 800);
        EXPECT_GE(stage->getCenterY(), 500);
        EXPECT_LE(stage->getCenterY(), 1920 - 500);
        // The two jumps rise 450 + 300 = 750 at full height; the step between gap centres may use
        // 85 percent of that, 637.5, whether up or down.
        EXPECT_LE(std::abs(stage->getCenterY() - before->getCenterY()), 750 * 0.85f + 1e-3);
        EXPECT_FALSE(stage->getVisited());
        EXPECT_TRUE(stage->getCeiling()->isVisible());
    }
}

TEST_F(ThiefStages, TwoJumpsAnAirtimeAndTwoMoreAfterRunningOff) {
    // Running off an edge puts the hero in the air without using up a jump, so both counted jumps
    // remain. The third counted call leaves the count at 2, and landing sets it back to 0.
    hero->jump(false);
    EXPECT_TRUE(hero->getJumping());
    EXPECT_EQ(hero->getJumpCount(), 0);
    hero->jump(true);
    hero->jump(true);
    hero->jump(true);
    EXPECT_EQ(hero->getJumpCount(), 2);
    hero->stopJumpAndRun();
    EXPECT_FALSE(hero->getJumping());
    EXPECT_EQ(hero->getJumpCount(), 0);
}

}  // namespace
