// TwoRings: the turns that raise the level and the game speed, and the radii of the rings.
#include <gtest/gtest.h>

#include "Classes/scene/TwoRings/TRDataController.h"
#include "Classes/scene/TwoRings/TRRingsNode.h"
#include "engine/core/Director.h"

namespace {

TEST(TwoRingsTurns, LevelsRiseAtTurnsThreeTenEighteenAndThirtyAndSpeedTheGameFromEighteen) {
    struct Case {
        int turn, level;
        float timeScale;
    };
    // The turns sit on both sides of each step, such as 9 and 10 or 29 and 30. They must stay in
    // rising order, because the loop below only adds turns to the one shared controller.
    const Case cases[] = {{1, 1, 1},  {2, 1, 1},     {3, 2, 1},     {9, 2, 1},     {10, 3, 1},
                          {17, 3, 1}, {18, 4, 1.1f}, {29, 4, 1.1f}, {30, 5, 1.2f}, {40, 5, 1.2f}};
    // The time scale belongs to the shared director, so it is set to 1 here and again at the end;
    // otherwise the 1.2 reached at turn 30 would carry over into later tests.
    engine::director().setTimeScale(1);
    TRDataController* data = TRDataController::getInstance();
    data->clearData();
    EXPECT_EQ(data->getCurTurn(), 0);
    EXPECT_EQ(data->getCurLevel(), 1);
    for (const Case& c : cases) {
        while (data->getCurTurn() < c.turn) {
            data->addTurn();
        }
        EXPECT_EQ(data->getCurLevel(), c.level) << "turn " << c.turn;
        EXPECT_FLOAT_EQ(engine::director().timeScale(), c.timeScale) << "turn " << c.turn;
    }
    data->clearData();
    EXPECT_EQ(data->getCurLevel(), 1);
    engine::director().setTimeScale(1);
}

TEST(TwoRingsRings, RadiiFollowNarrowWindowsAndStopGrowingOnWideOnes) {
    struct Case {
        float width, small, big, energy;
    };
    // From 1080 to 864 each radius loses the same 78 units: 215 to 137, 390 to 312 and 350 to 272.
    // At 1440 they equal those at 1080.
    const Case cases[] = {{1080, 215, 390, 350}, {864, 137, 312, 272}, {1440, 215, 390, 350}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(TRRingsNode::smallRadius(c.width), c.small) << c.width;
        EXPECT_FLOAT_EQ(TRRingsNode::bigRadius(c.width), c.big) << c.width;
        EXPECT_FLOAT_EQ(TRRingsNode::energyRadius(c.width), c.energy) << c.width;
    }
}

}  // namespace
