// Crashing: a car whose box meets the box of the hero's car ends the round. The roads and
// cars stop at once, the hero, now inside the road group, blinks in place (also through a
// pause dialog opened and closed in that second) and the game-over screen follows 1 s later.
#include <gtest/gtest.h>

#include "Classes/scene/SceneBase/ScoreNode.h"
#include "tests/crossroad/CrossRoadRun.h"

namespace {

using engine::Vec2;

struct Boxes {
    Vec2 hero, heroHalf, carHalf;
};

Boxes boxesOf(const CrossRoadRun& run, const CR2CarSprite& car) {
    const CR2RoleCar* roleCar = run.hero()->getRoleCar();
    const float heroScale = roleCar->scale() * run.hero()->scale();
    const engine::Size hero = roleCar->contentSize(), drawn = car.contentSize();
    return {roleCar->worldPosition(),
            {hero.width * 0.65f * heroScale / 2, hero.height * 0.65f * heroScale / 2},
            {drawn.width * car.scaleX() / 2, drawn.height * 0.75f * car.scaleY() / 2}};
}

/// Parks the first car with its centre at `offset` from the hero's car, measured in
/// multiples of the two half sizes added.
CR2CarSprite* parkCar(CrossRoadRun& run, Vec2 offset) {
    CR2CarSprite* car = run.cars()[0];
    car->stopAllActions();
    const Boxes b = boxesOf(run, *car);
    const Vec2 at =
        b.hero + Vec2{offset.x * (b.heroHalf.x + b.carHalf.x), offset.y * (b.heroHalf.y + b.carHalf.y)};
    car->setPosition(car->parent()->convertToLocal(at));
    return car;
}

class CrossRoadCrash : public ::testing::Test {
protected:
    CrossRoadCrash() {
        run.start();
        run.press();
        run.game.frames(2);
        for (CR2CarSprite* car : run.cars()) {
            car->setPhysicsBody(nullptr);
        }
        run.release();
        run.group()->runStand();
        run.game.frames(2);
    }
    CrossRoadRun run;
};

// The boxes are the car's whole width by three quarters of its height and the hero's car's
// 65 % each way, all scaled with their nodes.
TEST(CrossRoadBodies, BoxesMeetOnlyWhereThePicturesSayTheyDo) {
    struct Case {
        Vec2 offset;
        bool dies;
    };
    for (const Case& c : {Case{{1.03f, 0}, false}, Case{{0, 1.03f}, false}, Case{{-1.03f, 0.5f}, false},
                          Case{{0.5f, -1.03f}, false}, Case{{0.97f, 0}, true}, Case{{0, -0.97f}, true},
                          Case{{-0.9f, 0.9f}, true}}) {
        CrossRoadRun fresh;
        fresh.start();
        fresh.press();
        fresh.game.frames(1);
        fresh.release();
        fresh.game.frames(1);
        fresh.clearTheWay();
        fresh.group()->runStand();
        CR2CarSprite* car = parkCar(fresh, c.offset);
        car->tiePhysicsBox(kTouchableBitmask, CR2CarSprite::kCarTag, car->getPhysicsSizeWithScaleFactor(),
                           false);
        fresh.game.frames(2);
        EXPECT_EQ(fresh.hero()->getGlRoleDead(), c.dies) << c.offset.x << " " << c.offset.y;
    }
}

TEST_F(CrossRoadCrash, TheRoadsStopAndTheHeroBlinksUntilTheGameOverScreen) {
    run.layer()->runFast();
    run.game.frames(10);
    CR2CarSprite* car = parkCar(run, {0, 0.5f});
    const int score = run.score();
    car->tiePhysicsBox(kTouchableBitmask, CR2CarSprite::kCarTag, car->getPhysicsSizeWithScaleFactor(), false);
    run.game.frames(2);
    ASSERT_TRUE(run.hero()->getGlRoleDead());
    EXPECT_EQ(run.hero()->parent(), run.group());
    EXPECT_TRUE(run.layer()->getGamePause());
    const Vec2 heroAt = run.hero()->worldPosition();
    const float groupY = run.group()->positionY();
    const Vec2 otherCar = run.cars()[1]->position();

    // A pause dialog in that second leaves the game layer and comes back.
    run.game.frames(12);
    run.layer()->onExit();
    run.layer()->onEnter();
    bool blinked = false;
    for (int frame = 0; frame < 40; ++frame) {
        run.game.frames(1);
        blinked = blinked || run.hero()->opacity() < 128;
        EXPECT_EQ(run.hero()->getRoleCar()->opacity(), run.hero()->opacity());
    }
    EXPECT_TRUE(blinked);
    EXPECT_EQ(run.group()->positionY(), groupY);
    EXPECT_EQ(run.cars()[1]->position(), otherCar);
    EXPECT_EQ(run.hero()->worldPosition(), heroAt);
    EXPECT_LE(run.score(), score + 1);
    EXPECT_FALSE(run.gameOver());
    run.game.seconds(0.2f);
    EXPECT_TRUE(run.gameOver());
}

// Once dead, a second contact and new touches change nothing.
TEST_F(CrossRoadCrash, ADeadHeroIgnoresContactsAndTouches) {
    CR2CarSprite* car = parkCar(run, {0, 0});
    car->tiePhysicsBox(kTouchableBitmask, CR2CarSprite::kCarTag, car->getPhysicsSizeWithScaleFactor(), false);
    run.game.frames(2);
    ASSERT_TRUE(run.hero()->getGlRoleDead());
    run.game.seconds(0.5f);
    const float y = run.group()->positionY();
    run.layer()->dealWithPhysicsNode02(run.hero()->getRoleCar(), car, car->worldPosition());
    engine::Touch touch;
    EXPECT_FALSE(run.layer()->eventTouchBegan(touch));
    run.layer()->eventTouchEnded(touch);
    run.game.seconds(0.3f);
    EXPECT_EQ(run.group()->positionY(), y);
    EXPECT_FALSE(run.gameOver());
    run.game.seconds(0.25f);
    EXPECT_TRUE(run.gameOver());  // the first crash's second, not put off
}

}  // namespace
