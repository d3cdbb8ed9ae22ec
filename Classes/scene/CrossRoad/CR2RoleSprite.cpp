/*
 * Sets up the hero with its car as a child node and switches it between driving, wrecked and
 * fading in. The physics box sits on the car, while the dead and protected flags sit on the hero,
 * so a contact arrives with the car's tag but is judged by the hero's state.
 */
#include "Classes/scene/CrossRoad/CR2RoleSprite.h"

#include "Classes/scene/SceneBase/GLViewUtil.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

namespace {

constexpr float kFadeTime = 1;

}  // namespace

bool CR2RoleCar::init() {
    if (!GLSPrite::init("cr2_rolecar.png")) {
        return false;
    }
    setScaleFactorX(kBodyFactor);
    setScaleFactorY(kBodyFactor);
    tiePhysicsBox(kHeroBitmask, kRoleCarTag, getPhysicsSizeWithScaleFactor(), false);
    return true;
}

bool CR2RoleSprite::init() {
    if (!GLRoleSprite::init(AnimType::FaceDown, kHeight, 1)) {
        return false;
    }
    const engine::Size canvas = engine::director().visibleSize();
    setPosition({canvas.width / 2, canvas.height / 2 + kTopOffset});
    setGlobalZ(kGlobalZ);
    roleCar_ = CR2RoleCar::create();
    roleCar_->setPosition({contentSize().width / 2, -kCarDrop});
    roleCar_->setScale(kCarScale);
    roleCar_->setGlobalZ(kCarGlobalZ);
    addChild(roleCar_);
    protected_ = false;
    rank_ = 1;
    return true;
}

void CR2RoleSprite::setOpacity(uint8_t opacity) {
    GLRoleSprite::setOpacity(opacity);
    // The opacity is handed on to each child, so the car takes the same value as the hero.
    for (engine::Node* child : children()) {
        child->setOpacity(opacity);
    }
}

void CR2RoleSprite::crashCar() {
    setGlRoleDead(true);
    glShowSpriteFrame(AnimType::FaceDie, 1);
}

void CR2RoleSprite::shark(engine::Node* group) {
    GLViewUtil::getInstance()->changeParent(this, group);
    GLViewUtil::getInstance()->shakeNode(this, kBlinks);
}

void CR2RoleSprite::fadeIn() {
    protected_ = true;
    setOpacity(0);
    run(engine::fadeIn(kFadeTime));
    // This sequence runs beside the fade and clears the flag itself, so both have to use kFadeTime
    // to end together.
    run(engine::sequence(engine::delay(kFadeTime), engine::call([this] { protected_ = false; })));
}
