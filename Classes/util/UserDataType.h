// The numbers of the persisted player values and per-game values, and their descriptor.
#pragma once

#include <string>

/// A persisted player value. The numbers are part of the stored keys.
enum class UserDataType : int {
    MusicOn = 0,
    EffectsOn = 1,
    LastGameType = 2,
    HeroId = 3,
    Coins = 4,
    LetterOpened = 5,      // the carousel home's closing letter
    PagedHomeVisited = 7,  // the paged home's one-time flag
};

/// A persisted value of one game.
enum class GameObjectType : int {
    BestScore = 0,
    BestStars = 2,  // 0 to 5
    Entered = 3,    // 1 once played
};

/// Where a persisted value lives and what it reads before anything was written.
struct Model {
    std::string key;
    int defaultValue = 0;
};
