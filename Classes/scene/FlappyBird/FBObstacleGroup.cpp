/*
 * Lays an endless row of gaps with a fixed ring of pairs. Each placement starts from the pair
 * placed before, in x and in gap height, and raises the count that narrows the gaps. Pairs are
 * placed in child order, so oldest_ walks round the children and points at the leftmost pair.
 */
#include "Classes/scene/FlappyBird/FBObstacleGroup.h"

#include <cmath>
#include <cstdlib>

#include "Classes/scene/FlappyBird/FBObstacle.h"
#include "Classes/scene/FlappyBird/FBPlayerSprite.h"
#include "engine/core/Director.h"

bool FBObstacleGroup::init() {
    last_ = nullptr;
    oldest_ = count_ = 0;
    for (int i = 0; i < kPairCount; ++i) {
        FBObstacleNode* pair = FBObstacleNode::create();
        addChild(pair);
        resetObstacle(pair);
    }
    return true;
}

FBObstacleNode* FBObstacleGroup::getPair(int index) const {
    return static_cast<FBObstacleNode*>(children()[size_t(index)]);
}

float FBObstacleGroup::gapHeight(double r) {
    float height = engine::director().visibleSize().height;
    // In a window 1920 high a draw of 0 gives 725, 0.5 gives 1160, and draws near 1 approach 1595.
    return kLowestGap + (height - kTopMargin - kLowestGap) * float(r);
}

void FBObstacleGroup::resetObstacle(FBObstacleNode* pair) {
    // The first pair has none before it: it stands at the window's right edge and is measured
    // against the hero's starting height.
    float x = engine::director().visibleSize().width;
    float reference = FBPlayerSprite::startPosition().y;
    if (last_) {
        x = last_->positionX() + kSpacing;
        reference = last_->positionY();
    }
    float y = 0, step = 0;
    // Draws again until the gap differs from the last by 100 to 600, so the window must be high
    // enough for some height to fit.
    do {
        y = gapHeight(double(lrand48()) / 2147483648.0);
        step = std::abs(y - reference);
    } while (step < kLeastStep || step > kMostStep);
    pair->setPosition(x, y);
    pair->refresh(count_);
    last_ = pair;
    ++count_;
}

void FBObstacleGroup::updateCheck(float) {
    FBObstacleNode* oldest = getPair(oldest_);
    if (oldest->getWorldPosition().x <= kGoneX) {
        // The index moves on before the pair is placed again, and after 6 it returns to 0.
        oldest_ = (oldest_ + 1) % kPairCount;
        resetObstacle(oldest);
    }
}
