#include "Classes/GlobalData.h"

#include <limits>

#include "Classes/util/UserData.h"

namespace {

constexpr int kFirstReviveCoins = 100;

}  // namespace

GlobalData* GlobalData::getInstance() {
    static auto* instance = new GlobalData();  // lives for the whole run
    return instance;
}

GlobalData::GlobalData()
    : gameType_(static_cast<GameType>(UserData::getInstance()->getValue(UserDataType::LastGameType))) {}

GameType GlobalData::getGameType() {
    return gameType_;
}

void GlobalData::setGameType(GameType type) {
    gameType_ = type;
}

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
