// The CrossRoad hint: drive fast when a fast run from here past the next road meets no car,
// creep when creeping for a moment is safe, and otherwise drive fast. Every car moves on a
// straight line that wraps at the screen's edges, so its place at any time is known.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Classes/scene/CrossRoad/CR2CarSprite.h"
#include "Classes/scene/CrossRoad/CR2RoadGroup.h"
#include "Classes/scene/CrossRoad/CR2RoadNode.h"
#include "Classes/scene/CrossRoad/CR2RoleSprite.h"
#include "Classes/scene/CrossRoad/CrossRoadGameLayer.h"
#include "engine/core/Director.h"
#include "tools/autoplay/Games.h"

namespace autoplay {

namespace {

using engine::Vec2;

constexpr float kStep = 1.0f / 60;
constexpr float kMargin = 12;       // around the hero's box
constexpr float kCreepLook = 0.6f;  // seconds of creeping that must be safe

struct Box {
    Vec2 centre;
    Vec2 half;
};

struct CarModel {
    Box box;  // now
    float speed, from, length, dir;

    /// The car's centre x after `t` seconds.
    float xAt(float t) const {
        const float travelled = std::fmod((box.centre.x - from) * dir + speed * t, length);
        return from + dir * travelled;
    }
};

CarModel modelOf(const CR2CarSprite& car, float width) {
    const engine::Size size = car.contentSize();
    const float sx = car.scaleX(), sy = car.scaleY();
    const Vec2 at = car.worldPosition();
    const float half = size.width * sx / 2;
    const float dir = car.getMirrored() ? -1.f : 1.f;
    return {{at, {half, size.height * CR2CarSprite::kBodyFactorY * sy / 2}},
            car.getSpeed(),
            car.getMirrored() ? width + half : -half,
            width + 2 * half,
            dir};
}

Box heroBox(const CR2RoleCar& car) {
    const float scale = car.scale() * car.parent()->scale();
    const engine::Size size = car.contentSize();
    const float half = CR2RoleCar::kBodyFactor * scale / 2;
    return {car.worldPosition(), {size.width * half + kMargin, size.height * half + kMargin}};
}

/// True when no car meets the hero while the roads rise at `rise` units a second for `time`.
bool clear(const std::vector<CarModel>& cars, const Box& hero, float rise, float time) {
    for (float t = 0; t <= time; t += kStep) {
        for (const CarModel& car : cars) {
            const float dy = car.box.centre.y + rise * t - hero.centre.y;
            if (std::abs(dy) >= car.box.half.y + hero.half.y) {
                continue;
            }
            if (std::abs(car.xAt(t) - hero.centre.x) < car.box.half.x + hero.half.x) {
                return false;
            }
        }
    }
    return true;
}

/// How far the roads must rise until the hero has left the lanes it is in or comes to next.
float distancePastNextRoad(const CR2RoadGroup& group, const Box& hero) {
    float best = 0;
    for (engine::Node* child : group.getRoadsNode()->children()) {
        auto* road = static_cast<CR2RoadNode*>(child);
        const float bottom =
            group.getRoadsNode()
                ->convertToWorld({0, road->positionY() - CR2RoadNode::kLaneHeight * road->getLanes()})
                .y;
        const float past = hero.centre.y + hero.half.y - bottom;
        if (past > 0 && (best == 0 || past < best)) {
            best = past;
        }
    }
    return best;
}

bool wantFast(const CrossRoadGameLayer& layer) {
    const float width = engine::director().visibleSize().width;
    const float s = width / 1080;
    std::vector<CarModel> cars;
    for (engine::Node* road : layer.getRoadGroup()->getRoadsNode()->children()) {
        for (CR2CarSprite* car : static_cast<CR2RoadNode*>(road)->getCars()) {
            cars.push_back(modelOf(*car, width));
        }
    }
    const Box hero = heroBox(*layer.getRoleSprite()->getRoleCar());
    const float fast = s * CR2RoadGroup::kFastSpeed, slow = s * CR2RoadGroup::kSlowSpeed;
    if (clear(cars, hero, fast, distancePastNextRoad(*layer.getRoadGroup(), hero) / fast + 0.1f)) {
        return true;
    }
    return !clear(cars, hero, slow, kCreepLook);
}

}  // namespace

void crossRoadHint(std::vector<Move>& moves) {
    const CrossRoadGameLayer* layer = CrossRoadGameLayer::instance;
    if (!layer || moves.size() < 2 || layer->getRoleSprite()->getGlRoleDead()) {
        return;
    }
    const bool holding = moves[1].kind == MoveKind::Release;
    if (!layer->getGameStart()) {
        std::swap(moves[0], moves[1]);  // the press that takes the card away
        return;
    }
    if (wantFast(*layer) != holding) {
        std::swap(moves[0], moves[1]);
    }
}

}  // namespace autoplay
