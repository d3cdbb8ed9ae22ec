// What the game keeps only while it runs: the current game type, the score of the last
// play of each game since launch, and the home grid's scroll offset.
#pragma once

#include <map>

#include "Classes/GameType.h"
#include "engine/core/Geometry.h"

class GlobalData {
public:
    static GlobalData* getInstance();
    virtual ~GlobalData();

    /// Not persisted here: the home screens persist the player's choice themselves.
    virtual GameType getGameType();
    virtual void setGameType(GameType type);

    void refreshGameScore(GameType type, int score);
    /// A game not played since launch reads 0.
    int getGameScore(GameType type);

    /// The coins asked for the n-th revive: 100, 200, 400, ...
    static int needCoinsForRelive(int n);

    engine::Vec2 homeOffset;  // the home grid's content offset
    bool homeBuilt = false;   // the first build of the home grid since launch shows its top

private:
    GlobalData();

    GameType gameType_;
    std::map<GameType, int> lastScores_;
};
