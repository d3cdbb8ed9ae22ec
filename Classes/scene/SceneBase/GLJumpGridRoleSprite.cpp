/*
 * Turns a direction into a face and a hop. jumpWithDirection sets the face and picks the jump, and
 * the jump methods build a motion and hand it to runJumpAction, which alone keeps the jumping
 * flag, the delay after landing and the end callback. Horizontal and vertical cell distances come
 * from init and must match the grid, since the hops are relative moves and nothing here snaps the
 * hero to a cell.
 */
#include "Classes/scene/SceneBase/GLJumpGridRoleSprite.h"

#include "Classes/DorvinInfoManager.h"
#include "Classes/scene/SceneBase/VKMoveVarBy.h"
#include "engine/actions/Actions.h"

using engine::Vec2;

namespace {

constexpr float kHopHeight = 30;   // over the cell above or below
constexpr float kSideHeight = 50;  // of a hop to the side
constexpr float kTargetHeight = 100;

engine::FiniteTimeAction* rise(float duration, Vec2 offset) {
    return VKMoveVarBy::create(duration, offset, VarType::Decelerate);
}

engine::FiniteTimeAction* fall(float duration, Vec2 offset) {
    return VKMoveVarBy::create(duration, offset, VarType::Accelerate);
}

}  // namespace

GLJumpGridRoleSprite::GLJumpGridRoleSprite() {
    AnimManager* anims = AnimManager::getInstance();
    int hero = DorvinInfoManager::getInstance()->getCurHeroId();
    // The faces are fetched once, at construction, so choosing another hero later does not change
    // this sprite.
    faceUp_ = anims->getAnimationFrame(AnimType::FaceUp, 1, hero);
    faceDown_ = anims->getAnimationFrame(AnimType::FaceDown, 1, hero);
    faceRight_ = anims->getAnimationFrame(AnimType::FaceRight, 1, hero);
}

bool GLJumpGridRoleSprite::init(GLDirection direction, float gridX, float gridY, float duration,
                                float jumpDelay, std::function<void()> end, float height) {
    if (!GLRoleSprite::init(AnimType::FaceDown, height, 1)) {
        return false;
    }
    gridX_ = gridX;
    gridY_ = gridY;
    duration_ = duration;
    jumpDelay_ = jumpDelay;
    end_ = std::move(end);
    roleJumping = false;
    showSpriteFrameWithDirection(direction);
    // The position is the middle of the bottom edge, so the hero is placed by the point it stands
    // on.
    setAnchor({0.5f, 0});
    return true;
}

void GLJumpGridRoleSprite::showSpriteFrameWithDirection(GLDirection direction) {
    switch (direction) {
        case GLDirection::Left:
            setFrame(faceRight_);
            // There is no picture for left; it is the right one mirrored, so going right has to
            // undo the flip.
            setFlippedX(true);
            break;
        case GLDirection::Up:
            setFrame(faceUp_);
            break;
        case GLDirection::Right:
            setFrame(faceRight_);
            setFlippedX(false);
            break;
        case GLDirection::Down:
            setFrame(faceDown_);
            break;
        default:
            // No frame was changed, so the old face and scale stay.
            return;
    }
    // The faces may differ in size, so the scale is worked out again after a change of frame.
    rescale();
}

void GLJumpGridRoleSprite::jumpWithDirection(GLDirection direction) {
    showSpriteFrameWithDirection(direction);
    switch (direction) {
        case GLDirection::Left:
            jumpLeft();
            break;
        case GLDirection::Up:
            jumpUp();
            break;
        case GLDirection::Right:
            jumpRight();
            break;
        case GLDirection::Down:
            jumpDown();
            break;
        default:
            break;
    }
}

void GLJumpGridRoleSprite::runJumpAction(engine::FiniteTimeAction* jump) {
    roleJumping = true;
    // A jump still under way is dropped together with its landing call, so its end callback never
    // runs. The hero stays at the point it had reached, and a relative hop starts from there.
    stopActionByTag(kMoveTag);
    auto landed = engine::call([this] {
        if (end_) {
            end_();
        }
        roleJumping = false;
    });
    // The flag stays up through the delay too: a jump of 0.3 seconds with a delay of 0.1 keeps it
    // set for 0.4.
    run(engine::sequence(jump, engine::delay(jumpDelay_), landed), kMoveTag);
}

void GLJumpGridRoleSprite::jumpUp() {
    float d = duration_;
    // Overshoots and settles on the cell: with gridY_ = 100 it rises 130 and falls 30, a net 100.
    // The two shares of the time must add up to 1.
    runJumpAction(
        engine::sequence(rise(0.65f * d, {0, gridY_ + kHopHeight}), fall(0.35f * d, {0, -kHopHeight})));
}

void GLJumpGridRoleSprite::jumpDown() {
    float d = duration_;
    // The mirror case: up 30, then down 130, a net -100, with more of the time given to the longer
    // fall.
    runJumpAction(
        engine::sequence(rise(0.4f * d, {0, kHopHeight}), fall(0.6f * d, {0, -gridY_ - kHopHeight})));
}

void GLJumpGridRoleSprite::jumpLeft() {
    runJumpAction(engine::jumpBy(duration_, {-gridX_, 0}, kSideHeight, 1));
}

void GLJumpGridRoleSprite::jumpRight() {
    runJumpAction(engine::jumpBy(duration_, {gridX_, 0}, kSideHeight, 1));
}

void GLJumpGridRoleSprite::jumpStand() {
    float half = duration_ / 2;
    // A hop on the spot: half a cell up and the same down again.
    runJumpAction(engine::sequence(rise(half, {0, gridY_ / 2}), fall(half, {0, -gridY_ / 2})));
}

void GLJumpGridRoleSprite::jumpTarget(Vec2 target) {
    // Unlike the hops this goes to an absolute point, in the parent's space.
    runJumpAction(engine::jumpTo(duration_, target, kTargetHeight, 1));
}
