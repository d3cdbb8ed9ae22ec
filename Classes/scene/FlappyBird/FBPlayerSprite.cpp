/*
 * Moves the hero of the pipe game by one sequence per flap: a slowing rise, a speeding fall to the
 * ground, and the landing. A new flap replaces the sequence, so the landing runs only if no flap
 * comes in time. Landing and hitting a pipe both hide the flying figure, start a drop and pause
 * the layer.
 */
#include "Classes/scene/FlappyBird/FBPlayerSprite.h"

#include "Classes/MusicManager.h"
#include "Classes/scene/FlappyBird/FlappyBirdGameLayer.h"
#include "Classes/scene/SceneBase/GLBitmask.h"
#include "Classes/scene/SceneBase/VKMoveVarBy.h"
#include "Classes/util/VKMathUtil.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

namespace {

constexpr float kFallReference = 1.5f;  // window heights fallen in a second
constexpr float kLandingOver = 1.0f;

float windowHeight() {
    return engine::director().visibleSize().height;
}

}  // namespace

bool FBPlayerSprite::init() {
    if (!GLRoleFlySprite::init(kHeight, AnimType::Flappy)) {
        return false;
    }
    tiePhysicsBody(kHeroBitmask, kHeroTag);
    setPosition(startPosition());
    return true;
}

engine::Vec2 FBPlayerSprite::startPosition() {
    // Halfway between the ground's top and the window's top; the pipe row also uses it as the
    // reference for its first gap.
    return {kX, (windowHeight() - kGroundTop) / 2 + kGroundTop};
}

float FBPlayerSprite::fallTime(float height) {
    return VKMathUtil::getInstance()->getFallDuration(kFallReference * windowHeight(), 1, height);
}

void FBPlayerSprite::flappy() {
    MusicManager::getInstance()->playEffect(EffectType::Jump01);
    // A rise that slows to rest lasts as long as a fall from the same height, so fallTime serves
    // both halves.
    float rise = fallTime(kFlap);
    // Measured from the top of the rise to where the hero's lower edge meets the ground. At y 900,
    // with a flap of 200, a ground top of 300 and a height of 120, it would be 740.
    float drop = positionY() + kFlap - kGroundTop - getFactSize(false).height / 2;
    auto* up =
        engine::spawn(VKMoveVarBy::create(rise, {0, kFlap}, VarType::Decelerate), engine::rotateTo(rise, 0));
    auto* down = VKMoveVarBy::create(fallTime(drop), {0, -drop}, VarType::Accelerate);
    stopActionByTag(kMoveTag);
    run(engine::sequence(up, down, engine::call([this] { dropGround(); })), kMoveTag);
}

void FBPlayerSprite::dropGround() {
    setGlRoleDead(true);
    getSwinFlySprite()->setVisible(false);
    MusicManager::getInstance()->playGlobalCrash();
    // Sets the exact resting height before the drop starts from it.
    setPositionY(getFactSize(false).height / 2 + kGroundTop);
    dropToBottom(kGroundTop, true, nullptr, true);
    if (FlappyBirdGameLayer* layer = FlappyBirdGameLayer::instance) {
        layer->pauseGame();
        // The drop's own end asks again, later, and that request replaces this one.
        layer->gameOver(kLandingOver);
    }
}

// Asks for no game over here, unlike dropGround: that is left to the end of the drop.
void FBPlayerSprite::crashToObstacle() {
    getSwinFlySprite()->setVisible(false);
    dropToBottom(kGroundTop, true, nullptr, true);
    if (FlappyBirdGameLayer::instance) {
        FlappyBirdGameLayer::instance->pauseGame();
    }
}
