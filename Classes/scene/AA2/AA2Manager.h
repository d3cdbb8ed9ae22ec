// The AA2 game's levels: the counter of the level being played and what each level is
// made of (figures stuck at the start, figures to throw, how fast and how the disc turns).
#pragma once

struct AA2GkInfo {
    int presetCount = 6;
    int queueLength = 6;
    float speed = 120;  // degrees per second
    bool constantSpeed = true;
};

class AA2Manager {
public:
    static AA2Manager* getInstance();

    static constexpr int kLevelsPerStage = 7;
    static constexpr float kTopSpeed = 250;

    void refresh() { level_ = 0; }
    void gotoNextGK() { ++level_; }
    int getLevel() const { return level_; }

    static AA2GkInfo getGkInfo(int level);
    AA2GkInfo getCurGKInfo() const { return getGkInfo(level_); }
    /// The throws of every level before the current one.
    int getScoreBeforeCurGK() const;

private:
    AA2Manager() = default;
    int level_ = 0;
};
