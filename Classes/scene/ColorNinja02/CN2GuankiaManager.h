// The levels of the numbered ring: how many sectors, how fast the hero runs, and the shuffled
// list of targets, each sector's number twice. Lives for the whole run.
#pragma once

#include <cstddef>
#include <vector>

class CN2GuankiaManager {
public:
    static constexpr int kSectorKinds = 5;  // levels cycle through 3 to 7 sectors
    static constexpr int kFewestSectors = 3;
    static constexpr float kSlowdown = 0.05f;  // per extra sector
    static constexpr float kBaseSpeed = 1300;
    static constexpr float kSpeedStep = 100;  // per cycle of five levels
    static constexpr float kTopSpeed = 1800;
    static constexpr int kUses = 2;  // each number's place in the list

    static CN2GuankiaManager* getInstance();

    /// Back to the first level.
    void refresh();
    void gotoNextGuankia();
    /// Makes the current level: sectors, speed and a fresh target list.
    void refreshGuankiaInfo();
    /// The next target, and on to the one after.
    int getAndPopCurrentNumber();
    bool isGuankiaFinished() const { return next_ >= targets_.size(); }

    int getGuankiaIndex() const { return level_; }
    int getSectorCount() const { return sectors_; }
    /// Along the circle, in units a second.
    float getSpeed() const { return speed_; }
    const std::vector<int>& getTargets() const { return targets_; }
    /// Shuffles the list until no number follows itself and 1 does not come first; answers
    /// the number of shuffles.
    static int shuffleTargets(std::vector<int>& targets);

private:
    CN2GuankiaManager() = default;

    int level_ = 0;
    int sectors_ = kFewestSectors;
    float speed_ = kBaseSpeed;
    std::vector<int> targets_;
    size_t next_ = 0;
};
