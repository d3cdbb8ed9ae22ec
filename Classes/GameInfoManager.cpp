/*
 * Converts the constant game rows into GameInfo entries in one language, keyed by game type, and
 * finds the current game's entry by asking GlobalData at each call.
 */
#include "Classes/GameInfoManager.h"

#include <string>

#include "Classes/GameRows.h"
#include "Classes/GlobalData.h"
#include "Classes/util/Singleton.h"

namespace {

std::string text(Language language, const GameTexts& texts) {
    return std::string(inLanguage(language, texts.english, texts.chinese));
}

GameInfo makeInfo(const GameRow& row, Language language) {
    // The two literal false values are fixedWidth and useAccelerometer, which are therefore off
    // for each registered game.
    GameInfo info(row.reportNumber, text(language, row.title), text(language, row.instruction),
                  std::string(row.code), {row.starScores.begin(), row.starScores.end()}, row.physics, false,
                  false, row.multiTouch, LeaderBoardInfo(row.leaderBoard, row.leaderBoardNumber));
    // Replaces the true that the constructor has set.
    info.showBanner = row.showBanner;
    return info;
}

}  // namespace

GameInfoManager* GameInfoManager::getInstance() {
    return singleton::firstUse<GameInfoManager>([] { return new GameInfoManager(deviceLanguage()); });
}

GameInfoManager::GameInfoManager(Language language) {
    load(language);
}

void GameInfoManager::load(Language language) {
    for (const GameRow& row : kGameRows) {
        gameInfos[row.type] = makeInfo(row, language);
    }
    allMenuGames.assign(std::begin(kMenuOrder), std::end(kMenuOrder));
    menuGames = allMenuGames;
}

GameInfo& GameInfoManager::getCurGameInfo() {
    // Indexing inserts an empty entry for an unknown type. References handed out earlier stay
    // valid, as std::map does not move its elements.
    return gameInfos[GlobalData::getInstance()->getGameType()];
}
