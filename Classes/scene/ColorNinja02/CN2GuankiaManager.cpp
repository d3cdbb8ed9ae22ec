/*
 * Turns the level number into a sector count, a speed and a shuffled target list, then deals the
 * targets out in order. refresh() and gotoNextGuankia() change the level and rebuild the rest, so
 * one of them has to run before the first target is asked for. Dealing moves next_ along the list
 * and removes nothing; the level is finished when next_ reaches the end.
 */
#include "Classes/scene/ColorNinja02/CN2GuankiaManager.h"

#include <algorithm>

#include "Classes/scene/SceneBase/GLShuffle.h"
#include "Classes/util/Singleton.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"

namespace {

constexpr float kDesignWidth = 1080;

// Needs a non-empty list, as front() of an empty one is undefined.
bool unfit(const std::vector<int>& targets) {
    return targets.front() == 1 || std::adjacent_find(targets.begin(), targets.end()) != targets.end();
}

}  // namespace

CN2GuankiaManager* CN2GuankiaManager::getInstance() {
    return singleton::firstUse<CN2GuankiaManager>([] { return new CN2GuankiaManager(); });
}

void CN2GuankiaManager::refresh() {
    level_ = 0;
    refreshGuankiaInfo();
}

void CN2GuankiaManager::gotoNextGuankia() {
    ++level_;
    refreshGuankiaInfo();
}

// Every fifth level starts again at three sectors, a little faster; more sectors run slower.
void CN2GuankiaManager::refreshGuankiaInfo() {
    const int kind = level_ % kSectorKinds;
    sectors_ = kind + kFewestSectors;
    const float f = 1 - kSlowdown * float(kind);
    const float s = engine::director().visibleSize().width / kDesignWidth;
    const int rounds = level_ / kSectorKinds;  // whole rounds through the sector kinds
    // The slowdown applies to the cap as well. Level 7 has kind 2 and one whole round: 0.9 x 1400
    // = 1260, under its cap of 1620. The cap is reached from level 25 on, and the result is scaled
    // to the screen's width.
    speed_ = std::min(f * (float(rounds) * kSpeedStep + kBaseSpeed), f * kTopSpeed) * s;
    std::vector<int> targets;
    for (int k = 1; k <= sectors_; ++k) {
        targets.insert(targets.end(), kUses, k);
    }
    const int shuffles = shuffleTargets(targets);
    engine::logDebug("level {}: the targets took {} shuffles", level_, shuffles);
    targets_ = std::move(targets);
    next_ = 0;
}

int CN2GuankiaManager::shuffleTargets(std::vector<int>& targets) {
    int shuffles = 0;
    do {
        glrandom::shuffle(targets);
        ++shuffles;
    } while (unfit(targets));
    return shuffles;
}

int CN2GuankiaManager::getAndPopCurrentNumber() {
    // Past the end the last target is answered again, or 0 if no list was ever made.
    if (!engine::check(!isGuankiaFinished(), "getAndPopCurrentNumber")) {
        return targets_.empty() ? 0 : targets_.back();
    }
    return targets_[next_++];
}
