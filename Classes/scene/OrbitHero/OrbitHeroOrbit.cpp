// The dotted spiral under OrbitHero's tracks: five turns of ever more points, a dash across
// each pair, the dashes growing longer outward.
#include <cmath>
#include <numbers>

#include "Classes/scene/OrbitHero/OHTracks.h"
#include "Classes/scene/OrbitHero/OrbitHeroGameLayer.h"
#include "Classes/scene/SceneBase/GLSPrite.h"
#include "engine/core/Log.h"
#include "engine/scene/NineSliceSprite.h"

using engine::Vec2;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kInnerOffset = 10;  // the spiral begins this far inside the innermost track
constexpr float kDashWidth = 7.5f;
constexpr float kShortestDash = 10, kLongestDash = 30;
constexpr float kDashTurn = 0.0314159f;  // radians off the pair's direction
constexpr int kBatchCapacity = 29;

}  // namespace

void OrbitHeroGameLayer::drawOrbit() {
    const Vec2 centre = OHTracks::centre();
    float radius = OHTracks::radius(0) - kInnerOffset;
    orbitPoints_.clear();
    for (int turn = 1; turn <= kOrbitTurns; ++turn) {
        const int points = turn * kPointsPerTurnStep;
        for (int i = 0; i < points; ++i) {
            float angle = kPi / 2 + 2 * kPi * float(i) / float(points);
            orbitPoints_.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
            radius += OHTracks::step() / float(points - 1);
        }
    }
    engine::check(orbitPoints_.size() == kOrbitPoints, "drawOrbit");
    addOrbitDashes();
}

void OrbitHeroGameLayer::addOrbitDashes() {
    auto* batch = engine::SpriteBatchNode::create("5.pvr.ccz", kBatchCapacity);
    addChild(batch);
    const int pairs = int(orbitPoints_.size()) / 2;  // the last point has no partner
    for (size_t k = 0; k < size_t(pairs); ++k) {
        Vec2 a = orbitPoints_[2 * k], b = orbitPoints_[2 * k + 1];
        float length = kShortestDash + (kLongestDash - kShortestDash) * float(k) / float(pairs - 1);
        GLSPrite* dash = GLSPrite::create("gl_smallline.png");
        engine::Size picture = dash->contentSize();
        dash->setScaleX(kDashWidth / picture.width);
        dash->setScaleY(length / picture.height);
        dash->setPosition((a + b) / 2);
        float angle = std::atan2(b.y - a.y, b.x - a.x);
        dash->setRotation(90 - (angle - kDashTurn) * 180 / kPi);
        batch->addChild(dash);
    }
}
