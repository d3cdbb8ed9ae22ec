/*
 * Loads the hero table and the saved choice on first use, then keeps the current hero in memory
 * and in the player's data together. Unlocking goes through changeHeroId, which is also where
 * listeners are told of a new hero.
 */
#include "Classes/DorvinInfoManager.h"

#include "Classes/util/Singleton.h"
#include "Classes/util/UserData.h"
#include "engine/input/NotificationCenter.h"

namespace {

constexpr int kFirstRewardId = 100;  // ids from here on are rewards, not heroes of the table
constexpr const char* kHeroChanged = "EVENT_HEROID_CHANGED";
constexpr const char* kCommentSuccess = "EVENT_COMMENT_SUCCESS";
constexpr const char* kSharedForRole = "EVENT_SHARED_FORROLE_SUCCESS";

}  // namespace

DorvinInfoManager* DorvinInfoManager::getInstance() {
    return singleton::firstUse<DorvinInfoManager>([] { return new DorvinInfoManager(); });
}

DorvinInfoManager::DorvinInfoManager() {
    for (const DorvinInfo& hero : kHeroes) {
        heroes[hero.id] = hero;
    }
    // Doubles as the exclusive upper bound for valid ids, which holds while the table's ids are 0
    // to 6 without a gap; a stored 7 falls back to 0.
    heroCount = static_cast<int>(heroes.size());
    int stored = UserData::getInstance()->getValue(UserDataType::HeroId);
    // A stored hero outside the table (the table changed) falls back to the first.
    curHeroId_ = stored >= 0 && stored < heroCount ? stored : 0;
    auto& centre = engine::NotificationCenter::instance();
    centre.add(this, kCommentSuccess, [this](engine::Object*) { unlockHero(getCommentHeroId()); });
    centre.add(this, kSharedForRole, [this](engine::Object*) { unlockHero(getShareHeroId()); });
}

DorvinInfoManager::~DorvinInfoManager() {
    // The handlers capture this, so they must be gone before the object is.
    engine::NotificationCenter::instance().removeAll(this);
}

int DorvinInfoManager::getCurHeroId() {
    return curHeroId_;
}

int DorvinInfoManager::getCommentHeroId() {
    return commentHeroId_;
}

int DorvinInfoManager::getShareHeroId() {
    return shareHeroId_;
}

void DorvinInfoManager::changeHeroId(int id) {
    if (id == curHeroId_) {
        return;
    }
    curHeroId_ = id;
    UserData::getInstance()->setValue(UserDataType::HeroId, id);
    // Posted last, so a listener that asks for the current or the saved hero gets the new one.
    engine::NotificationCenter::instance().post(kHeroChanged);
}

void DorvinInfoManager::unlockHero(int id) {
    if (id >= kFirstRewardId) {
        return;
    }
    // Ownership is recorded before the change is announced, so listeners already find the hero
    // owned.
    UserData::getInstance()->unlockHero(id);
    changeHeroId(id);
}
