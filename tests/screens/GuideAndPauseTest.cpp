#include "Classes/GlobalData.h"
#include "Classes/scene/GuideLayer.h"
#include "Classes/scene/PauseLayer.h"
#include "tests/screens/ScreenFixture.h"

namespace {

class GuideTest : public ScreenTest {
protected:
    GuideTest() {
        loadAtlases(false);
        GlobalData::getInstance()->setGameType(GameType::Ladder);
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
    engine::Ref<GuideLayer> guide = card(true);
    game.tap(540, 960);
    game.frames(5);
    game.tap(540, 960);  // during the slide
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(touchesBelow, 0);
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
    pause->resumeGame();
    pause->runLeave();
    game.frames(1);
    EXPECT_TRUE(guide->isVisible());
    game.tap(540, 960);
    EXPECT_EQ(starts, 1);  // still armed
}

}  // namespace
