/*
 * Keeps one turn's enemies in enemys_ and takes them through the turn. generateNewEnemys loads the
 * turn's data, which the shooting timer and each shot then read, so it has to run before
 * startShootForEnemys. Enemies report their own death to removeEnemy, and the one that empties the
 * list stops the timer and hands control to the layer.
 */
#include "Classes/scene/Battle/BAEnemyGroup.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/scene/Battle/BAEnemySprite.h"
#include "Classes/scene/Battle/BALeadSprite.h"
#include "Classes/scene/Battle/BattleGameLayerBase.h"
#include "engine/core/Director.h"

void BAEnemyGroup::generateNewEnemys() {
    enemyData_ = BAEnemyDataManager::getInstance()->getEnemyData(turnCount_);
    ++turnCount_;
    const float field = engine::director().visibleSize().width - 2 * BALeadSprite::kScreenX;
    for (int i = 0; i < enemyData_.enemyCount; ++i) {
        BAEnemySprite* enemy = BAEnemySprite::create();
        // turnCount_ has already gone up, so the first turn counts as 1: on a screen 1080 wide the
        // field is 780 and x is 930, then 1710 a turn later.
        enemy->setPosition(field * float(turnCount_) + BALeadSprite::kScreenX, enemy->getStandPositionY());
        addChild(enemy);
        enemys_.emplace_back(enemy);
        enemy->startJumpAuto();
    }
}

void BAEnemyGroup::startShootForEnemys() {
    schedule(&BAEnemyGroup::shootBulletUpdate, enemyData_.shootInterval);
}

void BAEnemyGroup::stopShootForEnemys() {
    unschedule(&BAEnemyGroup::shootBulletUpdate);
}

void BAEnemyGroup::shootBulletUpdate(float) {
    if (enemys_.empty()) {
        return;
    }
    BAEnemySprite* shooter = enemys_[size_t(lrand48()) % enemys_.size()].get();
    lrand48();  // drawn for an aim that this build does not use
    shooter->shootBullet(enemyData_.bulletSpeed);
}

void BAEnemyGroup::removeEnemy(BAEnemySprite* enemy) {
    std::erase_if(enemys_, [enemy](const engine::Ref<BAEnemySprite>& kept) { return kept.get() == enemy; });
    if (enemys_.empty()) {
        stopShootForEnemys();
        BattleGameLayerBase::instance->prepareForNewTurn();
    }
}
