/*
 * Gives an AA2 figure its poses: waiting in the queue, stuck as a pin, or falling after a hit. The
 * poses are single frames, and dropAway is a timed fall that ends the game.
 */
#include "Classes/scene/AA2/AA2RoleSprite.h"

#include "Classes/MusicManager.h"
#include "Classes/scene/SceneBase/GameLayerBase.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr float kScaleFactorX = 0.6f, kScaleFactorY = 0.8f;
constexpr float kHitScale = 1.35f;
constexpr float kDropTime = 0.4f;
constexpr float kDropBack = 200;

}  // namespace

bool AA2RoleSprite::init() {
    if (!GLRoleSprite::init(AnimType::FaceDown, kHeight, 1)) {
        return false;
    }
    setAnchor({0.5f, 1.0f});
    setScaleFactorX(kScaleFactorX);
    setScaleFactorY(kScaleFactorY);
    return true;
}

void AA2RoleSprite::runHand() {
    // A running animation would otherwise replace the frame set next.
    stopActionByTag(kAnimTag);
    glShowSpriteFrame(AnimType::Needle, 1);
    // After the frame's own rescale: the pin is long whatever the role height.
    setScale(kHandHeight / contentSize().height);
}

void AA2RoleSprite::runStand() {
    stopActionByTag(kAnimTag);
    glShowSpriteFrame(AnimType::FaceDown, 1);
}

void AA2RoleSprite::dropAway() {
    MusicManager::getInstance()->playGlobalCrash();
    showDeadAction(true, false, kHitScale);  // with the hit mark
    // The anchor is at the top, so at this height below zero the whole figure is under its
    // parent's bottom line.
    float half = contentSize().height * scaleY() / 2;
    run(sequence(moveTo(kDropTime, {positionX() - kDropBack, -half}), call([] {
                     // The layer may be gone by the time the fall ends, so it is looked up then
                     // and checked.
                     if (GameLayerBase::instance) {
                         GameLayerBase::instance->gameOver(0);
                     }
                 })));
}
