/*
 * Lays out one platform with its pooled enemies and referees the hero against them every frame.
 * resetStatus stores size and count, and refreshStatus builds the rest from them. In update a hero
 * in the air is tested for landing first, one on the ground for running off the end, and then the
 * enemies are judged. Each platform does this by itself, so the hero's dead flag is what stops the
 * others once one has ended the round.
 */
#include "Classes/scene/Ninja/NIStick.h"

#include <cstdlib>

#include "Classes/scene/Ninja/NIEnemy.h"
#include "Classes/scene/Ninja/NIRole.h"
#include "Classes/scene/Ninja/NIStickGroup.h"
#include "Classes/scene/Ninja/NinjaGameLayer.h"
#include "engine/core/Director.h"
#include "engine/scene/NineSliceSprite.h"

using engine::Rect;

namespace {

// Ranks 1, 2, 4 and 5 come up about equally often; 3, the hero's own, is never drawn.
int drawEnemyRank() {
    if ((lrand48() & 1) != 0) {
        return int(lrand48() % 2) + 1;  // weaker than the hero
    }
    return int(lrand48() % 2) + 4;
}

}  // namespace

bool NIStick::init() {
    if (!Node::init()) {
        return false;
    }
    ground_ = engine::NineSliceSprite::create("th_ground.png");
    ground_->setAnchor({0, 0});
    addChild(ground_);
    enemyNode_ = engine::Node::create();
    addChild(enemyNode_);
    // All four are made once and then only shown or hidden as the platform is reused.
    for (int i = 0; i < kMaxEnemies; ++i) {
        NIEnemy* enemy = NIEnemy::create();
        enemy->setVisible(false);
        enemyNode_->addChild(enemy);
        enemies_.push_back(enemy);
    }
    return true;
}

Rect NIStick::getWorldBoundBox() const {
    return {worldPosition(), size_};
}

void NIStick::resetStatus(engine::Size size, int count) {
    size_ = size;
    enemyCount_ = count;
    refreshStatus();
}

void NIStick::refreshStatus() {
    ground_->setContentSize(size_);
    resetEnemyStatus();
    enemyNode_->stopAllActions();
    // Taken at the new place, so that moving the platform is not read as the hero running off its
    // end.
    lastBox_ = getWorldBoundBox();
    scheduleUpdate();
}

// The first enemy stands at the right end of the top, each next one 540 further left.
void NIStick::resetEnemyStatus() {
    for (int i = 0; i < kMaxEnemies; ++i) {
        NIEnemy* enemy = enemies_[size_t(i)];
        const bool used = i < enemyCount_;
        enemy->setVisible(used);
        enemy->setRunFast(false);
        if (!used) {
            continue;
        }
        // Rank and position come before refresh, which picks the colour from the one and records
        // the box from the other.
        enemy->changeRank(drawEnemyRank());
        const float half = enemy->contentSize().width * enemy->scaleX() / 2;
        // Two enemies on a platform 1080 wide, each with a half width of 40, stand at x 1040 and
        // 500.
        enemy->setPosition({size_.width - kEnemySpacing * float(i) - half, size_.height});
        enemy->refresh();
        // Only the right-end enemy of a full platform can rush, and only with rank 4 or 5.
        enemy->setRunFast(i == 0 && enemyCount_ == kMaxEnemies && enemy->getRank() > NIRunner::kHeroRank);
    }
}

void NIStick::disableForAllEnemyies() {
    for (NIEnemy* enemy : enemies_) {
        enemy->setDead(true);
        enemy->setVisible(false);
    }
}

void NIStick::update(float) {
    NinjaGameLayer* layer = NinjaGameLayer::instance;
    NIRole* hero = layer ? layer->getRole() : nullptr;
    if (!parent() || !hero || hero->getDead()) {
        return;
    }
    const Rect box = getWorldBoundBox();
    const Rect heroBox = hero->getWorldBoundBox(false);
    if (hero->getJumping()) {
        // The hero stays put, so the platform's end does the crossing: with the hero's left edge
        // at 160, an end at 165 last frame and 155 now starts the fall.
        judgeJump(hero, box, heroBox);
    } else if (heroBox.minX() >= box.maxX() && heroBox.minX() < lastBox_.maxX()) {
        hero->jump(false);  // ran off the end
    }
    // Asked again because judgeJump may just have killed the hero.
    if (!hero->getDead()) {
        judgeEnemies(hero, heroBox);
    }
    lastBox_ = box;
}

void NIStick::judgeJump(NIRole* hero, const Rect& box, const Rect& heroBox) {
    if (heroBox.intersects(box)) {
        const float centre = heroBox.midX();
        // The body's centre decides: over the platform it is a landing, however deep the boxes
        // overlap, and outside it a hit on the side.
        if (centre >= box.minX() && centre <= box.maxX()) {
            hero->stopjump();
            hero->setPositionYWithBottomY(size_.height);
            // Remembers where the hero last landed; continueGame revives it there.
            NinjaGameLayer::instance->getStickGroup()->setTiedStick(this);
        } else {
            hero->drop();
            return;
        }
    }
    const float height = engine::director().visibleSize().height;
    if (heroBox.maxY() < 0) {
        hero->jumpover();
    } else if (heroBox.maxY() >= height) {
        hero->drop();
    }
}

void NIStick::judgeEnemies(NIRole* hero, const Rect& heroBox) {
    for (int i = 0; i < enemyCount_ && !hero->getDead(); ++i) {
        NIEnemy* enemy = enemies_[size_t(i)];
        if (enemy->getDead()) {
            continue;
        }
        const Rect enemyBox = enemy->getWorldBoundBox(false);
        if (enemyBox.intersects(heroBox) && heroBox.minX() <= enemyBox.minX()) {
            // Overlapping counts as a meeting only while the hero's left edge has not passed the
            // enemy's.
            meet(hero, enemy, enemyBox);
        } else if (enemy->getRank() < hero->getRank() && heroBox.minX() - enemyBox.minX() > 0 &&
                   heroBox.minX() - enemyBox.minX() < kPassMargin) {
            // A weaker enemy has got by: with left edges at 160 and 140 the lead is 20, within the
            // margin of 30. Height plays no part, so jumping over it counts too.
            hero->setMissEnemy(enemy);
            enemy->shark();
            hero->miss();
        }
    }
}

// Met from the left: the stronger one wins.
void NIStick::meet(NIRole* hero, NIEnemy* enemy, const Rect& enemyBox) {
    if (hero->getRank() < enemy->getRank()) {
        hero->crash();
    } else if (hero->getRank() > enemy->getRank()) {
        hero->addScore(1, {enemyBox.midX(), enemyBox.maxY()});
        enemy->crash();
    } else {
        hero->crash();
        enemy->crash();
    }
}
