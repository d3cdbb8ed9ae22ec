/*
 * Keeps one list of kinds that is reshuffled in place at the start of each run and then read in
 * order by the column's counter. The list outlives a round, as the manager is a singleton.
 */
#include "Classes/scene/FlyUp/FUObstacleNodeManager.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "Classes/util/Singleton.h"
#include "engine/core/Log.h"

namespace {

// Must equal the number of kinds listed in the constructor, as it bounds the index into the list.
constexpr int kCycle = 15;

/// The program's 48-bit generator as a source for the standard shuffle.
struct Rand48Source {
    using result_type = uint32_t;
    // min and max must match lrand48's range, 0 to 2^31 - 1, because the shuffle scales its draws
    // by them.
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return 0x7fffffff; }
    result_type operator()() const { return result_type(lrand48()); }
};

}  // namespace

FUObstacleNodeManager* FUObstacleNodeManager::getInstance() {
    return singleton::firstUse<FUObstacleNodeManager>([] { return new FUObstacleNodeManager(); });
}

FUObstacleNodeManager::FUObstacleNodeManager() {
    // Position matters here: refreshData leaves the first entry alone and shuffles the next three
    // and the last eleven apart, so a kind never leaves its section.
    for (int kind : {2, 15, 16, 17, 18, 3, 4, 5, 6, 7, 9, 10, 12, 13, 14}) {
        infos_.push_back({FUObstacleType(kind), 1, 0});
        weightSum_ += 1;
    }
}

FUObstacleNode* FUObstacleNodeManager::createRand(int counter) {
    // Counter 0 shuffles before anything is dealt; counter 17 takes entry 2 of the second run.
    if (counter % kCycle == 0) {
        refreshData();
    }
    lastType_ = infos_[size_t(counter % kCycle)].type;
    return create(lastType_);
}

void FUObstacleNodeManager::refreshData() {
    Rand48Source source;
    std::shuffle(infos_.begin() + 1, infos_.begin() + 4, source);
    std::shuffle(infos_.begin() + 4, infos_.end(), source);
}

FUObstacleType FUObstacleNodeManager::getRandTypeByWeight() {
    // The draw lies between 0 and the weight sum less one. With all weights 1, a draw of 3 is
    // first exceeded when the running sum is 4, which picks the fourth entry.
    const long draw = lrand48() % weightSum_;
    long running = 0;
    for (const FUObstacleInfo& info : infos_) {
        running += info.weight;
        if (running > draw) {
            return info.type;
        }
    }
    engine::check(false, "getRandTypeByWeight");
    return lastType_;
}
