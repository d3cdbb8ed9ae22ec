/*
 * Stores the hero and the starting balance of a purchase beside the coins themselves. begin comes
 * first, pay lowers the coins step by step, and complete ends the purchase, called either by the
 * button or by settleInterrupted.
 */
#include "Classes/scene/HeroPurchaseRecord.h"

#include "Classes/DorvinInfoManager.h"
#include "Classes/util/UserData.h"
#include "engine/io/KeyValueStore.h"

namespace {

engine::KeyValueStore& store() {
    return engine::keyValueStore();
}

const std::string& coinsKey() {
    static const std::string key = UserData::getInstance()->getmodelByType(UserDataType::Coins).key;
    return key;
}

}  // namespace

void HeroPurchaseRecord::begin(int heroId, int coinsBefore) {
    store().setInt(kHeroKey, heroId);
    store().setInt(kCoinsKey, coinsBefore);
}

void HeroPurchaseRecord::pay(int amount) {
    store().setInt(coinsKey(), store().getInt(coinsKey()) - amount);
}

void HeroPurchaseRecord::complete(int heroId, int coinsBefore, int price) {
    // Overwrites whatever the steps left: with 500 before and a price of 300, the result is 200
    // even if only 120 had been paid.
    store().setInt(coinsKey(), coinsBefore - price);
    store().remove(kHeroKey);
    store().remove(kCoinsKey);
    UserData::getInstance()->unlockHero(heroId);  // flushes all of it at once
}

void HeroPurchaseRecord::settleInterrupted() {
    if (!store().has(kHeroKey)) {
        return;
    }
    int heroId = store().getInt(kHeroKey);
    auto hero = DorvinInfoManager::getInstance()->heroes.find(heroId);
    // A hero no longer listed costs 0, which restores the full starting balance.
    int price = hero == DorvinInfoManager::getInstance()->heroes.end() ? 0 : hero->second.price;
    complete(heroId, store().getInt(kCoinsKey), price);
}
