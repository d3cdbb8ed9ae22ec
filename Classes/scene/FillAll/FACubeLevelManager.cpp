/*
 * Fills a table of levels once and answers queries from it, or makes up the data for levels past
 * its end.
 */
#include "Classes/scene/FillAll/FACubeLevelManager.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/util/Singleton.h"

namespace {

constexpr int kLastSize = 8;
constexpr int kLastMonsters = 4;
constexpr float kFastestStep = 0.45f;

}  // namespace

FACubeLevelManager* FACubeLevelManager::getInstance() {
    return singleton::firstUse<FACubeLevelManager>([] { return new FACubeLevelManager(); });
}

FACubeLevelManager::FACubeLevelManager() {
    for (int k = 0; k < 3; ++k) {
        for (int n = 4; n <= 7; ++n) {
            // Sizes 4 to 7 give 1 + 2 + 3 + 4 = 10 levels for each step interval. The limit n - 2
            // also satisfies the check in FAEnemyGroup::generateNewEnemy().
            for (int m = 2; m <= n - 2; ++m) {
                levels_.push_back({n, n, m, 1 - 0.2f * float(k), 0});
            }
        }
    }
}

FAData FACubeLevelManager::getCubeLevel(int level) const {
    if (level >= 1 && level <= getTableSize()) {
        return levels_[size_t(level - 1)];
    }
    // Drawn anew at every call, so two queries for one level may differ.
    int monsters = kLastMonsters + int(lrand48() % 2);
    // Level 31 steps every 0.59 s; from level 45 on the interval stays at 0.45 s.
    float step = std::max(0.6f - 0.01f * float(level - getTableSize()), kFastestStep);
    return {kLastSize, kLastSize, monsters, step, 0};
}
