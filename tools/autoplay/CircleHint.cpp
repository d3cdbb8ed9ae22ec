// The Circle hint: while the hero may charge, the holds whose jump carries its centre nearest
// the middle of the hoop's opening, and over the hoop, come first; otherwise waiting does.
// The charge of a hold of n frames is sqrt(n / 90), as the gauge is eased.
#include <algorithm>
#include <cmath>

#include "Classes/scene/Circle/CIJumpSprite.h"
#include "Classes/scene/Circle/CIPowerNode.h"
#include "Classes/scene/Circle/CIRopeCircleNode.h"
#include "Classes/scene/Circle/CircleGameLayer.h"
#include "engine/core/Director.h"
#include "tools/autoplay/Games.h"

namespace autoplay {

namespace {

constexpr float kFramesPerSecond = 60;

float chargeOf(int frames) {
    const float p = std::sqrt(std::min(1.0f, float(frames) / kFramesPerSecond / CIPowerNode::kChargeTime));
    return std::max(p, CIPowerNode::kLeastCharge);
}

/// How far inside the opening the hero's centre passes, below zero for a miss; a jump that
/// lands short of the hoop, and is tried again from there, counts as a narrow pass.
float slack(const CircleGameLayer& layer, float p) {
    const CIJumpSprite& hero = *layer.getJumpSprite();
    const CIRopeCircleNode& hoop = *layer.getNewestCircle();
    const engine::Vec2 at = hero.getWorldPosition();
    const engine::Vec2 centre = hoop.parent()->convertToWorld(hoop.position());
    const float k = hero.getOriginRoleScale();
    const float w = hero.contentSize().width * k, h = hero.contentSize().height * k;
    const std::vector<engine::Vec2> track = CIJumpSprite::getParaTrack(p);
    const float width = track.back().x, height = track[track.size() / 2].y;
    const float x = centre.x - w / 2 - at.x;
    if (x > width) {
        return 0;  // short: lands before the test
    }
    const float half = width / 2;
    const float y = height * (1 - (x - half) * (x - half) / (half * half));
    const float allowed = hoop.getSize() / 2 - h / 2 - 20;
    const float inside = allowed - std::fabs(at.y + y + h / 2 - centre.y);
    return at.x + width > centre.x ? inside : std::min(inside, 0.0f);
}

}  // namespace

void circleHint(std::vector<Move>& moves) {
    CircleGameLayer* layer = CircleGameLayer::instance;
    CIPowerNode* power = CIPowerNode::instance;
    if (!layer || !power || !layer->getNewestCircle() || !power->getCanTouch() ||
        layer->getJumpSprite()->getGlRoleDead()) {
        return;
    }
    auto value = [layer](const Move& move) {
        return move.kind == MoveKind::Charge ? slack(*layer, chargeOf(move.frames)) : -1e9f;
    };
    std::stable_sort(moves.begin(), moves.end(),
                     [&value](const Move& a, const Move& b) { return value(a) > value(b); });
}

}  // namespace autoplay
