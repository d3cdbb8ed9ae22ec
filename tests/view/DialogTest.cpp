/*
 * Tests dialogs inside the harness: how they hold back touches, stack, close, wrap text and answer
 * a finished video. The fixture runs an empty scene for each test, and dialogs passed through
 * show() enter with EnterType::Immediately, so the assertions need not wait for an entrance. Tests
 * about touches call touchesBelow() once before showing a dialog, because that first call puts the
 * counting screen into the scene; later calls just read the count.
 */
#include <gtest/gtest.h>

#include "Classes/GlobalData.h"
#include "Classes/util/UserData.h"
#include "Classes/view/BoardDialog.h"
#include "Classes/view/TextLayer.h"
#include "engine/core/FileUtils.h"
#include "engine/input/NotificationCenter.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Scene.h"
#include "tests/support/Harness.h"

namespace {

class DialogTest : public testing::Test {
protected:
    void SetUp() override {
        engine::SpriteFrameCache::instance().add("btn_close.png",
                                                 engine::SpriteFrame::create(nullptr, {{0, 0}, {200, 200}}));
        game_.run(scene_);
    }
    /// Counts the touches that reach the screen below the dialogs.
    int touchesBelow() {
        if (!below_) {
            engine::Node* screen = engine::Node::create();
            scene_->addChild(screen);
            below_ = engine::director().events().addTouchListener(screen, true);
            below_->onBegan = [this](engine::Touch&) {
                ++reached_;
                return true;
            };
        }
        return reached_;
    }
    template <class Dialog>
    Dialog* show(Dialog* dialog) {
        dialog->runEnter(EnterType::Immediately);
        return dialog;
    }

    harness::Harness game_;
    engine::Scene* scene_ = engine::Scene::create();
    std::shared_ptr<engine::TouchListener> below_;
    int reached_ = 0;
};

TEST_F(DialogTest, WhileShownNothingBelowGetsATouch) {
    touchesBelow();
    QDDialog* dialog = show(QDDialog::create());
    game_.tap(100, 100);
    EXPECT_EQ(touchesBelow(), 0);
    dialog->runLeave();
    // The same point is tapped again, so a count going from 0 to 1 shows that the dialog, not the
    // position, held back the first tap.
    game_.tap(100, 100);
    EXPECT_EQ(touchesBelow(), 1);
}

TEST_F(DialogTest, RaisedDialogsTakeRisingGlobalOrders) {
    QDDialog* first = show(QDDialog::create());
    QDDialog* second = show(QDDialog::create());
    first->addGrayLayer({0, 0});
    first->changeToTop();
    second->changeToTop();
    // The gray layer was added before the raise and must carry its dialog's own 10000; the second
    // raise then gets one more.
    EXPECT_EQ(first->globalZ(), 10000);
    EXPECT_EQ(first->children().front()->globalZ(), 10000);
    EXPECT_EQ(second->globalZ(), 10001);
}

TEST_F(DialogTest, ABoardClosesAfterItsEndFunction) {
    for (bool withEnd : {false, true}) {
        BoardBase* board = show(BoardBase::create({700, 850}));
        int ended = 0;
        if (withEnd) {
            board->setEndfunc([&] {
                EXPECT_NE(board->parent(), nullptr);  // still shown while it runs
                ++ended;
            });
        }
        // The Ref keeps the button alive while its own activation takes down the board that holds
        // it.
        engine::Ref<VKScaleButton> close = board->addCloseButton();
        close->activate();
        EXPECT_EQ(board->parent(), nullptr);
        EXPECT_EQ(ended, withEnd ? 1 : 0);
    }
}

TEST_F(DialogTest, AnInstructionBoardClosesOnAnyTouch) {
    touchesBelow();
    engine::Ref<BoardDialog> card = show(BoardDialog::create());
    game_.tap(900, 1800);
    EXPECT_EQ(card->parent(), nullptr);
    // The tap that closes the card must not also count on the screen beneath.
    EXPECT_EQ(touchesBelow(), 0);
}

TEST_F(DialogTest, ATextBoardWrapsItsTextWithoutAPicture) {
    engine::files().setSearchPaths({TW_BINARY_DIR "/res/fonts"});
    TextLayer* text =
        show(TextLayer::create("a long text that surely needs more than one line to fit its board"));
    engine::Label* label = nullptr;
    for (engine::Node* child : text->children()) {
        label = label ? label : dynamic_cast<engine::Label*>(child);
    }
    ASSERT_NE(label, nullptr);
    EXPECT_GT(label->lines().size(), 1u);
    EXPECT_LE(label->contentSize().width, 550);
    EXPECT_EQ(label->lineHeight(), 85);  // lines a little closer than the font's own
}

TEST_F(DialogTest, AVideoForCoinsPaysAndTellsAfterATenthOfASecond) {
    // Called for its effect alone: the instance has to exist before the event is posted.
    GlobalData::getInstance();
    int changes = 0;
    engine::NotificationCenter::instance().add(this, "EVENT_COIN_CHANGED",
                                               [&](engine::Object*) { ++changes; });
    engine::NotificationCenter::instance().post("EVENT_VIDEO_COMPLETED_FORCOINS");
    // At 60 frames a second, 5 frames are about 0.083 s and 7 are about 0.117 s, so the two checks
    // lie on either side of the tenth of a second.
    game_.frames(5);
    EXPECT_EQ(UserData::getInstance()->getValue(UserDataType::Coins), 0);
    game_.frames(2);
    EXPECT_EQ(UserData::getInstance()->getValue(UserDataType::Coins), 100);
    EXPECT_EQ(changes, 1);
    EXPECT_NE(dynamic_cast<TextLayer*>(scene_->children().back()), nullptr);
    // The observer captures the local counter by reference, so it must be gone before this test
    // returns.
    engine::NotificationCenter::instance().removeAll(this);
}

}  // namespace
