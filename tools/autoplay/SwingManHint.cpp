// The SwingMan hint: keep the hero swinging about the next gap's centre, turning once it has
// flown a little past it; close to the pendulums, about the middle between their balls,
// which swing in step. The search finds the moments that miss them.
#include <algorithm>

#include "Classes/scene/SceneBase/GLSPrite.h"
#include "Classes/scene/SwingMan/SMLeadSprite.h"
#include "Classes/scene/SwingMan/SMObstacleGroup.h"
#include "Classes/scene/SwingMan/SMObstacleNode.h"
#include "Classes/scene/SwingMan/SMSwinBall.h"
#include "Classes/scene/SwingMan/SwingManGameLayerBase.h"
#include "engine/core/Director.h"
#include "tools/autoplay/Games.h"

namespace autoplay {

namespace {

constexpr float kPast = 40;       // how far beyond the centre the hero may come to rest
constexpr float kApproach = 700;  // below the pipes, where the pendulums count
constexpr float kSegment = 0.1f;  // until the search's next move

float ballX(const GLSPrite* pipe) {
    if (pipe->children().empty()) {
        return pipe->getWorldPosition().x;
    }
    const auto* pendulum = static_cast<const SMSwinBall*>(pipe->children().front());
    return pendulum->getBall()->getCenterWorldPosition().x;
}

float targetX(const SwingManGameLayerBase& layer, float heroY) {
    const SMObstacleNode* next = layer.getObstacleGroup()->getTargetObstacleNode();
    if (!next) {
        return engine::director().visibleSize().width / 2;
    }
    if (heroY < next->getWorldPosition().y - kApproach) {
        return next->getCenterX();
    }
    return (ballX(next->getLeftPipe()) + ballX(next->getRightPipe())) / 2;
}

/// Where the hero would come to rest after a tap in the next segment: on, then its brake of a
/// sixth of its speed times the time it has flown.
float restingX(const SMLeadSprite& hero) {
    const float sense = hero.getLeft() ? -1 : 1;
    const VKMoveVarBy* move = hero.getMainMove();
    const float t = move ? move->getCurDuration() : 0, v = move ? move->getCurVelocity() : 0;
    const float a = t > 0 ? v / t : 0, later = v + a * kSegment;
    const float travel = v * kSegment + a * kSegment * kSegment / 2 + later * (t + kSegment) / 6;
    return hero.positionX() + sense * travel;
}

}  // namespace

void swingManHint(std::vector<Move>& moves) {
    SwingManGameLayerBase* layer = SwingManGameLayerBase::instance;
    if (!layer || !layer->getLeadSprite() || moves.size() < 2) {
        return;
    }
    const SMLeadSprite& hero = *layer->getLeadSprite();
    const float x = restingX(hero), target = targetX(*layer, hero.getWorldPosition().y);
    const bool past = hero.getLeft() ? x < target - kPast : x > target + kPast;
    if (!hero.getStartJump() || (!hero.getBraking() && past)) {
        std::rotate(moves.begin(), moves.begin() + 1, moves.begin() + 2);
    }
}

}  // namespace autoplay
