// What a turn of the Battle game brings: how many enemies, how fast their bombs fly and how
// often one of them shoots. Every turn is alike.
#pragma once

struct BAEnemyData {
    int enemyCount = 0;
    float bulletSpeed = 0;    // units per second
    float shootInterval = 0;  // seconds
};

class BAEnemyDataManager {
public:
    static BAEnemyDataManager* getInstance();
    BAEnemyData getEnemyData(int turn) const;

private:
    BAEnemyDataManager() = default;
};
