/*
 * Moves the hero with two independent timed moves, a vertical one for the jump and a sideways one
 * for steering, each limited to one axis. setPosition() drives the camera and detects the fall out
 * of the screen, and both report to the layer. A bounce replaces the vertical move with a new one;
 * jumpend() runs when a fall finishes without a bounce.
 */
#include "Classes/scene/JumpBall/JBJumpSprite.h"

#include <algorithm>
#include <cmath>

#include "Classes/MusicManager.h"
#include "Classes/scene/JumpBall/JumpBallGameLayer.h"
#include "Classes/scene/SceneBase/GLBitmask.h"
#include "Classes/scene/SceneBase/GLRoleFollowSquare.h"
#include "Classes/scene/SceneBase/VKMoveSpeedUp.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

using engine::Vec2;

namespace {

engine::Size window() {
    return engine::director().visibleSize();
}

VKMoveSpeedUp* moveAlong(float duration, Vec2 end, VKMoveSpeedUp::MoveType type, int axis) {
    return VKMoveSpeedUp::create(duration, end, type, nullptr, nullptr, VKMoveSpeedUp::kNoStartSpeed, axis);
}

}  // namespace

bool JBJumpSprite::init() {
    if (!GLRoleFlySprite::init(kHeight, AnimType::Flappy)) {
        return false;
    }
    setScaleFactorX(kBodyFactor);
    setScaleFactorY(kBodyFactor);
    tiePhysicsBody(kHeroBitmask, kHeroTag);
    onGround = true;
    // Cleared before the first placement, so setPosition() leaves the camera alone.
    jumpStarted = dead_ = false;
    setPosition(window().width / 2, kStartY);
    runRecycleForReady();
    return true;
}

void JBJumpSprite::setPosition(Vec2 position) {
    GLRoleFlySprite::setPosition(position);
    // Once dead, the hero moves neither the camera nor the record, and the game over is not
    // reported again.
    if (dead_) {
        return;
    }
    if (jumpStarted && parent()) {
        followCamera();
    }
    recordMaxPosY_ = std::max(recordMaxPosY_, position.y);
}

void JBJumpSprite::followCamera() {
    JumpBallGameLayer* layer = JumpBallGameLayer::instance;
    float middle = window().height / 2;
    float worldY = parent()->convertToWorld(position()).y;
    // The world is moved down here and not back up when the hero falls. In a window 1600 high with
    // the hero at 850, it moves by -50 and the hero is at 800 again.
    if (worldY > middle && layer) {
        layer->moveGame(middle - worldY);
        worldY = parent()->convertToWorld(position()).y;
    }
    if (worldY + getFactSize(false).height < 0) {
        dead_ = true;
        MusicManager::getInstance()->playEffect(EffectType::LaDrop);
        if (layer) {
            layer->gameover();
        }
    }
}

float JBJumpSprite::clampedX(float x) const {
    float w = getFactSize(false).width;
    return std::clamp(x, w, window().width - w);
}

void JBJumpSprite::moveX(float x) {
    float target = clampedX(x);
    setFlyFlippedX(target < positionX());
    stopActionByTag(kSideTag);
    if (target == positionX()) {
        return;  // a move of no distance: it stays where it is
    }
    run(moveAlong(kSideTime, {target, 0}, VKMoveSpeedUp::MoveType::SlowDown, VKMoveSpeedUp::AxisX), kSideTag);
}

// The time grows with the root of the distance, which is 800 plus two window heights. At height
// 1600 it is sqrt(4000 / 1600), about 1.58 seconds.
float JBJumpSprite::fallTime() {
    float h = window().height;
    return std::sqrt((kRise + 2 * h) / h);
}

void JBJumpSprite::jump(int kind) {
    JumpBallGameLayer* layer = JumpBallGameLayer::instance;
    // A finished fall switches touches off in jumpend(); a bounce gives the steering back.
    if (kind == kBounce && layer) {
        layer->enableTouch();
    } else if (kind == kFirstJump && getFollowSquare()) {
        getFollowSquare()->startGenerateSquare();
    }
    jumpStarted = true;
    onGround = false;
    float y0 = positionY();
    float h = window().height;
    // Drops the rest of the earlier jump, and with it the pending call to jumpend(), which would
    // switch touches off in mid-air.
    stopActionByTag(kMoveTag);
    run(engine::sequence(
            moveAlong(kRiseTime, {0, y0 + kRise}, VKMoveSpeedUp::MoveType::SlowDown, VKMoveSpeedUp::AxisY),
            engine::call([] {}),
            moveAlong(fallTime(), {0, y0 - 2 * h}, VKMoveSpeedUp::MoveType::SpeedUp, VKMoveSpeedUp::AxisY),
            engine::call([this] { jumpend(); })),
        kMoveTag);
}

void JBJumpSprite::jumpend() {
    onGround = true;
    stopActionByTag(kSideTag);
    if (getFollowSquare()) {
        getFollowSquare()->stopGenerateSquare();
    }
    if (JumpBallGameLayer::instance) {
        JumpBallGameLayer::instance->disableTouch();
    }
}

void JBJumpSprite::relive() {
    if (getFollowSquare()) {
        getFollowSquare()->startGenerateSquare();
    }
}
