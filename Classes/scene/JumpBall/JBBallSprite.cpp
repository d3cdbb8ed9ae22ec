/*
 * Takes a cloud from live through squashing and back to live. setLive() makes it new and takes the
 * next number from the shared counter, which sets its size; runDisappearStatus() plays the bounce
 * and ends it in a callback. The GL status tells the game layer whether a contact counts.
 */
#include "Classes/scene/JumpBall/JBBallSprite.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "Classes/MusicManager.h"
#include "Classes/scene/JumpBall/JBBallGroup.h"
#include "Classes/scene/JumpBall/JumpBallGameLayer.h"
#include "Classes/scene/SceneBase/GLActionUtil.h"
#include "Classes/scene/SceneBase/GLBitmask.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

using engine::Vec2;

int JBBallSprite::s_BallNumber = 0;

namespace {

constexpr int kSquashTag = 1;
constexpr int kSwingTag = 2;
constexpr float kShrinkPerCloud = 0.001f;
constexpr float kSmallestShare = 0.4f;
constexpr float kSquashTime = 0.2f;
constexpr float kSquashX = 1.5f, kSquashY = 0.5f;
constexpr float kSquashDrop = 100, kSquashRise = 50;
constexpr float kFadeTime = 0.2f;
constexpr float kSwingTime = 3.5f;

std::string pictureFor(int number) {
    return "jb_cloud_" + std::to_string(number) + ".png";
}

double fraction() {
    return double(lrand48()) / 2147483648.0;
}

}  // namespace

bool JBBallSprite::init() {
    if (!GLSPrite::init(pictureFor(1))) {
        return false;
    }
    setAnchor({0.5f, 0});
    return true;
}

// The share falls by 0.001 a cloud and stays at 0.4 from number 600 on. Number 100 with a picture
// 400 wide gives 200 / 400 * 0.9 = 0.45.
float JBBallSprite::scaleFor(int number, float pictureWidth) {
    return kWidth / pictureWidth * std::max(1 - kShrinkPerCloud * float(number), kSmallestShare);
}

void JBBallSprite::setLive() {
    // A squash still running would go on changing the scale and position of the new cloud.
    stopAllActions();
    ++s_BallNumber;
    ballType_ = kNormalKind;
    // Set before the size is read, since body and scale are worked out from this picture.
    setFrame(pictureFor((lrand48() & 1) ? 1 : 3));
    engine::Size size = contentSize();
    tiePhysicsBox(kTouchableBitmask, kTag, {size.width * kBodyFactor, size.height * kBodyFactor}, false);
    ownScale_ = scaleFor(s_BallNumber, size.width);
    setScale(ownScale_);
    setGLStatus(kLive);
    visited_ = false;
    setOpacity(255);
}

void JBBallSprite::runDisappearStatus() {
    // Switched off before the squash starts, so contacts during its 0.4 seconds neither score nor
    // bounce.
    setGLStatus(kUntouchable);
    MusicManager::getInstance()->playEffect(EffectType::Power);
    visited_ = true;
    float s = ownScale_;
    // Down 100 and up 50: a bounce leaves the cloud 50 lower, while its scale returns to
    // ownScale_.
    std::vector<engine::FiniteTimeAction*> steps{
        engine::spawn(engine::scaleTo(kSquashTime, kSquashX * s, kSquashY * s),
                      engine::moveBy(kSquashTime, {0, -kSquashDrop})),
        engine::spawn(engine::scaleTo(kSquashTime, s, s), engine::moveBy(kSquashTime, {0, kSquashRise}))};
    if (ballType_ == kDoubleKind) {
        steps.push_back(engine::fadeOut(kFadeTime));
    }
    steps.push_back(engine::call([this] {
        if (ballType_ == kNormalKind) {
            setGLStatus(kLive);
        } else if (JumpBallGameLayer::instance) {
            JumpBallGameLayer::instance->getBallGroup()->resetPosition(this);
        }
    }));
    run(engine::sequence(steps), kSquashTag);
}

void JBBallSprite::runNomralStatus() {
    float half = getFactSize(false).width / 2;
    float width = engine::director().visibleSize().width;
    // Half a width in from either edge, so the cloud stays wholly in the window.
    Vec2 a{half, positionY()}, b{width - half, positionY()};
    GLActionUtil::getInstance()->runSpeedSlowStraightLineRepeat(this, a, b, kSwingTime + float(fraction()),
                                                                (lrand48() & 1) != 0, kSwingTag);
}

void JBBallSprite::runRepeatWithTargets(Vec2 a, Vec2 b) {
    // Keeps the speed constant: points 600 apart at speed 300 take 2 seconds.
    float legTime = (b - a).length() / repeatSpeed_;
    GLActionUtil::getInstance()->runUniformStraightLineFromToToFromRepeat(this, position(), a, b, legTime,
                                                                          false, kSwingTag);
}
