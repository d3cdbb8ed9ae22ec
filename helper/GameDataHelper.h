// The persisted counters and remote settings of the advertisement and rating policy, each a
// value of the key-value store under "GameDataHelperKey_2_<number>". Every write is flushed.
#pragma once

#include <string>

enum class GameDataHelperType : int {
    RateGameOvers = 1001,         // game overs counted for the rating prompt
    LastCheckDay = 1002,          // text: local day of the last remote-settings check
    ChecksThatDay = 1004,         // remote-settings checks made on that day
    Launches = 1005,              // runs of the program
    AdGameOvers = 1008,           // game overs counted for interstitials
    AdTurn = 10001,               // an interstitial on every adTurn-th counted game over
    CommentTurn = 10002,          // the rating prompt on every commentTurn-th counted game over
    BannerWeights = 10003,        // text
    InterstitialWeights = 10004,  // text
    BannerOpenTimes = 10005,      // banners once the launch count exceeds it
    VideoWeights = 10006,         // text
};

/// One persisted value: its key and its defaults.
struct GameModel {
    std::string key;
    int intDefault = 0;
    std::string textDefault;
};

class GameDataHelper {
public:
    static GameDataHelper* getInstance();

    GameModel getmodelByType(GameDataHelperType type) const;
    int getValue(GameDataHelperType type) const;
    void setValue(GameDataHelperType type, int value);
    /// Both answer the new value.
    int addValue(GameDataHelperType type, int amount);
    int minusValue(GameDataHelperType type, int amount);
    std::string getStringValue(GameDataHelperType type) const;
    void setStringValue(GameDataHelperType type, const std::string& text);

private:
    GameDataHelper() = default;
};
