/*
 * Holds the deal of colours to strengths, which the hero, the enemies and the instruction card
 * share through one static list. shuffleRanks has to run before the card or the hero's colour is
 * asked for, as those index the list directly.
 */
#include "Classes/scene/Ninja/NIRunner.h"

#include <cstdlib>
#include <utility>

#include "Classes/AnimManager.h"
#include "Classes/scene/SceneBase/GLViewUtil.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"

std::vector<int> NIRunner::s_vRanks;

namespace {

constexpr float kLegendGap = 125;

engine::Sprite* enemyFrame(int rank) {
    const int variant = NIRunner::variantOf(NIRunner::s_vRanks[size_t(rank - 1)]);
    return engine::Sprite::createWithFrame(
        AnimManager::getInstance()->getAnimationFrame(AnimType::ColorNinja, 1, variant));
}

}  // namespace

// Filled once a run and then only reshuffled; colour 3 always goes to the hero's rank.
void NIRunner::shuffleRanks() {
    if (s_vRanks.empty()) {
        for (int colour = 1; colour <= kRanks; ++colour) {
            s_vRanks.push_back(colour);
        }
    }
    // Each place swaps with one at or before it, itself included, which makes all orders equally
    // likely apart from the remainder's slight bias.
    for (size_t i = 1; i < s_vRanks.size(); ++i) {
        std::swap(s_vRanks[i], s_vRanks[size_t(lrand48()) % (i + 1)]);
    }
    for (size_t i = 0; i < s_vRanks.size(); ++i) {
        if (s_vRanks[i] == kHeroRank) {
            // Puts colour 3 back in the middle: 3 1 5 2 4 becomes 5 1 3 2 4.
            std::swap(s_vRanks[i], s_vRanks[kHeroRank - 1]);
        }
    }
}

engine::Node* NIRunner::generateListRankNode() {
    engine::Node* legend = engine::Node::create();
    engine::Sprite* weakest = enemyFrame(1);
    weakest->setPosition(-kLegendGap, 0);
    legend->addChild(weakest);
    engine::Sprite* weak = enemyFrame(2);
    weak->setPosition(kLegendGap, 0);
    legend->addChild(weak);
    return legend;
}

// The enemy variants leave no number for colour 3: colours 1, 2, 4 and 5 give variants 1, 2, 3 and
// 4.
int NIRunner::variantOf(int colour) {
    return colour > kHeroRank ? colour - 1 : colour;
}

void NIRunner::initRunner(int rank) {
    setScaleFactorX(kBodyFactor);
    setScaleFactorY(kBodyFactor);
    rank_ = rank;
}

void NIRunner::changeRank(int rank) {
    // Ranks are used as index rank - 1 into the five colours, hence the range.
    engine::check(rank >= 1 && rank <= kRanks, "changeRank");
    rank_ = rank;
}

void NIRunner::shark() {
    GLViewUtil::getInstance()->shakeNode(this, GLViewUtil::kShakeForever);
}
