// The TwoRings game's own start and end menu, which the game itself never shows: the buttons
// popping in one after the other, the best score kept and reported, and play starting the game.
#include <gtest/gtest.h>

#include "Classes/GameApplication.h"
#include "Classes/GlobalData.h"
#include "Classes/scene/TwoRings/TRButton.h"
#include "Classes/scene/TwoRings/TRUIView.h"
#include "Classes/scene/TwoRings/TwoRingsGameLayer.h"
#include "Classes/util/UserData.h"
#include "Classes/view/MenuItemSpread.h"
#include "engine/core/Director.h"
#include "engine/host/RecordingHost.h"
#include "engine/scene/Scene.h"
#include "tests/support/GameEntry.h"

namespace {

// Members are built in declaration order, host first, so the recording host outlives the harness
// and the application. The destructor body runs before any member is destroyed and takes the host
// out of the engine first.
struct MenuStage {
    MenuStage() : game(harness::gameOptions(1080, 1)), application(TW_BINARY_DIR "/res") {
        engine::setHost(&host);
        harness::launchPastLoading(game, application, 1);
        harness::switchTo(game, SceneType::Home);
        GlobalData::getInstance()->setGameType(GameType::TwoRings);
        engine::Scene* scene = engine::Scene::createWithPhysics();
        layer = TwoRingsGameLayer::create();
        scene->addChild(layer);
        view = TRUIView::create();
        scene->addChild(view, 1);
        engine::director().replaceScene(scene);
        game.frames(2);
    }
    ~MenuStage() { engine::setHost(nullptr); }

    engine::RecordingHost host;
    harness::Harness game;
    GameApplication application;
    TwoRingsGameLayer* layer = nullptr;
    TRUIView* view = nullptr;
};

TEST(TwoRingsMenu, ButtonsPopInOneAfterAnotherAndANewBestIsKeptAndReported) {
    MenuStage stage;
    const std::vector<MenuItemSpread*>& buttons = stage.view->getButtons();
    ASSERT_EQ(buttons.size(), 5u);
    EXPECT_FLOAT_EQ(buttons[1]->getInitScale(), TRUIView::kSharedScale) << "the shared ones at 0.8";
    stage.view->showEndView(250);
    EXPECT_EQ(UserData::getInstance()->getGameObjectValue(GameType::TwoRings, GameObjectType::BestScore),
              250);
    EXPECT_EQ(stage.host.callsOf("reportScore").size(), 1u);
    // The buttons start kPopGap apart and take kPopTime each. Button 0 is done at kPopTime, button
    // 4 at 4 * kPopGap + kPopTime; the 0.02 s is a margin for whole frames. The scale of 0
    // expected of button 4 holds only while four gaps last at least kPopTime plus that margin.
    stage.game.seconds(TRUIView::kPopTime + 0.02f);
    EXPECT_NEAR(buttons[0]->scale(), buttons[0]->getInitScale(), 0.01) << "the first is in";
    EXPECT_FLOAT_EQ(buttons[4]->scale(), 0) << "the last waits its turn";
    stage.game.seconds(4 * TRUIView::kPopGap);
    EXPECT_NEAR(buttons[4]->scale(), buttons[4]->getInitScale(), 0.01);
    // The same view is shown again, so 100 meets the 250 kept by the first call.
    stage.view->showEndView(100);
    EXPECT_EQ(stage.view->getBestScore(), 250) << "a lower score keeps the best";
    EXPECT_NE(TRButton::boastText(100).find("100"), std::string::npos);
}

TEST(TwoRingsMenu, PlayShrinksTheButtonsAwayAndStartsTheGame) {
    MenuStage stage;
    stage.view->showStartView();
    // Gives the buttons time to pop in; a final scale of 0 would otherwise also fit buttons that
    // had never appeared.
    stage.game.seconds(1);
    stage.view->play();
    // No frame runs between play() and this check, so the game has to start at once, not after the
    // kAwayTime the buttons need to shrink.
    EXPECT_TRUE(stage.layer->getGameStart());
    stage.game.seconds(TRUIView::kAwayTime + 0.02f);
    for (MenuItemSpread* button : stage.view->getButtons()) {
        EXPECT_FLOAT_EQ(button->scale(), 0);
    }
}

}  // namespace
