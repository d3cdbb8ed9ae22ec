// The enemies of the Battle game's current turn: it places them on the next field, lets a
// random one shoot at the turn's interval and asks for a new turn when the last one is gone.
#pragma once

#include <vector>

#include "Classes/scene/Battle/BAEnemyDataManager.h"
#include "Classes/scene/Battle/BAEnemySprite.h"
#include "Classes/scene/SceneBase/GLNode.h"
#include "engine/core/Object.h"

class BAEnemyGroup : public GLNode {
public:
    static BAEnemyGroup* create() { return engine::create<BAEnemyGroup>(); }
    bool init() { return true; }

    virtual BAEnemyData getEnemyData() const { return enemyData_; }
    int getTurnCount() const { return turnCount_; }
    const std::vector<engine::Ref<BAEnemySprite>>& getEnemys() const { return enemys_; }

    /// The next turn's enemies, bouncing on the field to the right of the present one.
    void generateNewEnemys();
    void startShootForEnemys();
    void stopShootForEnemys();
    void shootBulletUpdate(float dt);
    /// Takes a dead enemy out of the turn; the last one ends it.
    void removeEnemy(BAEnemySprite* enemy);

private:
    std::vector<engine::Ref<BAEnemySprite>> enemys_;
    int turnCount_ = 0;
    BAEnemyData enemyData_;
};
