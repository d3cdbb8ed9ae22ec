// The price button of a locked hero. Buying flies coins from the coin counter to the button,
// the counter falling and the price counting down in steps, then unlocks and selects the
// hero. The purchase is kept whole (HeroPurchaseRecord); one cut short by leaving the screen
// completes at once.
#pragma once

#include <vector>

#include "Classes/scene/HeroBtnBase.h"

class QDDialog;
class VKLabel;
namespace engine {
class Sprite;
}

class HeroCoinBtn : public HeroBtnBase {
public:
    static HeroCoinBtn* create(int heroId) { return engine::create<HeroCoinBtn>(heroId); }
    HeroCoinBtn();
    ~HeroCoinBtn() override;
    using HeroBtnBase::init;
    bool init(int heroId);

    void onExit() override;

    void startMinusCoin();
    void minusUserCoins(int amount);
    void minusBtnCoins(int amount, engine::Node* coin);
    void eventCoinChanged(engine::Object* sender);

    bool isBusy() const { return busy_; }
    /// The price's parts, one per flying coin: ten equal shares and the remainder, if any.
    static std::vector<int> coinShares(int price);

private:
    /// Coin k leaves the counter 0.1 k s from now, carrying `amount`.
    void flyCoin(int k, int amount, bool last);
    void finishPurchase();

    int price_ = 0;
    int heroId_ = 0;
    QDDialog* blocker_ = nullptr;  // in the running scene while buying
    engine::Sprite* coin_ = nullptr;
    VKLabel* priceLabel_ = nullptr;
    int share_ = 0;
    bool busy_ = false;
    int coinsBefore_ = 0;  // the player's coins when the purchase began
};
