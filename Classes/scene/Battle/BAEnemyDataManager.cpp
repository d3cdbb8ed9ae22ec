/*
 * Hands out one constant enemy record, whatever number is asked for, from a manager created on
 * first use.
 */
#include "Classes/scene/Battle/BAEnemyDataManager.h"

namespace {

constexpr BAEnemyData kEveryTurn{1, 1000, 1.0f};

}  // namespace

BAEnemyDataManager* BAEnemyDataManager::getInstance() {
    static BAEnemyDataManager manager;
    return &manager;
}

BAEnemyData BAEnemyDataManager::getEnemyData(int) const {
    return kEveryTurn;
}
