/*
 * Deals obstacles by number: createRand takes the entry at n modulo the list's length and shuffles
 * entries_ at the start of each round. With the constructor's single entry n % 1 is 0, so each
 * call shuffles and deals Zhongbai.
 */
#include "Classes/scene/SwingMan/SMObstacleNodeManager.h"

#include <cstdlib>

#include "Classes/scene/SceneBase/GLShuffle.h"
#include "Classes/util/Singleton.h"
#include "engine/core/Log.h"

SMObstacleNodeManager* SMObstacleNodeManager::getInstance() {
    return singleton::firstUse<SMObstacleNodeManager>([] { return new SMObstacleNodeManager(); });
}

SMObstacleNodeManager::SMObstacleNodeManager()
    : entries_{{int(SMObstacleType::Zhongbai), 1, 0}}, weightSum_(1) {}

SMObstacleNode* SMObstacleNodeManager::createRand(int n) {
    const int size = int(entries_.size());
    if (n % size == 0) {
        refreshData();
    }
    lastType_ = SMObstacleType(entries_[size_t(n % size)].type);
    return create(lastType_);
}

void SMObstacleNodeManager::refreshData() {
    glrandom::shuffle(entries_);
}

SMObstacleType SMObstacleNodeManager::getRandTypeByWeight() {
    // weightSum_ must equal the sum of the entry weights: draw lies in 0 to weightSum_ - 1, so
    // running passes it before the list ends.
    const long draw = lrand48() % weightSum_;
    long running = 0;
    for (const Entry& entry : entries_) {
        running += entry.weight;
        if (running > draw) {
            return SMObstacleType(entry.type);
        }
    }
    engine::check(false, "getRandTypeByWeight");
    return lastType_;
}
