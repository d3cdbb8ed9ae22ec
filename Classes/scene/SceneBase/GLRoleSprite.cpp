/*
 * Shows the current hero's poses and animations, fetched from AnimManager, at a constant height.
 * Pose animations and the jump spin run under kAnimTag, so one can be stopped without touching the
 * hero's movement. Hit flashes go to the hero's parent, while icons and the square trail become
 * its children.
 */
#include "Classes/scene/SceneBase/GLRoleSprite.h"

#include <algorithm>

#include "Classes/DorvinInfoManager.h"
#include "Classes/scene/SceneBase/GLRoleFollowSquare.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Flow.h"
#include "engine/core/Log.h"

using engine::Vec2;

namespace {

constexpr float kBodyFactorX = 0.6f;  // the body covers 60 % of the frame's width
constexpr float kBodyFactorY = 0.9f;
constexpr int kRunFps = 16, kWalkFps = 10;
constexpr float kSpinPerSecond = 720;
constexpr float kDeadTilt = 30;
constexpr float kCrashPoseScale = 0.75f;
constexpr float kHitFlashZ = 1000;

int heroId() {
    return DorvinInfoManager::getInstance()->getCurHeroId();
}

/// The animation with another delay per frame; the cached one stays as it is.
engine::Animation* withDelay(engine::Animation* animation, float delay) {
    // Copies the frames in order, since the animation handed in is shared with other users.
    std::vector<engine::SpriteFrame*> frames;
    for (const auto& frame : animation->frames()) {
        frames.push_back(frame);
    }
    return engine::Animation::create(frames, delay, animation->loops());
}

}  // namespace

bool GLRoleSprite::init(AnimType type, float height, int frame) {
    if (!initWithFrame(AnimManager::getInstance()->getAnimationFrame(type, frame, heroId()))) {
        return false;
    }
    roleHeight_ = height;
    rescale();
    // Must follow rescale(), as showDeadAction() measures its crash pose from this value.
    originRoleScale = scale();
    setScaleFactorX(kBodyFactorX);
    setScaleFactorY(kBodyFactorY);
    uprightFall_ = glRoleDead = objectShift_ = false;
    followSquare_ = nullptr;
    return true;
}

// Frames differ in height, so every change of frame needs a new scale: a height of 120 over a
// frame of 200 gives 0.6. An empty frame leaves the scale alone.
void GLRoleSprite::rescale() {
    float frameHeight = contentSize().height;
    if (frameHeight > 0) {
        setScale(roleHeight_ / frameHeight);
    }
}

void GLRoleSprite::glShowSpriteFrame(AnimType type, int frame) {
    setFrame(AnimManager::getInstance()->getAnimationFrame(type, frame, heroId()));
    rescale();
}

void GLRoleSprite::glRunAnimation(AnimType type, int fps) {
    stopActionByTag(kAnimTag);
    // Clears any angle left by runJumpRotate() or a death tilt.
    setRotation(0);
    // Set before the lookup, so that a missing animation still leaves the right pose.
    glShowSpriteFrame(type, 1);
    engine::Animation* animation = AnimManager::getInstance()->getAnimation(type, heroId());
    if (!animation) {
        return;
    }
    // -1 keeps the animation's own delay; other values must be positive. 16 gives 0.0625 s a
    // frame.
    if (fps != -1) {
        animation = withDelay(animation, 1.0f / float(fps));
    }
    run(engine::repeatForever(engine::animate(animation)), kAnimTag);
}

// Returns the running action so that the caller can change its rate later, or null without a walk
// animation. A frameDelay of 0.1 at rate 2 shows each frame for 0.05 s. A running animation is not
// stopped here.
engine::Speed* GLRoleSprite::runWalkAtRate(float frameDelay, float rate) {
    engine::Animation* walk = AnimManager::getInstance()->getAnimation(AnimType::Walk, heroId());
    if (!walk) {
        return nullptr;
    }
    auto* legs = engine::speed(engine::repeatForever(engine::animate(withDelay(walk, frameDelay))), rate);
    run(legs, kAnimTag);
    return legs;
}

void GLRoleSprite::glRunRunAnim() {
    glRunAnimation(AnimType::Walk, kRunFps);
    rescale();
}

void GLRoleSprite::glRunWalkAnim() {
    glRunAnimation(AnimType::Walk, kWalkFps);
    rescale();
}

void GLRoleSprite::glRunAnimationWithTimes(AnimType type, int times, std::function<void()> end,
                                           float duration) {
    stopActionByTag(kAnimTag);
    glShowSpriteFrame(type, 1);
    engine::Animation* animation = AnimManager::getInstance()->getAnimation(type, heroId());
    if (!animation) {
        // `end` is not called in this case, so nothing vital should hang on it alone.
        return;
    }
    if (duration > 0 && !animation->frames().empty()) {
        // `duration` is the length of one turn, not of all `times`: 0.6 s over 6 frames is 0.1 s
        // each.
        animation = withDelay(animation, duration / float(animation->frames().size()));
    }
    // A negative count becomes 0, as the cast to unsigned would turn it into a huge one.
    engine::FiniteTimeAction* turns =
        engine::repeat(engine::animate(animation), unsigned(std::max(times, 0)));
    if (end) {
        turns = engine::sequence(turns, engine::call(std::move(end)));
    }
    run(turns, kAnimTag);
}

void GLRoleSprite::showStandStatus() {
    // Ends movement too, whereas showJumpStatus() stops the animation alone and lets a jump carry
    // on.
    stopAllActions();
    glShowSpriteFrame(AnimType::Right, 1);
}

void GLRoleSprite::showJumpStatus() {
    stopActionByTag(kAnimTag);
    glShowSpriteFrame(AnimType::Walk, 3);
}

void GLRoleSprite::runJumpRotate() {
    stopActionByTag(kAnimTag);
    glShowSpriteFrame(AnimType::Jump, 1);
    // Two full turns a second, until something stops kAnimTag.
    run(engine::repeatForever(engine::rotateBy(1, kSpinPerSecond)), kAnimTag);
}

void GLRoleSprite::showDeadAction(bool crashPose, bool tilt, float hitScale) {
    glRoleDead = true;
    stopAllActions();
    // Comes before the change of frame, so the flash takes its place and size from the living
    // pose.
    showHitTouch(hitScale);
    glShowSpriteFrame(crashPose ? AnimType::BodyDead : AnimType::FaceDie, 1);
    if (crashPose) {
        // Has to follow glShowSpriteFrame(), which sets the scale itself. An original scale of 0.8
        // becomes 0.6.
        setScale(originRoleScale * kCrashPoseScale);
    }
    if (tilt) {
        setRotation(isFlippedX() ? kDeadTilt : -kDeadTilt);
    }
}

// The position marks the anchor, so the centre is worked out from it, in the parent's space. With
// the anchor at (0.5, 0) and a fact size of 60 x 100 it lies 50 above; a centred anchor adds
// nothing.
Vec2 GLRoleSprite::factCentre() const {
    engine::Size fact = getFactSize(false);
    return position() + Vec2{(0.5f - anchor().x) * fact.width, (0.5f - anchor().y) * fact.height};
}

void GLRoleSprite::runFlashPop(engine::Sprite* flash) {
    // The steps are multiples of the starting scale, so callers set that first. The whole pop
    // lasts 0.2 s.
    float s = flash->scaleX();
    flash->run(engine::sequence(engine::scaleTo(0.075f, 3 * s), engine::scaleTo(0.075f, 1.5f * s),
                                engine::scaleTo(0.05f, 2 * s), engine::removeSelf()));
}

void GLRoleSprite::showHitTouch(float scale) {
    if (!engine::check(parent() != nullptr, "showHitTouch")) {
        return;
    }
    auto* flash = engine::Sprite::create("gl_hittouch.png");
    // Outside the hero, the flash outlives his stopAllActions() and does not turn with him.
    parent()->addChild(flash);
    flash->setGlobalZ(kHitFlashZ);
    flash->setPosition(factCentre());
    flash->setScale(scaleX() * scale);
    runFlashPop(flash);
}

// The flash removes itself after its pop, so the returned pointer is good for 0.2 s at most unless
// the caller holds a reference.
engine::Sprite* GLRoleSprite::showAttackEffect(GLDirection direction, float scale) {
    if (!engine::check(parent() != nullptr, "showAttackEffect")) {
        return nullptr;
    }
    auto* flash = engine::Sprite::create("gl_attackeffect.png");
    parent()->addChild(flash);
    flash->setFlippedX(isFlippedX());
    // The width is the distance for up and down as well.
    float w = getFactSize(false).width;
    Vec2 offset;
    switch (direction) {
        case GLDirection::Left:
            offset = {-w, 0};
            break;
        case GLDirection::Up:
            offset = {0, w};
            flash->setRotation(90);
            break;
        case GLDirection::Right:
            offset = {w, 0};
            break;
        case GLDirection::Down:
            offset = {0, -w};
            flash->setRotation(-90);
            break;
        default:
            break;
    }
    flash->setPosition(factCentre() + offset);
    flash->setScale(scaleX() * scale);
    runFlashPop(flash);
    return flash;
}

void GLRoleSprite::glRunHitAnim() {
    // The 0 keeps the animation's own timing, and the end call goes back to its first frame.
    glRunAnimationWithTimes(
        AnimType::Right, 1, [this] { glShowSpriteFrame(AnimType::Right, 1); }, 0);
    rescale();
    showAttackEffect(isFlippedX() ? GLDirection::Left : GLDirection::Right, 1);
}

void GLRoleSprite::showObject(const std::string& file) {
    auto* icon = GLSPrite::create(file);
    addChild(icon);
    engine::Size size = contentSize();
    float x = size.width / 2 + (objectShift_ ? 50.0f : 0.0f);
    // In the hero's own units: over a frame 200 high, an icon 40 high is centred at 240, its lower
    // edge 20 above the frame.
    icon->setPosition(x, size.height + 20 + icon->contentSize().height / 2);
    icon->run(engine::sequence(engine::fadeTo(0.5f, 0), engine::removeSelf()));
}

void GLRoleSprite::showCoin() {
    showObject("gl_ui_coin.png");
}

void GLRoleSprite::showBone() {
    showObject("de_bone.png");
}

void GLRoleSprite::showFood() {
    showObject("de_chicken.png");
}

void GLRoleSprite::addFollowSquare(float interval, int count) {
    // Only attaches the trail; squares appear once startGenerateSquare() is called on it.
    followSquare_ = GLRoleFollowSquare::create(this, interval, count);
    addChild(followSquare_);
}
