/*
 * Adds a count of uses to each sector of the numbered disc and shows what is left as the size of
 * its number. The counts start at the manager's kUses, the same constant that fills the target
 * list, so the hits and the targets of a level match.
 */
#include "Classes/scene/ColorNinja02/CN2NumberCircle.h"

#include <cmath>

#include "Classes/scene/ColorNinja02/CN2GuankiaManager.h"
#include "Classes/scene/SceneBase/VKLabel.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"
#include "engine/core/Director.h"

namespace {

constexpr float kUsedShare = 0.5f;
constexpr float kShrinkCurve = 0.7f;

}  // namespace

float CN2NumberCircle::ringRadius() {
    return engine::director().visibleSize().width / 2 - kEdgeGap;
}

bool CN2NumberCircle::init(int count) {
    if (!AANumberCircle::init(count, ringRadius())) {
        return false;
    }
    uses_.assign(size_t(count), CN2GuankiaManager::kUses);
    // Read once the base has built the labels; every later size is a share of this one, not of the
    // current scale.
    baseScale_ = getNumberLabel(0)->scale();
    return true;
}

void CN2NumberCircle::minusNumberRank(int index) {
    const int left = --uses_[size_t(index)];
    // Two uses left would give the full size, one gives 0.5 to the power 0.7, about 0.62 of it,
    // and none gives 0. The count must not go below zero, where the power has no real value.
    const float scale = baseScale_ * std::pow(kUsedShare * float(left), kShrinkCurve);
    getNumberLabel(index)->run(engine::easeBackOut(engine::scaleTo(kShrinkTime, scale)));
}
