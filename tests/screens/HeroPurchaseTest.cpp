/*
 * Opens the hero dialog with a chosen number of coins, presses a card's button and follows the
 * purchase until it is stored. Two views of the data are compared throughout: the live values in
 * UserData and the durable ones, which a new launch would find. The coins fall in steps on screen,
 * while the price and the unlocked hero must become durable together. A purchase cut off midway is
 * finished either by leaving the dialog or by HeroPurchaseRecord at the next launch.
 */
#include "Classes/AnimManager.h"
#include "Classes/DorvinInfoManager.h"
#include "Classes/scene/AvatarLayer.h"
#include "Classes/scene/AvatarNode.h"
#include "Classes/scene/HeroCoinBtn.h"
#include "Classes/scene/HeroPurchaseRecord.h"
#include "Classes/util/UserData.h"
#include "Classes/view/TextLayer.h"
#include "tests/screens/ScreenFixture.h"

namespace {

using Button = AvatarNode::ButtonType;

TEST(HeroCoinShares, TenEqualSharesAndTheRemainder) {
    struct Case {
        int price;
        std::vector<int> shares;
    };
    // Each share is a tenth of the price, rounded down, and a remainder becomes an eleventh share:
    // 805 gives ten times 80 and then 5. A price that divides evenly gets no eleventh share of 0.
    const Case cases[] = {
        {1500, std::vector<int>(10, 150)},
        {800, std::vector<int>(10, 80)},
        {805, {80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 5}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HeroCoinBtn::coinShares(c.price), c.shares) << c.price;
    }
}

class HeroDialogTest : public ScreenTest {
protected:
    HeroDialogTest() {
        loadAtlases(false);
        AnimManager::getInstance()->load();
    }
    // The coins are set before the dialog is created, and entering immediately leaves no opening
    // animation to wait for.
    AvatarLayer* open(int coins) {
        UserData::getInstance()->setValue(UserDataType::Coins, coins);
        dialog = AvatarLayer::create(AvatorType::CurrentHero);
        dialog->runEnter(EnterType::Immediately);
        game.frames(1);
        return dialog;
    }
    // The hero's id serves as the card's position among the dialog's cards; at() throws for an id
    // without a card.
    AvatarNode* card(int id) { return allOf<AvatarNode>(dialog).at(size_t(id)); }
    int coins() const { return UserData::getInstance()->getValue(UserDataType::Coins); }
    // Reads what has been flushed to the store, which lags behind coins() while a purchase is
    // running.
    int durableCoins() const {
        return store.durableInt(UserData::getInstance()->getmodelByType(UserDataType::Coins).key);
    }
    bool durableUnlock(int id) const { return store.durableBool("hero_unlocked__2_" + std::to_string(id)); }

    engine::Ref<AvatarLayer> dialog;
};

TEST_F(HeroDialogTest, AFreshPlayerHasOnlyTheFirstHero) {
    open(0);
    EXPECT_EQ(card(0)->getButtonType(), Button::Selected);
    for (int id = 1; id < 7; ++id) {
        EXPECT_EQ(card(id)->getButtonType(), Button::Unlock) << id;
        EXPECT_TRUE(card(id)->getButton(Button::Unlock)->isVisible());
        EXPECT_FALSE(card(id)->getButton(Button::Select)->isVisible());
    }
}

TEST_F(HeroDialogTest, BuyingCountsTheCoinsDownInStepsThenSelectsTheHero) {
    open(1600);
    card(4)->activateForButton();
    // Starts with the value right after the press. The loop then adds a value only when it
    // changed, so the list holds each step once, however many frames it lasted.
    std::vector<int> seen{coins()};
    for (int frame = 0; frame < 90; ++frame) {
        game.frames(1);
        if (seen.back() != coins()) {
            seen.push_back(coins());
        }
    }
    std::vector<int> expected;
    // Hero 4 costs 1500, so the steps are 150 each: 1600, 1450 and so on down to 100, eleven
    // values in all.
    for (int left = 1600; left >= 100; left -= 150) {
        expected.push_back(left);
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(DorvinInfoManager::getInstance()->getCurHeroId(), 4);
    EXPECT_EQ(card(4)->getButtonType(), Button::Selected);
    // The hero selected before goes back to being selectable, so one card at a time is marked.
    EXPECT_EQ(card(0)->getButtonType(), Button::Select);
    EXPECT_EQ(durableCoins(), 100);
    EXPECT_TRUE(durableUnlock(4));
}

TEST_F(HeroDialogTest, APurchaseIsNeverHalfDone) {
    open(1600);
    card(4)->activateForButton();
    game.seconds(0.45f);
    EXPECT_LT(coins(), 1600);  // the counter is falling
    // A process killed now finds the coins and the hero as they were.
    EXPECT_EQ(durableCoins(), 1600);
    EXPECT_FALSE(durableUnlock(4));
    // Leaving the screen now completes the purchase: the price paid once, and the hero.
    dialog->removeFromParent();
    // Another second gives a countdown that was still running time to take more coins. The balance
    // must stay at 100.
    game.seconds(1);
    EXPECT_EQ(coins(), 100);
    EXPECT_EQ(durableCoins(), 100);
    EXPECT_TRUE(durableUnlock(4));
    EXPECT_EQ(DorvinInfoManager::getInstance()->getCurHeroId(), 4);
}

TEST_F(HeroDialogTest, AnotherFlushHalfWayIsSettledAtTheNextLaunch) {
    open(1600);
    card(4)->activateForButton();
    game.seconds(0.45f);
    store.flush();  // some other write, such as new remote settings, flushes the half-spent coins
    // This is a copy, and it must be taken before the dialog is removed, since leaving completes
    // the purchase and changes the store.
    auto killedHere = store.durable;
    EXPECT_LT(durableCoins(), 1600);
    EXPECT_FALSE(durableUnlock(4));
    dialog->removeFromParent();
    game.frames(1);

    // Brings back the state with part of the coins spent and the hero still locked. Settling must
    // charge only the rest, down to 100, and not the full price again.
    store.relaunchWith(killedHere);
    HeroPurchaseRecord::settleInterrupted();
    EXPECT_EQ(durableCoins(), 100);
    EXPECT_TRUE(durableUnlock(4));
    // With the record gone, the second call finds no purchase and charges nothing.
    EXPECT_FALSE(store.has(HeroPurchaseRecord::kHeroKey));
    HeroPurchaseRecord::settleInterrupted();  // nothing left to settle
    EXPECT_EQ(durableCoins(), 100);
}

TEST_F(HeroDialogTest, TooFewCoinsShowsAMessageAndChangesNothing) {
    open(700);
    card(1)->activateForButton();
    // Long enough for a countdown to show in the balance if one had wrongly begun.
    game.seconds(1.5f);
    EXPECT_EQ(coins(), 700);
    EXPECT_FALSE(UserData::getInstance()->getHeroUnlocked(1));
    EXPECT_EQ(allOf<TextLayer>(scene).size(), 1u);
}

TEST_F(HeroDialogTest, SelectingAnOwnedHeroRefreshesEveryCard) {
    // Unlocked before the dialog opens, so the card is built with the select button. Selecting
    // works with 0 coins.
    UserData::getInstance()->unlockHero(2);
    open(0);
    EXPECT_EQ(card(2)->getButtonType(), Button::Select);
    card(2)->activateForButton();
    EXPECT_EQ(card(2)->getButtonType(), Button::Selected);
    EXPECT_EQ(card(0)->getButtonType(), Button::Select);
}

}  // namespace
