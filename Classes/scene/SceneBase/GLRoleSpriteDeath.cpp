// The death motion and the fall to the floor of GLRoleSprite.
#include <cmath>

#include "Classes/MusicManager.h"
#include "Classes/scene/SceneBase/GLRoleSprite.h"
#include "Classes/scene/SceneBase/GameLayerBase.h"
#include "Classes/scene/SceneBase/VKMoveVarBy.h"
#include "Classes/util/Util.h"
#include "Classes/util/VKMathUtil.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

using engine::Vec2;

namespace {

constexpr float kDropHitScale = 1.35f;
constexpr float kDropBounce = 50;
constexpr float kWholeFallTime = 0.6f;  // falling the window's height
constexpr float kShortestFall = 0.01f;
constexpr float kGameOverDelay = 0.5f;
constexpr Vec2 kLyingAnchor{0.5f, 0.05f};

// Builds a relative move confined to one axis, so that a vertical and a sideways move can share
// one spawn, each with its own easing.
VKMoveVarBy* moveAlong(float duration, Vec2 offset, VarType type, VKMoveVarBy::AxisMode axis) {
    VKMoveVarBy* move = VKMoveVarBy::create(duration, offset, type);
    move->setAxisMode(axis);
    return move;
}

/// The vertical part of the death motion and its length: a rise by `bounce` first when it
/// is at least 1 unit, else a straight fall.
std::pair<engine::FiniteTimeAction*, float> verticalMotion(float t, float dy, float bounce) {
    using Axis = VKMoveVarBy::AxisMode;
    if (bounce < 1) {
        return {moveAlong(t, {0, dy}, VarType::Accelerate, Axis::YOnly), t};
    }
    // A move of no height would otherwise divide by zero.
    float u = VKMathUtil::getInstance()->getFallDuration(std::max(std::fabs(dy), 1.0f), t, bounce);
    // `u` is the time that a fall of `bounce` takes at the pace of a fall of |dy| in `t`. The rise
    // lasts `u` and the fall `u + t`: with t = 0.4 and u = 0.1 they take 0.1 and 0.5, in all 0.6.
    // With dy = -300 and a bounce of 50 the hero rises 50, then falls 350.
    auto* rise = moveAlong(u, {0, bounce}, VarType::Decelerate, Axis::YOnly);
    auto* fall = moveAlong(u + t, {0, dy - bounce}, VarType::Accelerate, Axis::YOnly);
    return {engine::sequence(rise, fall), t + 2 * u};
}

}  // namespace

void GLRoleSprite::glRunDeadAction(float duration, Vec2 target, float bounce, float rotation,
                                   RoleDeadType type, std::function<void()> end, float delay) {
    stopActionByTag(kMoveTag);
    // Measured at the call, before the delay, and played as relative moves: if something else
    // shifts the hero during the delay, it ends off the target by that shift.
    Vec2 d = target - position();
    // Stays an empty delay when the hero is already at the target, so showDeadStatus and `end`
    // still run.
    engine::FiniteTimeAction* motion = engine::delay(0);
    if (d.x != 0 || d.y != 0) {
        auto [vertical, total] = verticalMotion(duration, d.y, bounce);
        std::vector<engine::FiniteTimeAction*> parts{vertical};
        if (std::fabs(d.x) > 1) {
            // Lasts the whole vertical motion, bounce included, so both axes finish together.
            parts.push_back(moveAlong(total, {d.x, 0}, VarType::Uniform, VKMoveVarBy::AxisMode::XOnly));
        }
        if (std::fabs(rotation) >= 0.1f) {
            parts.push_back(engine::rotateBy(total, rotation));
        }
        motion = engine::spawn(parts);
    }
    std::vector<engine::FiniteTimeAction*> steps{engine::delay(delay), motion,
                                                 engine::call([this, type] { showDeadStatus(type); })};
    if (end) {
        steps.push_back(engine::call(std::move(end)));
    }
    run(engine::sequence(steps));
}

void GLRoleSprite::dropToBottom(float floorY, bool pushBack, std::function<void()> end, bool crashSound) {
    stopAllActions();
    if (crashSound) {
        MusicManager::getInstance()->playGlobalCrash();
    }
    if (uprightFall_) {
        showDeadAction(false, false, kDropHitScale);
        setRotation(0);
    } else {
        showDeadAction(true, true, kDropHitScale);
        // Comes before the height is read below, so that `above` is measured from the lying
        // anchor.
        Util::getInstance()->changeAnchorPoint(this, kLyingAnchor);
    }
    float above = positionY() - floorY;
    float windowHeight = engine::director().visibleSize().height;
    float fall =
        above > 0 ? VKMathUtil::getInstance()->getFallDuration(windowHeight, kWholeFallTime, above) : 0;
    // Written as a negation so that a NaN duration is caught too.
    if (!(fall > kShortestFall)) {
        fall = kShortestFall;  // at or below the floor
    }
    if (above < 0) {
        setPositionY(floorY);
        above = 0;
    }
    // A pushed hero 200 above the floor lands 200 / 10 + 30 = 50 to the left. Otherwise the single
    // unit keeps the offset from being zero, so the bounce plays even for a hero already at its
    // target height.
    float targetX = pushBack ? positionX() - (above / 10 + 30) : positionX() - 1;
    float targetY = uprightFall_ ? floorY : floorY - 10;
    if (!end) {
        end = [] {
            // Looked up when the fall ends, since the layer may be gone by then.
            if (GameLayerBase::instance) {
                GameLayerBase::instance->gameOver(kGameOverDelay);
            }
        };
    }
    glRunDeadAction(fall, {targetX, targetY}, kDropBounce, 0, RoleDeadType::Default, std::move(end), 0);
}
