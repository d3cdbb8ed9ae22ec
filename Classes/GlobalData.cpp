/*
 * Holds the run's shared game state, starting from the saved last game type, and pays out coins
 * when a video has been watched. The payout is scheduled on the running scene and not done inside
 * the event handler.
 */
#include "Classes/GlobalData.h"

#include <limits>
#include <string>

#include "Classes/util/Language.h"
#include "Classes/util/Singleton.h"
#include "Classes/util/UserData.h"
#include "Classes/view/TextLayer.h"
#include "engine/core/Director.h"
#include "engine/input/NotificationCenter.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kFirstReviveCoins = 100;
constexpr int kVideoCoins = 100;
constexpr float kRewardDelay = 0.1f;
constexpr const char* kRewardKey = "androidBugDelay";
constexpr const char* kVideoForCoins = "EVENT_VIDEO_COMPLETED_FORCOINS";
constexpr const char* kVideoFailed = "EVENT_VIDEO_FAILED_GLOBAL";
constexpr const char* kCoinChanged = "EVENT_COIN_CHANGED";

// The coins are added before the event is posted, so listeners read the new balance.
void giveVideoCoins() {
    UserData::getInstance()->addValue(UserDataType::Coins, kVideoCoins);
    engine::NotificationCenter::instance().post(kCoinChanged);
    std::string text(
        inLanguage(deviceLanguage(), "Well done! \n\nYou got %d coins.", "观看视频完成\n\n获得%d金币"));
    // Both language texts must keep their "%d": without it find returns npos and replace throws
    // std::out_of_range.
    text.replace(text.find("%d"), 2, std::to_string(kVideoCoins));
    if (TextLayer* board = TextLayer::create(text)) {
        board->runEnter(EnterType::Immediately);
    }
}

}  // namespace

GlobalData* GlobalData::getInstance() {
    return singleton::firstUse<GlobalData>([] { return new GlobalData(); });
}

GlobalData::GlobalData()
    : gameType_(static_cast<GameType>(UserData::getInstance()->getValue(UserDataType::LastGameType))) {
    auto& centre = engine::NotificationCenter::instance();
    centre.add(this, kVideoForCoins, [](engine::Object*) {
        if (engine::Scene* scene = engine::director().runningScene()) {
            scene->scheduleOnce(
                kRewardKey, [](float) { giveVideoCoins(); }, kRewardDelay);
        }
    });
    centre.add(this, kVideoFailed, [](engine::Object*) {});
}

GlobalData::~GlobalData() {
    engine::NotificationCenter::instance().removeAll(this);
}

GameType GlobalData::getGameType() {
    return gameType_;
}

void GlobalData::setGameType(GameType type) {
    gameType_ = type;
}

// Overwrites the earlier score even when that was higher: this is the last result, not the best.
void GlobalData::refreshGameScore(GameType type, int score) {
    lastScores_[type] = score;
}

int GlobalData::getGameScore(GameType type) {
    return lastScores_[type];
}

int GlobalData::needCoinsForRelive(int n) {
    int coins = kFirstReviveCoins;
    // Saturates rather than overflow for an absurd count.
    for (int i = 1; i < n && coins <= std::numeric_limits<int>::max() / 2; ++i) {
        coins *= 2;
    }
    return coins;
}
