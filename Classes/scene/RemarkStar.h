// A star grade of 0 to 5 stars on an arc. On the game-over screen the lit stars pop in one
// after another; elsewhere they show at once. Creating one for a score also raises the
// game's best star count.
#pragma once

#include <array>

#include "Classes/GameType.h"
#include "Classes/scene/SceneBase/GLNode.h"
#include "engine/scene/Sprite.h"

class RemarkStar : public GLNode {
public:
    static RemarkStar* create(GameType type, int score) { return engine::create<RemarkStar>(type, score); }
    /// The grade of the game's stored best score.
    static RemarkStar* create(GameType type);

    virtual bool init(GameType type, int score);
    virtual bool getGameOver() { return gameOver_; }
    virtual void setGameOver(bool gameOver) { gameOver_ = gameOver; }
    virtual int getCurRank() { return curRank_; }

    /// The stars that a score earns in this node's game.
    int getRank(int score);
    void showStar(int count);

    static constexpr int kStarCount = 5;
    static constexpr float kArcRadius = 500;

private:
    std::array<engine::Sprite*, kStarCount> stars_{};  // the lit stars, children of this node
    GameType gameType_ = GameType::None;
    bool gameOver_ = false;
    int curRank_ = 0;
};
