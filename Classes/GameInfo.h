// One row of the mini-game registry: what the frame around a game needs to know of it.
#pragma once

#include <string>
#include <vector>

enum class PhysicsType : int {
    None = 0,  // the game's scene has no physics world
    EngineStepped = 1,
    GameStepped = 2,  // the game advances its world itself
};

enum class LeaderBoardType : int {
    Padded = 0,    // "grp.dorvin06"
    Prefixed = 1,  // "grp.re_dorvin_3"
};

/// The identifier of a game's leaderboard.
struct LeaderBoardInfo {
    std::string identifier;

    LeaderBoardInfo() = default;
    LeaderBoardInfo(LeaderBoardType type, int number);
};

struct GameInfo {
    static constexpr float kDesignWidth = 1080;
    static constexpr float kDesignHeight = 1920;

    int reportNumber = 0;  // the number sent with a score report; not the GameType
    std::string title;
    std::string instruction;
    std::string code;             // prefix of the game's pictures and of its home tile
    std::vector<int> starScores;  // the scores needed for 1 to 5 stars, ascending
    PhysicsType physicsType = PhysicsType::None;
    bool fixedWidth = false;
    bool useAccelerometer = false;
    bool multiTouch = false;
    float designWidth = 0;
    float designHeight = 0;
    LeaderBoardInfo leaderBoard;
    bool showBanner = false;

    /// The empty row of a type that the registry does not know.
    GameInfo() = default;
    GameInfo(int reportNumber, std::string title, std::string instruction, std::string code,
             std::vector<int> starScores, PhysicsType physicsType, bool fixedWidth, bool useAccelerometer,
             bool multiTouch, LeaderBoardInfo leaderBoard);
};
