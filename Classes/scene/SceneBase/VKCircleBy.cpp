/*
 * Turns a node around a centre at a steady angular acceleration. The duration is not given but
 * derived in init from the two speeds and the angle; start then reads the angle at which the node
 * stands, and update computes each position afresh from the elapsed time.
 */
#include "Classes/scene/SceneBase/VKCircleBy.h"

#include <cmath>
#include <numbers>

#include "engine/scene/Node.h"

using engine::Vec2;

VKCircleBy* VKCircleBy::create(Vec2 centre, float radius, int direction, float angle, float startSpeed,
                               float endSpeed, int quarterTurns) {
    return engine::create<VKCircleBy>(centre, radius, direction, angle, startSpeed, endSpeed, quarterTurns);
}

bool VKCircleBy::init(Vec2 centre, float radius, int direction, float angle, float startSpeed, float endSpeed,
                      int quarterTurns) {
    centre_ = centre;
    radius_ = radius;
    direction_ = direction;
    angle_ = angle;
    quarterTurns_ = quarterTurns;
    if (radius == 0 || angle == 0) {
        initDuration(0);  // no way to go: the target stays on its start point
        return true;
    }
    startSpeed_ = startSpeed / radius;
    double endSpeedRadians = endSpeed / radius;
    // From v² = u² + 2as in radians: radius 100, speeds 100 and 300 and an angle of 2 give 1 and 3
    // rad/s, an acceleration of (9 - 1) / 4 = 2 and a duration of 1 second.
    acceleration_ = (endSpeedRadians * endSpeedRadians - startSpeed_ * startSpeed_) / (2 * angle);
    double duration = 0;
    if (acceleration_ != 0) {
        duration = (endSpeedRadians - startSpeed_) / acceleration_;
    } else if (startSpeed_ != 0) {
        duration = angle / startSpeed_;
    }
    initDuration(float(duration));
    return true;
}

void VKCircleBy::start(engine::Node* target) {
    IntervalAction::start(target);
    Vec2 d = target->position() - centre_;
    // Multiplied by the direction here and again in update, so the sign cancels for the start
    // angle and turns only the sweep.
    startAngle_ = std::atan2(d.y, d.x) * direction_;
}

void VKCircleBy::update(float t) {
    if (!target_ || duration() <= 0) {
        return;
    }
    double elapsed = double(t) * duration();
    double angle = direction_ * (startAngle_ + startSpeed_ * elapsed + acceleration_ * elapsed * elapsed / 2);
    target_->setPosition(centre_ + Vec2{float(std::cos(angle)), float(std::sin(angle))} * radius_);
    // The target's position setter may have stopped this action.
    if (changeRotation && target_) {
        // The angle grows counterclockwise in radians and the rotation clockwise in degrees, hence
        // the minus.
        target_->setRotation(float(-angle * 180 / std::numbers::pi + 90 * quarterTurns_));
    }
}
