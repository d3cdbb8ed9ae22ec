// The stick game's hint: wait while the hero cannot hold; then try first the charge whose
// stick ends nearest the centre of the next platform's dot, and the others by nearness.
#include <algorithm>
#include <cmath>

#include "Classes/scene/GuideLayer.h"
#include "Classes/scene/StickHero/SHPowerNode.h"
#include "Classes/scene/StickHero/SHStickNode.h"
#include "Classes/scene/StickHero/StickHeroGameLayer.h"
#include "tools/autoplay/Games.h"

namespace autoplay {

namespace {

constexpr float kFramesToFull = SHPowerNode::kGrowTime * 60;

bool cardShows(const StickHeroGameLayer& layer) {
    const auto& children = layer.children();
    return std::any_of(children.begin(), children.end(),
                       [](engine::Node* child) { return dynamic_cast<GuideLayer*>(child) != nullptr; });
}

/// The stick that a charge of that many frames makes.
float chargedLength(int frames) {
    return SHPowerNode::maxLength() * std::min(1.0f, float(frames) / kFramesToFull);
}

float wantedLength(const StickHeroGameLayer& layer) {
    const auto& sticks = layer.getStickNodes()->children();
    auto* next = static_cast<SHStickNode*>(sticks.back());
    return layer.currentReach().far + next->getTargetX() + StickHeroGameLayer::kFootBehind;
}

}  // namespace

void stickHeroHint(std::vector<Move>& moves) {
    StickHeroGameLayer* layer = StickHeroGameLayer::instance;
    if (!layer || !layer->getSHPowerNode() || moves.empty()) {
        return;
    }
    if (cardShows(*layer)) {
        // Any touch takes the card away: the shortest charge first.
        std::stable_partition(moves.begin(), moves.end(),
                              [](const Move& m) { return m.kind == MoveKind::Charge; });
        return;
    }
    if (!layer->getSHPowerNode()->getCanTouch()) {
        std::stable_partition(moves.begin(), moves.end(),
                              [](const Move& m) { return m.kind == MoveKind::Wait; });
        return;
    }
    float wanted = wantedLength(*layer);
    auto miss = [wanted](const Move& m) {
        return m.kind == MoveKind::Charge ? std::abs(chargedLength(m.frames) - wanted) : 1e9f;
    };
    std::stable_sort(moves.begin(), moves.end(),
                     [&](const Move& a, const Move& b) { return miss(a) < miss(b); });
}

}  // namespace autoplay
