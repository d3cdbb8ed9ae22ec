// The CrashCar hint: be on the other lane from the ninja that the player will meet next.
// A ninja's lane at the meeting is the one it is heading for, or, when it reaches the end
// of its half circle first, the lane its wave has drawn for it.
#include <cmath>
#include <numbers>
#include <optional>

#include "Classes/scene/CrashCar/CCCarSprite.h"
#include "Classes/scene/CrashCar/CrashCarGameLayer.h"
#include "engine/actions/Flow.h"
#include "tools/autoplay/Games.h"

namespace autoplay {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float angleOf(const CCCarSprite& car) {
    const engine::Vec2 at = car.position() - car.getCarInfo().centre;
    return std::atan2(at.y, at.x);
}

/// `a` brought into [0, period).
float wrap(float a, float period) {
    float r = std::fmod(a, period);
    return r < 0 ? r + period : r;
}

int laneOfRadius(const CCCarSprite& car, float radius) {
    const CarInfo& info = car.getCarInfo();
    return std::abs(radius - info.innerRadius) < std::abs(radius - info.outerRadius) ? CCCarSprite::Inner
                                                                                     : CCCarSprite::Outer;
}

struct Meeting {
    float turns;  // the angle both cover until they meet, in units of the player's own turn
    int lane;
};

Meeting meetingWith(const CCCarSprite& player, const CCCarSprite& enemy) {
    const float factor = enemy.getSpeedAction() ? enemy.getSpeedAction()->factor() : 1;
    const float apart = wrap(angleOf(player) - angleOf(enemy), 2 * kPi);
    const float time = apart / (1 + factor);
    const float toEnd = wrap(enemy.getStartAngle() - angleOf(enemy), kPi) / factor;
    const TrackAction* track = enemy.getTrackAction();
    int lane = laneOfRadius(enemy, track ? track->getTargetRadius() : enemy.getCarInfo().outerRadius);
    if (toEnd < time) {
        lane = enemy.getTrackType();
    }
    return {time, lane};
}

/// The lane to be on, if a meeting is near.
std::optional<int> wantedLane(const CrashCarGameLayer& layer) {
    constexpr float kNear = 1.2f;  // radians of the player's way
    const CCCarSprite& player = *layer.getPlayer();
    std::optional<Meeting> next;
    for (int i = 0; i < CrashCarGameLayer::kEnemyCount; ++i) {
        Meeting m = meetingWith(player, *layer.getEnemy(i));
        if (!next || m.turns < next->turns) {
            next = m;
        }
    }
    if (!next || next->turns > kNear) {
        return std::nullopt;
    }
    return next->lane == CCCarSprite::Inner ? CCCarSprite::Outer : CCCarSprite::Inner;
}

}  // namespace

void crashCarHint(std::vector<Move>& moves) {
    const CrashCarGameLayer* layer = CrashCarGameLayer::instance;
    if (!layer || moves.size() < 2) {
        return;
    }
    if (!layer->getPlayer()->getTrackAction()) {
        std::swap(moves[0], moves[1]);  // the card's tap first
        return;
    }
    std::optional<int> lane = wantedLane(*layer);
    if (lane && *lane != layer->getPlayer()->getTrackType()) {
        std::swap(moves[0], moves[1]);
    }
}

}  // namespace autoplay
