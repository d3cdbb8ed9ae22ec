// The video freeze and the waiting indicator over the running scene.
#include <gtest/gtest.h>

#include "engine/host/RecordingHost.h"
#include "engine/input/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "helper/PlatformUtil.h"
#include "helper/share/GrayDialog.h"
#include "helper/share/LoadingActivity.h"
#include "tests/support/Harness.h"

namespace {

// Counts the pause and resume notifications and the touches that reach the scene. `game` is
// declared before `scene` so that the harness exists when the scene is created. The notification
// callbacks capture the fixture, so TearDown() has to remove them before it is destroyed.
struct Freeze : ::testing::Test {
    harness::Harness game;
    engine::Scene* scene = engine::Scene::create();
    int paused = 0, resumed = 0, touched = 0;
    void SetUp() override {
        game.run(scene);
        auto& centre = engine::NotificationCenter::instance();
        centre.add(this, "EVENT_PAUSE_MUSIC", [this](engine::Object*) { ++paused; });
        centre.add(this, "EVENT_RESUME_MUSIC", [this](engine::Object*) { ++resumed; });
        auto listener = engine::director().events().addTouchListener(scene, true);
        // The comparison is always true: it counts the touch and claims it in one expression.
        listener->onBegan = [this](engine::Touch&) { return ++touched > 0; };
    }
    void TearDown() override { engine::NotificationCenter::instance().removeAll(this); }
};

TEST_F(Freeze, ShowStopsAllInputOnceAndHideBringsItBack) {
    GrayDialog::hide();  // not frozen: nothing
    EXPECT_EQ(resumed, 0);
    GrayDialog::show(0);
    // The second show() must not announce another pause, and the single hide() below must be
    // enough to undo both.
    GrayDialog::show(0);
    game.tap(100, 100);
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(touched, 0);
    GrayDialog::hide();
    game.tap(100, 100);
    EXPECT_EQ(resumed, 1);
    // Two taps were made but one counted: the tap during the freeze is lost, not delivered late.
    EXPECT_EQ(touched, 1);
}

TEST_F(Freeze, EveryVideoOutcomeThawsTheInput) {
    using Outcome = void (PlatformUtil::*)();
    for (Outcome outcome :
         {&PlatformUtil::videoADFinished, &PlatformUtil::videoADSkipped, &PlatformUtil::videoADFailed}) {
        GrayDialog::show(0);
        (PlatformUtil::getInstance()->*outcome)();
        EXPECT_FALSE(GrayDialog::isFrozen());
        EXPECT_TRUE(engine::director().events().isEnabled());
    }
    // The counter runs on through the loop, so three means one resume for each outcome.
    EXPECT_EQ(resumed, 3);
}

TEST_F(Freeze, OneWaitingIndicatorAtATimeThatSwallowsTouches) {
    LoadingActivity::show();
    LoadingActivity* first = LoadingActivity::current();
    ASSERT_NE(first, nullptr);
    LoadingActivity::show();
    game.frames(1);
    game.tap(100, 100);
    EXPECT_EQ(touched, 0);
    EXPECT_EQ(first->parent(), scene);
    // The second show() added nothing: the scene's only child is the first indicator.
    EXPECT_EQ(scene->children().size(), 1u);
    LoadingActivity::hide();
    EXPECT_EQ(first->parent(), nullptr);
    // Hiding must not use the indicator up; a later show() has to put one on the scene again.
    LoadingActivity::show();
    ASSERT_NE(LoadingActivity::current(), nullptr);
    EXPECT_EQ(LoadingActivity::current()->parent(), scene);
}

}  // namespace
