/*
 * Holds an extra reference on each monster of the level, so that the pointers in enemies_ stay
 * valid even when the scene lets go of its children.
 */
#include "Classes/scene/FillAll/FAEnemyGroup.h"

#include "Classes/scene/FillAll/FACubeGroup.h"
#include "Classes/scene/FillAll/FAEnemySprite.h"
#include "Classes/scene/FillAll/FillAllGameLayerBase.h"
#include "engine/core/Log.h"

FAEnemyGroup::~FAEnemyGroup() {
    for (FAEnemySprite* enemy : enemies_) {
        enemy->release();
    }
}

void FAEnemyGroup::removeAllEnemys() {
    for (FAEnemySprite* enemy : enemies_) {
        enemy->removeFromParent();
        enemy->release();
    }
    // Without this the destructor would release the same monsters again.
    enemies_.clear();
}

void FAEnemyGroup::generateNewEnemy() {
    removeAllEnemys();
    FACubeGroup* group = FillAllGameLayerBase::instance->getCubeGroup();
    engine::check(group->getMonsters() + 1 < group->getRows(), "generateNewEnemy");
    for (int i = 0; i < group->getMonsters(); ++i) {
        FAEnemySprite* enemy = FAEnemySprite::create();
        enemy->retain();
        enemies_.push_back(enemy);
        addChild(enemy);
        // The hero must be placed by now, because the choice of a cell looks at the hero's
        // position and at the monsters already in the list.
        enemy->appearAndRun();
    }
}

void FAEnemyGroup::stopAllEnemys() {
    for (FAEnemySprite* enemy : enemies_) {
        enemy->stopAndFade();
    }
}
