// The mini-game registry: every game's row, built once at first use in the device language,
// and the order in which the home screens list the games.
#pragma once

#include <map>
#include <vector>

#include "Classes/GameInfo.h"
#include "Classes/GameType.h"
#include "Classes/util/Language.h"

class GameInfoManager {
public:
    static GameInfoManager* getInstance();

    /// The row of the current game; a type without a row gets an empty one, which stays.
    GameInfo& getCurGameInfo();

    std::map<GameType, GameInfo> gameInfos;
    std::vector<GameType> menuGames;     // the games that the home screens show, in order
    std::vector<GameType> allMenuGames;  // the full menu order

private:
    explicit GameInfoManager(Language language);
    void load(Language language);
};
