// The roads: five of them one below the other, the first of two lanes at the middle of the
// screen plus 500, each next of 2 to 4 lanes at the bottom of the one before's verge; one car
// per lane, sized, timed and turned once; a road that leaves the top makes way for a new one.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/Director.h"
#include "tests/crossroad/CrossRoadRun.h"

namespace {

void expectChainedRoads(const CrossRoadRun& run) {
    const auto roads = run.roads();
    ASSERT_EQ(roads.size(), size_t(CR2RoadGroup::kRoadCount));
    for (size_t i = 1; i < roads.size(); ++i) {
        EXPECT_FLOAT_EQ(roads[i]->positionY(), roads[i - 1]->getEndPosY());
        EXPECT_GE(roads[i]->getLanes(), 2);
        EXPECT_LE(roads[i]->getLanes(), 4);
    }
    EXPECT_EQ(run.group()->getLastRoad(), roads.back());
}

TEST(CrossRoadRoads, FiveChainedRoadsWithACarInEveryLane) {
    CrossRoadRun run;
    const float height = engine::director().visibleSize().height;
    const float width = engine::director().visibleSize().width;
    const auto roads = run.roads();
    EXPECT_FLOAT_EQ(roads[0]->positionY(), height / 2 + 500);
    EXPECT_EQ(roads[0]->getLanes(), 2);
    expectChainedRoads(run);
    for (CR2RoadNode* road : roads) {
        EXPECT_FLOAT_EQ(road->getEndPosY(), road->positionY() - 200 * road->getLanes() - 350);
        ASSERT_EQ(road->getCars().size(), size_t(road->getLanes()));
        for (int i = 0; i < road->getLanes(); ++i) {
            const CR2CarSprite* car = road->getCars()[i];
            EXPECT_FLOAT_EQ(car->positionY(), -200 * (i + 0.5f));
            const float shown = car->contentSize().height * car->scaleY();
            EXPECT_GE(shown, 100);
            EXPECT_LT(shown, 175);
            EXPECT_GE(car->getSpeed(), 1.4f * 150);
            EXPECT_LT(car->getSpeed(), 1.4f * 350);
            const float half = car->contentSize().width * car->scaleX() / 2;
            EXPECT_GE(car->positionX(), -half - 0.01f);
            EXPECT_LE(car->positionX(), width + half + 0.01f);
            EXPECT_FLOAT_EQ(car->getScaleFactorX(), 1);
        }
    }
}

// Driving fast for a while recycles many roads; every road keeps the chain, lane counts
// take all three values, and a car keeps its size, speed and direction while its road lives.
TEST(CrossRoadRoads, RoadsThatLeaveTheTopAreReplacedBelow) {
    CrossRoadRun run;
    run.start();
    run.press();
    std::map<const CR2CarSprite*, std::pair<float, float>> seen;  // scale and speed
    std::set<const CR2RoadNode*> roads;
    std::set<int> lanes;
    const float limit = engine::director().visibleSize().height + 100;
    for (int second = 0; second < 20; ++second) {
        run.playSafely(1);
        expectChainedRoads(run);
        for (CR2RoadNode* road : run.roads()) {
            roads.insert(road);
            lanes.insert(road->getLanes());
            EXPECT_LE(run.group()->getRoadsNode()->convertToWorld({0, road->getEndPosY()}).y, limit + 15);
        }
        for (CR2CarSprite* car : run.cars()) {
            auto [it, fresh] = seen.emplace(car, std::pair{car->scaleX(), car->getSpeed()});
            if (!fresh) {
                EXPECT_EQ(it->second.first, car->scaleX());
                EXPECT_EQ(it->second.second, car->getSpeed());
            }
        }
    }
    EXPECT_GT(roads.size(), size_t(15));
    EXPECT_EQ(lanes, (std::set<int>{2, 3, 4}));
}

TEST(CrossRoadRoads, ACarDrivesOneWayAtItsSpeedAndWrapsAtTheEdges) {
    CrossRoadRun run;
    CR2CarSprite* car = run.cars()[0];
    const float dir = car->getMirrored() ? -1 : 1;
    const float width = engine::director().visibleSize().width;
    const float half = car->contentSize().width * car->scaleX() / 2;
    int wraps = 0;
    float x = car->positionX();
    for (int frame = 0; frame < 60 * 14; ++frame) {
        run.game.frames(1);
        const float step = (car->positionX() - x) * dir;
        if (step < 0) {
            ++wraps;
            EXPECT_NEAR(step, -(width + 2 * half) + car->getSpeed() / 60, car->getSpeed() / 30);
        } else {
            EXPECT_NEAR(step, car->getSpeed() / 60, 1);
        }
        x = car->positionX();
    }
    EXPECT_GE(wraps, 1);
}

}  // namespace
