/*
 * Computes the lap in angles: init turns the speeds into radians per second and derives a constant
 * acceleration and the duration from them. Each start reads the target's actual position for its
 * start angle, so a repeated lap goes on from where the last one ended. The update then works out
 * angle and radius afresh from the elapsed share of the lap.
 */
#include "Classes/scene/OrbitHero/OHCircleBy.h"

#include <cmath>
#include <numbers>

#include "engine/scene/Node.h"

using engine::Vec2;

namespace {

constexpr float kRotationOffset = 75;  // degrees: the runner's feet stay on the track

}  // namespace

OHCircleBy* OHCircleBy::create(Vec2 centre, float radius, float direction, float angle, float startSpeed,
                               float endSpeed, float lossPerLap) {
    return engine::create<OHCircleBy>(centre, radius, direction, angle, startSpeed, endSpeed, lossPerLap);
}

bool OHCircleBy::init(Vec2 centre, float radius, float direction, float angle, float startSpeed,
                      float endSpeed, float lossPerLap) {
    centre_ = centre;
    radius_ = radius;
    direction_ = direction;
    angle_ = angle;
    startSpeed_ = startSpeed / radius;
    float endSpeedRadians = endSpeed / radius;
    // From v² = v0² + 2as. With radius 100, speeds 200 to 400 and a full turn, 2 rises to 4
    // radians per second, the acceleration is 12 / 2 / 6.283 = 0.955 and the lap takes 2 / 0.955 =
    // 2.09 s. Equal speeds give zero acceleration, hence the plain division below.
    acceleration_ = (endSpeedRadians * endSpeedRadians - startSpeed_ * startSpeed_) / 2 / angle;
    float duration =
        acceleration_ != 0 ? (endSpeedRadians - startSpeed_) / acceleration_ : angle / startSpeed_;
    // The first start takes the loss off again.
    lapStartRadius_ = radius + lossPerLap;
    lossPerLap_ = lossPerLap;
    endRadius_ = 0;
    end_ = nullptr;
    finished_ = false;
    return initDuration(duration);
}

void OHCircleBy::setEndFuncAndRadius(std::function<void()> end, float endRadius) {
    end_ = std::move(end);
    endRadius_ = endRadius;
}

void OHCircleBy::start(engine::Node* target) {
    IntervalAction::start(target);
    Vec2 d = target->position() - centre_;
    // The direction is applied here and again in update, so it must be 1 or -1 for the two to
    // cancel at the start. With -1, a target at 90 degrees stores -90, and a quarter lap later
    // stands at 0.
    startAngle_ = std::atan2(d.y, d.x) * direction_;
    lapStartRadius_ -= lossPerLap_;
    // With an end radius of 100, a lap that would begin at 105 or less does not move the target at
    // all.
    if (lapStartRadius_ <= endRadius_ + kEndMargin) {
        finished_ = true;
        if (end_) {
            end_();
        }
    }
}

void OHCircleBy::update(float t) {
    if (finished_ || !target_) {
        return;
    }
    // At t = 1 this equals the start radius of the next lap, so the spiral has no step.
    radius_ = lapStartRadius_ - t * lossPerLap_;
    float u = t * duration();
    float angle = (startSpeed_ * u + acceleration_ * u * u / 2 + startAngle_) * direction_;
    target_->setPosition(centre_ + Vec2{std::cos(angle), std::sin(angle)} * radius_);
    // The position setter may have stopped this lap.
    if (target_) {
        target_->setRotation(kRotationOffset - angle * 180 / std::numbers::pi_v<float>);
    }
}
