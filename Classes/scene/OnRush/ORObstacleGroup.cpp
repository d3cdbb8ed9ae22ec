/*
 * Keeps a moving window of obstacles over the floor. initObstacleSprites() fills it, and update()
 * then marks passed ones, moves next_ along and swaps the oldest for a new one at the far end. The
 * code relies on the children standing in the order they were added: index 0 is the oldest, and
 * the one after a passed obstacle is the next to meet.
 */
#include "Classes/scene/OnRush/ORObstacleGroup.h"

#include "Classes/scene/OnRush/ORGroundGroup.h"
#include "Classes/scene/OnRush/ORGroundSprite.h"
#include "Classes/scene/OnRush/ORObstacleSprite.h"
#include "Classes/scene/OnRush/ORObstacleSpriteManager.h"
#include "engine/core/Log.h"

bool ORObstacleGroup::init(ORGroundGroup* ground) {
    ground_ = ground;
    return true;
}

ORObstacleSprite* ORObstacleGroup::obstacleAt(size_t i) const {
    return static_cast<ORObstacleSprite*>(children()[i]);
}

void ORObstacleGroup::initObstacleSprites() {
    count_ = 0;
    nextGround_ = kFirstGround;
    // Covers tiles 4, 8 and so on up to 40, leaving nextGround_ at 44.
    for (int i = 0; i < kAhead; ++i) {
        addNewObstacleSprite();
    }
    next_ = children().empty() ? nullptr : obstacleAt(0);
}

void ORObstacleGroup::addNewObstacleSprite() {
    ORObstacleSprite* obstacle = ORObstacleSpriteManager::getInstance()->createRand(count_);
    if (obstacle) {
        addChild(obstacle);
        ORGroundSprite* tile = ground_->getGroundSprite(nextGround_);
        obstacle->setPosition(tile ? tile->getGroundPosition()
                                   : engine::Vec2{ORGroundSprite::kWidth * float(nextGround_), 0});
        // The tile is linked before refresh(), because some kinds change or move their tile there.
        obstacle->setLinkedGroundSprite(tile);
        obstacle->refresh();
    }
    // Both counters advance even when no obstacle was made, so the spacing holds and a tile is
    // simply left empty.
    nextGround_ += kGroundStep;
    ++count_;
}

void ORObstacleGroup::update(float) {
    const auto& list = children();
    for (size_t i = 0; i < list.size(); ++i) {
        ORObstacleSprite* obstacle = obstacleAt(i);
        if (!obstacle->getPassed() && obstacle->checkPassed()) {
            next_ = i + 1 < list.size() ? obstacleAt(i + 1) : nullptr;
        }
    }
    if (!engine::check(!list.empty(), "update")) {
        return;
    }
    ORObstacleSprite* oldest = obstacleAt(0);
    // At most one obstacle is replaced per update; dead() takes it out of the children before the
    // new one is added at the end.
    if (convertToWorld(oldest->position()).x < kBehind) {
        oldest->dead();
        addNewObstacleSprite();
    }
}

void ORObstacleGroup::refreshForRoleRelive() {
    for (size_t i = 0; i < children().size(); ++i) {
        obstacleAt(i)->roleRelive();
    }
}
