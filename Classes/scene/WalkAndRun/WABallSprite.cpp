/*
 * Gives a ball one of three endless patterns: bouncing on the ground, swelling in the air, or two
 * balls circling a hidden centre. resetStatus wipes what the last pattern left and starts the new
 * one, which sets its own scale, height and actions. Each pattern must also set activeLength, the
 * reach to the right by which WABallGroup spaces and scores the balls.
 */
#include "Classes/scene/WalkAndRun/WABallSprite.h"

#include <cmath>

#include "Classes/scene/SceneBase/GLShuffle.h"
#include "Classes/scene/SceneBase/VKMoveSpeedUp.h"
#include "Classes/scene/SceneBase/VKScaleVarBy.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/physics/PhysicsBody.h"

using engine::Vec2;

namespace {

const char* const kPicture = "or_bounceball.png";
constexpr float kGroundShare = 0.35f;  // of the canvas height
constexpr float kSquashTime = 0.2f, kSquashWide = 1.3f, kSquashLow = 0.7f;
constexpr float kSwellAbove = 410, kSwellSmallest = 100, kSwellStep = 350, kSwellStepTime = 0.45f;
constexpr float kSwellLength = 400, kSwellTurn = 90;  // degrees a second
constexpr float kStarTurnTime = 1.8f;

float canvasHeight() {
    return engine::director().visibleSize().height;
}

float groundY() {
    return kGroundShare * canvasHeight();
}

}  // namespace

bool WABallSprite::init() {
    if (!engine::Sprite::init(kPicture)) {
        return false;
    }
    tiePhysicsCircle(kTouchableBitmask, kBallTag, contentSize().width / 2, false);
    return true;
}

void WABallSprite::resetStatus(int pattern) {
    // The patterns repeat forever, so on a recycled ball the old actions would run on beside the
    // new ones.
    stopAllActions();
    setAnchor({0.5f, 0.5f});
    setOpacity(255);
    setScale(1);
    removeAllChildren();
    setRotation(0);
    if (engine::PhysicsBody* body = physicsBody()) {
        body->setEnabled(true);
    }
    pattern_ = pattern;
    switch (pattern) {
        case Bouncing:
            runUpDownAction();
            break;
        case Swelling:
            runExpandAction();
            break;
        default:
            runShuangxing();
            break;
    }
}

void WABallSprite::runUpDownAction() {
    // Anchored at the bottom, so that the squash presses the ball onto the ground instead of
    // lifting it off.
    setAnchor({0.5f, 0});
    const float diameter = 2 * (50 + 50 * glrandom::fraction());
    setScale(diameter / contentSize().width);
    // Needs a canvas higher than about 770, as a negative height would break the root below. At
    // 1920 the fixed part is 748.
    const float height = (0.65f * canvasHeight() - 500) + 300 * glrandom::fraction();
    // The time grows with the root of the height, as under one constant gravity: 1000 takes 0.5 s
    // each way, 250 takes 0.25 s.
    const float half = 0.5f * std::sqrt(height / 1000);
    bounceHeight_ = height;
    bounceHalfTime_ = half;
    const Vec2 ground = position();
    const float k = scale();
    auto* up = VKMoveSpeedUp::create(half, ground + Vec2(0, height), VKMoveSpeedUp::MoveType::SlowDown,
                                     nullptr, nullptr, VKMoveSpeedUp::kNoStartSpeed, VKMoveSpeedUp::AxisBoth);
    auto* down = VKMoveSpeedUp::create(half, ground, VKMoveSpeedUp::MoveType::SpeedUp, nullptr, nullptr,
                                       VKMoveSpeedUp::kNoStartSpeed, VKMoveSpeedUp::AxisBoth);
    // The squash is relative to k and returns to it, because the scale already carries the ball's
    // diameter.
    run(engine::repeatForever(engine::sequence(up, down,
                                               engine::scaleTo(kSquashTime, kSquashWide * k, kSquashLow * k),
                                               engine::scaleTo(kSquashTime, k))));
    activeLength = diameter / 2;
}

void WABallSprite::runExpandAction() {
    // At its widest, 800, the ball reaches 400 down and so stays 10 above the ground.
    setPositionY(groundY() + kSwellAbove);
    const float width = contentSize().width;
    setScale(kSwellSmallest / width);
    const float step = kSwellStep / width;
    // Two steps up and two down cancel out, so rounds do not drift: the width goes 100, 450, 800,
    // 450, 100 in 1.8 s. Half of 800 is the reach in kSwellLength.
    run(engine::repeatForever(
        engine::sequence(VKScaleVarBy::create(kSwellStepTime, step, VarType::Accelerate),
                         VKScaleVarBy::create(kSwellStepTime, step, VarType::Decelerate),
                         VKScaleVarBy::create(kSwellStepTime, -step, VarType::Accelerate),
                         VKScaleVarBy::create(kSwellStepTime, -step, VarType::Decelerate))));
    run(engine::repeatForever(engine::rotateBy(1, kSwellTurn)));
    activeLength = kSwellLength;
}

// The centre keeps its own body at scale 1, high enough to pass over the hero.
void WABallSprite::runShuangxing() {
    const float a = 50 + 50 * glrandom::fraction();
    const float b = 300 + 100 * glrandom::fraction();
    setOpacity(0);
    // With the arm upright the lower ball just touches the ground: for a 75 and b 350 the centre
    // hangs 425 above it.
    setPositionY(groundY() + a + b);
    const Vec2 centre(contentSize().width / 2, contentSize().height / 2);
    for (float side : {1.0f, -1.0f}) {
        // create runs init but not resetStatus, so a star has its own circle body and no pattern;
        // it only turns with its parent.
        WABallSprite* star = create();
        star->setPosition(centre + Vec2(0, side * b));
        star->setScale(2 * a / star->contentSize().width);
        addChild(star);
    }
    run(engine::repeatForever(engine::rotateBy(kStarTurnTime, -360)));
    // The farthest right a star gets, when the arm is level.
    activeLength = a + b;
}
