/*
 * Drives the instruction card and the pause dialog with simulated taps and frames, and checks what
 * they let through to the game underneath. GuideTest counts the card's start callbacks and the
 * touches that reach a listener below it. PauseTest counts the ticks of a scheduled callback,
 * which stand still while the game layer is suspended. The two meet in the test where opening the
 * pause dialog hides a waiting card and resuming brings it back.
 */
#include <algorithm>

#include "Classes/GlobalData.h"
#include "Classes/SceneManager.h"
#include "Classes/scene/GuideLayer.h"
#include "Classes/scene/PauseLayer.h"
#include "Classes/scene/SceneBase/GameLayerBase.h"
#include "tests/screens/ScreenFixture.h"

namespace {

class GuideTest : public ScreenTest {
protected:
    GuideTest() {
        loadAtlases(false);
        GlobalData::getInstance()->setGameType(GameType::Ladder);
        // This listener stands in for the game under the card. It counts only touches that the
        // card has not swallowed.
        below = engine::director().events().addTouchListener(scene);
        below->onBegan = [this](engine::Touch&) {
            ++touchesBelow;
            return true;
        };
    }
    GuideLayer* card(bool swallow) {
        GuideLayer* guide = GuideLayer::create([this] { ++starts; }, swallow);
        scene->addChild(guide);
        game.frames(1);
        return guide;
    }

    int starts = 0, touchesBelow = 0;
    std::shared_ptr<engine::TouchListener> below;
};

TEST_F(GuideTest, TheFirstTouchStartsOnceAndTheCardLeaves) {
    // The reference keeps the card alive after it leaves the scene, so its parent can still be
    // read below.
    engine::Ref<GuideLayer> guide = card(true);
    game.tap(540, 960);
    game.frames(5);
    // The card is still sliding out here. It must not start the game a second time, yet must still
    // keep the touch from the game below.
    game.tap(540, 960);  // during the slide
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(touchesBelow, 0);
    // Once the leave time is over the card is out of the scene, so the next tap reaches the
    // listener.
    game.seconds(GuideLayer::kLeaveTime);
    EXPECT_EQ(guide->parent(), nullptr);
    game.tap(540, 960);
    EXPECT_EQ(touchesBelow, 1);
}

TEST_F(GuideTest, WithoutSwallowingTheStartingTouchAlsoReachesTheGame) {
    card(false);
    game.tap(540, 960);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(touchesBelow, 1);
}

TEST_F(GuideTest, ThePauseNewsHidesAndShowsTheWaitingCard) {
    GuideLayer* guide = card(true);
    engine::Ref<PauseLayer> pause = PauseLayer::create();
    pause->runEnter(EnterType::Immediately);
    game.frames(1);
    EXPECT_FALSE(guide->isVisible());
    // Resuming sends the game on and runLeave takes the dialog away; the tests here call them in
    // this order.
    pause->resumeGame();
    pause->runLeave();
    game.frames(1);
    EXPECT_TRUE(guide->isVisible());
    game.tap(540, 960);
    EXPECT_EQ(starts, 1);  // still armed
}

class PauseTest : public ScreenTest {
protected:
    PauseTest() {
        loadAtlases(false);
        GlobalData::getInstance()->setGameType(GameType::Ladder);
        layer = engine::create<GameLayerBase>(false);
        scene->addChild(layer);
        ticks = 0;
        // An interval of 0 runs the callback once a frame, so ten running frames add exactly ten
        // ticks.
        layer->schedule(
            "tick", [this](float) { ++ticks; }, 0);
        game.frames(1);
    }
    engine::Ref<GameLayerBase> layer;
    int ticks = 0;
};

TEST_F(PauseTest, SuspendsAndHidesTheGameUntilResumed) {
    engine::Ref<PauseLayer> pause = PauseLayer::create();
    pause->runEnter(EnterType::Immediately);
    // Taken right after the dialog opens, with no frame between, so even a single late tick would
    // show.
    int before = ticks;
    game.frames(10);
    EXPECT_EQ(ticks, before);
    EXPECT_FALSE(layer->isVisible());
    pause->resumeGame();
    pause->runLeave();
    game.frames(10);
    EXPECT_EQ(ticks, before + 10);
    EXPECT_TRUE(layer->isVisible());
}

TEST_F(PauseTest, HomeLeavesWithoutResuming) {
    PauseLayer::create()->runEnter(EnterType::Immediately);
    game.frames(1);
    auto buttons = allOf<MenuItemSpread>(scene);
    // The home button is known only by its picture. An item whose normal image is not a sprite
    // gives null in the cast and is passed over.
    auto home = std::find_if(buttons.begin(), buttons.end(), [](MenuItemSpread* item) {
        auto* picture = dynamic_cast<engine::Sprite*>(item->normalImage());
        return picture && picture->pictureName() == "btn_home.png";
    });
    // Must be fatal, because the iterator is dereferenced next.
    ASSERT_NE(home, buttons.end());
    engine::Vec2 at = (*home)->worldPosition();
    int before = ticks;
    game.tap(at.x, at.y);
    game.frames(2);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneType::Home);
    // Going home must not wake the suspended layer on the way, not even for one tick. The
    // fixture's reference keeps the layer readable after the change of scene.
    EXPECT_EQ(ticks, before);
    EXPECT_FALSE(layer->isVisible());
}

}  // namespace
