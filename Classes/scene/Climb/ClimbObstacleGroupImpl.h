// The members of the climbing games' column frame; included only by the game's column source,
// which instantiates them for its own column.
#pragma once

#include "Classes/scene/Climb/ClimbObstacleGroup.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "engine/core/Director.h"

// Self makes each obstacle and passes it to placeNext, which counts it; the lowest of them becomes
// the first target.
template <class Self, class Obstacle>
bool ClimbObstacleGroup<Self, Obstacle>::init() {
    counter_ = 0;
    for (int i = 0; i < kAlive; ++i) {
        static_cast<Self*>(this)->addNewObstacle();
    }
    target_ = getObstacle(0);
    return true;
}

template <class Self, class Obstacle>
Obstacle* ClimbObstacleGroup<Self, Obstacle>::getObstacle(size_t i) const {
    return i < children().size() ? static_cast<Obstacle*>(children()[i]) : nullptr;
}

template <class Self, class Obstacle>
void ClimbObstacleGroup<Self, Obstacle>::placeNext(Obstacle* node, float firstY) {
    if (!node) {
        return;
    }
    addChild(node);
    // The counter never goes down when obstacles leave, so heights go on rising: counter 2 gives
    // 3600 + firstY. A null node returns before the count and leaves no gap.
    node->setPosition(0, float(counter_) * kSpacing + firstY);
    node->initType(counter_);
    ++counter_;
}

template <class Self, class Obstacle>
void ClimbObstacleGroup<Self, Obstacle>::update(float) {
    // Passing is checked before the removal, so an obstacle about to leave can still score.
    checkObstacles();
    Obstacle* first = getObstacle(0);
    // In a window 1000 high the lowest obstacle leaves at -500 or below, at most one per frame.
    if (first && first->getWorldPosition().y <= -engine::director().visibleSize().height / 2) {
        first->removeFromParent();
        static_cast<Self*>(this)->addNewObstacle();
    }
}

template <class Self, class Obstacle>
void ClimbObstacleGroup<Self, Obstacle>::checkObstacles() {
    auto* layer = Self::Layer::instance;
    // The topmost obstacle is left out, so i + 1 always names an existing next target.
    for (size_t i = 0; i + 1 < children().size(); ++i) {
        Obstacle* node = getObstacle(i);
        if (node->getPassed() || !node->checkPassed()) {
            continue;
        }
        if (layer && layer->getScoreNode()) {
            layer->getScoreNode()->addScore(1, true);
        }
        target_ = getObstacle(i + 1);
    }
}
