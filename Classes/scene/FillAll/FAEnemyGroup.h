// The monsters of a FillAll level.
#pragma once

#include <vector>

#include "Classes/scene/SceneBase/GLNode.h"

class FAEnemySprite;

class FAEnemyGroup : public GLNode {
public:
    static FAEnemyGroup* create() { return engine::create<FAEnemyGroup>(); }
    ~FAEnemyGroup() override;

    /// Replaces the monsters by the present level's, each on a free cell.
    void generateNewEnemy();
    void removeAllEnemys();
    void stopAllEnemys();
    const std::vector<FAEnemySprite*>& getEnemies() const { return enemies_; }

private:
    std::vector<FAEnemySprite*> enemies_;  // retained, and children
};
