// Playing CrashCar: where the runners start, the card's tap, the player's lane change, and
// the crash that halts everything and ends the round.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Classes/scene/CrashCar/CCCarSprite.h"
#include "Classes/scene/SceneBase/GameSpeedController.h"
#include "tests/crashcar/CrashCarRun.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The angle is in radians, counter-clockwise from the x axis, so the top of the ring is pi / 2 and
// a clockwise run lowers it until it wraps at -pi.
float angleOf(const CCCarSprite& car) {
    engine::Vec2 at = car.position() - car.getCarInfo().centre;
    return std::atan2(at.y, at.x);
}

float radiusOf(const CCCarSprite& car) {
    engine::Vec2 at = car.position() - car.getCarInfo().centre;
    return std::hypot(at.x, at.y);
}

TEST(CrashCarStart, RunnersWaitOnTheOuterLaneAtTheirUnscaledSpacings) {
    for (int width : {864, 1080, 1440}) {
        CrashCarRun run(width);
        const CarInfo& info = run.layer()->getCarInfo();
        // Lane sizes scale with the canvas: at 864 wide s is 0.8, the outer radius (864 - 60) / 2
        // = 402 and the lanes 96 apart.
        const float s = float(width) / 1080;
        EXPECT_NEAR(info.outerRadius, (width - 75 * s) / 2, 1e-3) << width;
        EXPECT_NEAR(info.outerRadius - info.innerRadius, 120 * s, 1e-3) << width;
        CCCarSprite* player = run.layer()->getPlayer();
        // The 150 is an arc length that is not multiplied by s, so a smaller ring gives a larger
        // angle: 150 / 402 = 0.373 rad at 864 wide, but 150 / 502.5 = 0.299 rad at 1080.
        EXPECT_NEAR(angleOf(*player), kPi / 2 - 150 / info.outerRadius, 1e-4) << width;
        EXPECT_NEAR(player->getFactSize(false).height, 0.6f * 100 * s, 0.01f) << width;
        for (int i = 0; i < CrashCarGameLayer::kEnemyCount; ++i) {
            CCCarSprite* enemy = run.layer()->getEnemy(i);
            EXPECT_EQ(enemy->tag(), 10 + i);
            EXPECT_TRUE(enemy->isFlippedY());
            // The ninjas start from the top and line up on the other side from the player, 120
            // units of arc apart whatever the width.
            EXPECT_NEAR(angleOf(*enemy), kPi / 2 + 120.0f * float(i) / info.outerRadius, 1e-4) << width;
            EXPECT_NEAR(radiusOf(*enemy), info.outerRadius, 0.01f) << width;
        }
        run.game.frames(30);
        EXPECT_EQ(player->getSpeedAction(), nullptr) << "the card holds the start";
    }
}

TEST(CrashCarStart, TheCardsTapStartsAndLaterTapsSwapThePlayersLane) {
    CrashCarRun run;
    CCCarSprite* player = run.layer()->getPlayer();
    const CarInfo& info = player->getCarInfo();
    const float before = angleOf(*player);
    run.start();
    ASSERT_NE(player->getSpeedAction(), nullptr);
    EXPECT_LT(angleOf(*player), before) << "clockwise";
    EXPECT_EQ(player->getTrackType(), CCCarSprite::Outer);
    EXPECT_NEAR(radiusOf(*player), info.outerRadius, 0.05f);
    // The lane is checked before the release is sent, so the change has to come from the press
    // alone.
    run.game.down(100, 100);
    run.game.frames(1);
    EXPECT_EQ(player->getTrackType(), CCCarSprite::Inner);
    EXPECT_NEAR(radiusOf(*player), info.innerRadius, 0.05f) << "at the next update";
    run.game.up(100, 100);
    run.game.frames(6);
    run.tap();
    run.game.frames(1);
    EXPECT_EQ(player->getTrackType(), CCCarSprite::Outer);
    EXPECT_NEAR(radiusOf(*player), info.outerRadius, 0.05f);
}

// Untouched, the player meets the first ninja on the outer lane within the first half lap.
TEST(CrashCarCrash, TouchingANinjaHaltsTheRoundAndEndsItASecondLater) {
    CrashCarRun run;
    run.start();
    CrashCarGameLayer* layer = run.layer();
    CCCarSprite* player = layer->getPlayer();
    int frames = 0;
    // Stopping at the first halted frame makes the waits below count from the crash itself. The
    // bound of 120 frames keeps a missed crash from looping for ever.
    for (; frames < 120 && !layer->isStopped(); ++frames) {
        run.game.frames(1);
    }
    ASSERT_TRUE(layer->isStopped());
    EXPECT_TRUE(player->getGlRoleDead());
    EXPECT_EQ(run.score(), 0);
    EXPECT_EQ(player->runningActionCount(), 0) << "no pending call to nothing";
    EXPECT_TRUE(layer->getGameSpeedController()->getPaused());
    const engine::Vec2 enemy = layer->getEnemy(0)->position();
    run.tap();
    run.game.frames(3);
    EXPECT_EQ(player->getTrackType(), CCCarSprite::Outer) << "taps are ignored";
    EXPECT_EQ(layer->getEnemy(0)->position(), enemy);
    // Together with the few frames already run since the crash, 0.9 s stays just short of the
    // second, and 0.3 s more passes it.
    run.game.seconds(0.9f);
    EXPECT_FALSE(run.gameOver());
    run.game.seconds(0.3f);
    EXPECT_TRUE(run.gameOver());
}

TEST(CrashCarCrash, AFallRunsItsFunctionHalfASecondLaterOnce) {
    CrashCarRun run;
    // An extra car on the layer, not one of the round's own ninjas. The round has not been
    // started, so no crash can interfere.
    CCCarSprite* car = CCCarSprite::create(CCCarSprite::Enemy, run.layer()->getCarInfo());
    run.layer()->addChild(car);
    car->setPosition({540, 1400});
    car->setRotation(10);
    int calls = 0;
    car->dropDown([&calls] { ++calls; });
    // No frame has run yet, so the drop of 15 units and the turn from 10 to -20 degrees must
    // happen inside the call.
    EXPECT_NEAR(car->position().y, 1385, 1e-3) << "towards the centre";
    EXPECT_FLOAT_EQ(car->rotation(), -20);
    car->dropDown([&calls] { ++calls; });  // already down
    // The two waits bracket the half second: nothing at 0.45 s, one call by 0.55 s. Had the second
    // dropDown counted too, the total would be 2.
    run.game.seconds(0.45f);
    EXPECT_EQ(calls, 0);
    run.game.seconds(0.1f);
    EXPECT_EQ(calls, 1);
}

}  // namespace
