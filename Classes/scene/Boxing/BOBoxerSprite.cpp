/*
 * Places the boxer on one side of the column, mirrors him to suit, and offers two endings: a fall,
 * or death on the spot followed by a delayed game over.
 */
#include "Classes/scene/Boxing/BOBoxerSprite.h"

#include "Classes/MusicManager.h"
#include "Classes/scene/SceneBase/GameLayerBase.h"
#include "engine/core/Director.h"

bool BOBoxerSprite::init() {
    if (!GLRoleSprite::init(AnimType::Right, kHeight, 1)) {
        return false;
    }
    setLeft(true);
    return true;
}

void BOBoxerSprite::setLeft(bool left) {
    left_ = left;
    const float middle = engine::director().visibleSize().width / 2;
    setPosition(left ? middle - kReach : middle + kReach, kStandY);
    setFlippedX(!left);
}

void BOBoxerSprite::fight(bool left) {
    setLeft(left);
    glRunHitAnim();
}

void BOBoxerSprite::crashByStone() {
    // A boxer who is already dead neither falls again nor repeats the bump sound.
    if (getGlRoleDead()) {
        return;
    }
    dropToBottom(kCrashFloor, false, nullptr, false);
    MusicManager::getInstance()->playEffect(EffectType::Bump01);
}

void BOBoxerSprite::timeOver() {
    setGlRoleDead(true);
    GameLayerBase::instance->gameOver(kTimeOverDelay);
}
