// The key of a mini-game. The same numbers select the game layer; numbers without a
// name belong to no game. Values are persisted, so they never change.
#pragma once

enum class GameType : int {
    Ladder = 0,
    TwoThree = 1,
    Flappy = 3,
    Relay = 7,
    OnRush = 11,
    CatGame = 14,
    FillAll = 15,
    Battle = 16,
    Orbitum = 17,
    SwingMan = 18,
    Thief = 19,
    JumpingFool = 20,
    StickHero = 21,
    Kungfu = 22,
    Circle = 23,
    CrashCar = 24,
    Ninja = 25,
    JumpBall = 26,
    OneJump = 27,
    SwingRope = 28,
    DodgeBall = 29,
    DoubleEater = 30,
    TrueMan = 31,
    GreedySnake = 32,
    OrbitHero = 33,
    FlyUp = 34,
    WalkAndRun = 35,
    Boxing = 36,
    AA = 37,
    MrJump = 38,
    AA2 = 39,
    CrossRoad = 40,
    CrazyRun = 41,
    NerverDie02 = 42,
    ColorNinja02 = 43,
    OneMoreDash = 44,
    CrossGrids = 45,
    TwoRings = 46,
    FlappyBird = 47,
    LadderManual = 48,
    BallDash = 50,
    SpiderMan = 51,
    Letter = 10000,  // the letter tile of the carousel home; no registry row
    None = 10001,    // no game chosen yet
};

/// The number under which a game type is persisted and formatted into keys.
constexpr int toInt(GameType type) {
    return static_cast<int>(type);
}
