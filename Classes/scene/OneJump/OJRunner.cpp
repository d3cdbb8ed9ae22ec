/*
 * Drives the runner with two separately tagged actions, a repeating step on x and a one-off jump
 * on y, so that a jump plays over the run without replacing it. The jumping_ flag ties them
 * together: runJump sets it and refuses another jump until landed clears it.
 */
#include "Classes/scene/OneJump/OJRunner.h"

#include "Classes/MusicManager.h"
#include "Classes/scene/OneJump/OneJumpGameLayer.h"
#include "Classes/scene/SceneBase/GLBitmask.h"
#include "Classes/scene/SceneBase/VKMoveVarBy.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

VKMoveVarBy* moveOnAxis(float duration, Vec2 offset, VarType type, VKMoveVarBy::AxisMode axis) {
    VKMoveVarBy* move = VKMoveVarBy::create(duration, offset, type);
    move->setAxisMode(axis);
    return move;
}

}  // namespace

bool OJRunner::init(bool rightToLeft) {
    return initWithDirection(rightToLeft);
}

bool OJRunner::initWithDirection(bool rightToLeft) {
    return initRunner(rightToLeft, kHeight, std::nullopt);
}

bool OJRunner::initRunner(bool rightToLeft, float height, std::optional<Vec2> factors) {
    if (!GLRoleSprite::init(AnimType::Walk, height, kStartFrame)) {
        return false;
    }
    if (factors) {
        setScaleFactorX(factors->x);
        setScaleFactorY(factors->y);
    }
    // The body's size is read here, so the scale factors have to be set before this call.
    tiePhysicsBox(kHeroBitmask, kHeroTag, getPhysicsSizeWithScaleFactor(), false);
    jumping_ = false;
    setFlippedX(!rightToLeft);
    return true;
}

void OJRunner::runRun() {
    glRunRunAnim();
    // The step lasts one second, so its x offset is the speed itself: 600 units per second by
    // default.
    auto* step = moveOnAxis(1, {runSpeed(), 0}, VarType::Uniform, VKMoveVarBy::AxisMode::XOnly);
    run(repeatForever(step), kRunTag);
}

void OJRunner::runJump() {
    if (jumping_) {
        return;
    }
    MusicManager::getInstance()->playEffect(EffectType::Jump01);
    jumping_ = true;
    runJumpRotate();
    stopActionByTag(kJumpTag);
    using Axis = VKMoveVarBy::AxisMode;
    float half = jumpHalfTime(), height = jumpHeight();
    // With the default numbers it rises 280 in 0.35 s while slowing and falls 280 in 0.35 s while
    // speeding up. The offsets cancel, so the runner is back at its starting height when landed
    // runs.
    ActionPtr jump = sequence(moveOnAxis(half, {0, height}, VarType::Decelerate, Axis::YOnly),
                              moveOnAxis(half, {0, -height}, VarType::Accelerate, Axis::YOnly),
                              call([this] { landed(); }));
    run(jump, kJumpTag);
}

void OJRunner::landed() {
    jumping_ = false;
    setRotation(0);
    glRunRunAnim();
}

void OJRunner::runDrop() {
    // The target comes from the stored origin and not from the present height, so a runner hit in
    // mid-jump falls to the same line: origin y 160 gives 100.
    dropToBottom(
        originPoint_.y - groundBelow(), jumping_,
        [] {
            if (OneJumpGameLayer::instance) {
                OneJumpGameLayer::instance->dropComplete();
            }
        },
        true);
}
