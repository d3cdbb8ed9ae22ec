/*
 * Sells a hero by splitting the price over flying coins. startMinusCoin records the purchase, puts
 * up a blocking dialog and launches one coin per share; each coin lowers the player's balance when
 * it departs and the shown price when it lands. The last landing calls finishPurchase, which
 * writes the final balance and unlocks the hero. busy_ spans all of this, and leaving the screen
 * ends it early by the same route.
 */
#include "Classes/scene/HeroCoinBtn.h"

#include "Classes/DorvinInfoManager.h"
#include "Classes/MusicManager.h"
#include "Classes/scene/HeroPurchaseRecord.h"
#include "Classes/scene/SceneBase/GLCoinEvents.h"
#include "Classes/scene/SceneBase/VKLabel.h"
#include "Classes/util/UserData.h"
#include "Classes/view/QDDialog.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/input/NotificationCenter.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kCoinCount = 10;
constexpr float kCoinX = 160;
constexpr float kPriceHeight = 80;
constexpr float kPriceLeftOfThird = 50;  // the price's centre, left of two thirds of the width
constexpr float kCounterInset = 60;      // the coin counter's corner, from the window's top right
constexpr float kCoinInterval = 0.1f;
constexpr float kFlightTime = 0.3f;

int coins() {
    return UserData::getInstance()->getValue(UserDataType::Coins);
}

}  // namespace

HeroCoinBtn::HeroCoinBtn() {
    engine::NotificationCenter::instance().add(this, kCoinChangedEvent,
                                               [this](engine::Object* sender) { eventCoinChanged(sender); });
}

HeroCoinBtn::~HeroCoinBtn() {
    engine::NotificationCenter::instance().removeAll(this);
}

// The parts add up to the price: 1234 gives ten shares of 123 and one of 4, while 1000 gives just
// ten of 100. A price below ten gives ten zero shares and the whole price as the eleventh.
std::vector<int> HeroCoinBtn::coinShares(int price) {
    int share = price / kCoinCount;
    std::vector<int> shares(kCoinCount, share);
    if (price % kCoinCount != 0) {
        shares.push_back(price % kCoinCount);
    }
    return shares;
}

bool HeroCoinBtn::init(int heroId) {
    heroId_ = heroId;
    price_ = DorvinInfoManager::getInstance()->heroes[heroId].price;
    HeroBtnBase::init("av_empty_btn.png");
    engine::Size size = normalImage()->contentSize();
    setContentSize(size);
    coin_ = engine::Sprite::create("gl_ui_coin.png");
    coin_->setPosition({kCoinX, size.height / 2});
    addChild(coin_);
    priceLabel_ = VKLabel::create(VKLabelType::White, kPriceHeight);
    priceLabel_->setNumber(price_);
    priceLabel_->setPosition({size.width * 2 / 3 - kPriceLeftOfThird, size.height / 2});
    addChild(priceLabel_);
    busy_ = false;
    // Has an effect only because busy_ is already false; it makes the button enabled and opaque.
    eventCoinChanged(nullptr);
    return true;
}

void HeroCoinBtn::eventCoinChanged(engine::Object*) {
    // Each departing coin posts this very event, so the button must not react to it during its own
    // purchase.
    if (busy_) {
        return;
    }
    setEnabled(true);
    setOpacity(255);
    coin_->setOpacity(255);
    priceLabel_->setOpacity(255);
}

void HeroCoinBtn::startMinusCoin() {
    if (busy_) {
        return;
    }
    busy_ = true;
    // Read before any coin is taken, as the final balance is worked out from this value and not
    // from the steps.
    coinsBefore_ = coins();
    HeroPurchaseRecord::begin(heroId_, coinsBefore_);
    blocker_ = QDDialog::create();
    blocker_->runEnter(EnterType::Immediately);
    std::vector<int> shares = coinShares(price_);
    share_ = shares.front();
    for (size_t k = 0; k < shares.size(); ++k) {
        flyCoin(int(k), shares[k], k + 1 == shares.size());
    }
}

void HeroCoinBtn::flyCoin(int k, int amount, bool last) {
    engine::Size window = engine::director().visibleSize();
    auto* flying = engine::Sprite::create("gl_ui_coin.png");
    // The counter's place is in window coordinates, but the coin is a child of this button.
    flying->setPosition(convertToLocal({window.width - kCounterInset, window.height - kCounterInset}));
    addChild(flying);
    auto arrive = [this, amount, flying, last] {
        minusBtnCoins(amount, flying);  // drops this coin's actions, so the end comes here
        if (last) {
            finishPurchase();
        }
    };
    // Coin k departs after 0.1 k seconds and flies for 0.3: the tenth leaves at 0.9 s and lands at
    // 1.2 s, an eleventh at 1.3 s.
    flying->run(engine::sequence(engine::delay(kCoinInterval * float(k)),
                                 engine::call([this, amount] { minusUserCoins(amount); }),
                                 engine::moveTo(kFlightTime, coin_->position()), engine::call(arrive)));
}

void HeroCoinBtn::minusUserCoins(int amount) {
    // Once the purchase is settled, a further step would take coins from the final balance.
    if (!busy_) {
        return;
    }
    HeroPurchaseRecord::pay(amount);
    engine::NotificationCenter::instance().post(kCoinChangedEvent);
}

void HeroCoinBtn::minusBtnCoins(int amount, engine::Node* coin) {
    MusicManager::getInstance()->playEffect(EffectType::Coin);
    price_ -= amount;
    priceLabel_->setNumber(price_);
    coin->removeFromParent();
}

void HeroCoinBtn::finishPurchase() {
    // Reached from the last coin and from onExit; the flag lets only the first of them settle the
    // purchase.
    if (!busy_) {
        return;
    }
    // Cleared before the event is posted, or eventCoinChanged would return early.
    busy_ = false;
    // The full price is read again from the hero's data, since price_ has been counted down by the
    // coins that landed.
    HeroPurchaseRecord::complete(heroId_, coinsBefore_,
                                 DorvinInfoManager::getInstance()->heroes[heroId_].price);
    DorvinInfoManager::getInstance()->unlockHero(heroId_);  // makes it current
    engine::NotificationCenter::instance().post(kCoinChangedEvent);
    if (blocker_) {
        blocker_->removeFromParent();
        blocker_ = nullptr;
    }
}

void HeroCoinBtn::onExit() {
    // A purchase cut short (the screen left, the scene replaced) completes at once, so the
    // player never pays without the hero; its flying coins stop with this node.
    finishPurchase();
    HeroBtnBase::onExit();
}
