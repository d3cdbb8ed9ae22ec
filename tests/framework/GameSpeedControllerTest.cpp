/*
 * Exercises timed changes of the director's time scale: ramps to a target, pausing, and a burst
 * that rises, holds and returns. Each test gets a fresh controller in the running scene and reads
 * the scale from the director. The controller also keeps a base speed, which a ramp moves only
 * when its third argument is true and to which a burst returns.
 */
#include "Classes/scene/SceneBase/GameSpeedController.h"
#include "engine/core/Director.h"
#include "tests/framework/ActionTestFixture.h"

namespace {

class SpeedTest : public ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        controller = GameSpeedController::create();
        scene->addChild(controller);
    }
    float timeScale() { return engine::director().timeScale(); }

    GameSpeedController* controller = nullptr;
};

}  // namespace

TEST_F(SpeedTest, RampReachesItsTargetAndCallsBackOnce) {
    int done = 0;
    controller->startChangeSpeed(2, 1, true, [&] { ++done; });
    seconds(0.5f);
    EXPECT_GT(timeScale(), 1.3f);
    EXPECT_LT(timeScale(), 2);
    seconds(1);
    EXPECT_EQ(done, 1);
    EXPECT_GE(timeScale(), 2);
    EXPECT_LT(timeScale(), 2 + 1 / 60.f);  // overshoots by less than one step
    EXPECT_EQ(controller->getGlobalTimeScale(), timeScale());
    seconds(1);
    EXPECT_EQ(done, 1);
}

TEST_F(SpeedTest, UnrecordedRampLeavesTheBaseSpeed) {
    controller->startChangeSpeed(0.5f, 0.5f, false, nullptr);
    seconds(2);
    EXPECT_NEAR(timeScale(), 0.5f, 1 / 60.f);
    // The third argument was false, so the base is still 1 although the game now runs at half
    // speed.
    EXPECT_EQ(controller->getGlobalTimeScale(), 1);
}

TEST_F(SpeedTest, PauseFreezesTheRampAndResumeGoesOnFromThere) {
    controller->startChangeSpeed(3, 2, true, nullptr);
    seconds(0.25f);
    controller->setPaused(true);
    float frozen = timeScale();
    seconds(1);
    EXPECT_EQ(timeScale(), frozen);
    controller->setPaused(false);
    seconds(3);
    EXPECT_GE(timeScale(), 3);
}

TEST_F(SpeedTest, RampToTheCurrentSpeedNeverEnds) {
    int done = 0;
    // The scale is already 1, so there is no distance to cover: the ramp never arrives or calls
    // back, and has to be stopped by hand.
    controller->startChangeSpeed(1, 1, true, [&] { ++done; });
    seconds(3);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(timeScale(), 1);
    controller->stopChangeSpeed();
}

TEST_F(SpeedTest, RampOfNoDurationGetsThereOnItsFirstTick) {
    controller->startChangeSpeed(1.5f, 0, true, nullptr);
    seconds(2 / 60.f);
    EXPECT_FLOAT_EQ(timeScale(), 1.5f);
}

TEST_F(SpeedTest, BurstRampsUpHoldsAndReturnsToTheBase) {
    // Records a base other than the default 1, so that the return at the end can be told from a
    // plain reset.
    controller->startChangeSpeed(1.5f, 0, true, nullptr);
    seconds(2 / 60.f);
    int done = 0;
    controller->changeSpeedSequence(2, 1, 3, 1, [&] { ++done; });
    // Timers and actions run at the game's speed: the ramp up and the hold of 4 s of game
    // time pass in about 1.5 s.
    seconds(1);
    EXPECT_NEAR(timeScale(), 3, 0.06f);
    EXPECT_EQ(done, 0);
    seconds(3);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(timeScale(), 1.5f, 0.05f);
    EXPECT_FLOAT_EQ(controller->getGlobalTimeScale(), 1.5f);
}
