/*
 * Plugs this staircase's scroll node, cube group, hero and prop controller into the shared Ladder
 * layer through the create and get overrides. A touch is reduced to the half of the window it hit,
 * and dealTouch then turns the hero, starts the game or resumes it, depending on the base's
 * gameStart and running_.
 */
#include "Classes/scene/Ladder02/LadderGame02LayerBase.h"

#include "Classes/scene/Ladder02/LA2CubeGroup.h"
#include "Classes/scene/Ladder02/LA2PropController.h"
#include "Classes/scene/Ladder02/LA2RoleSprite.h"
#include "Classes/scene/Ladder02/LA2ScrollNode.h"
#include "engine/core/Director.h"

using namespace engine;

LadderGame02LayerBase* LadderGame02LayerBase::instance = nullptr;

LadderGame02LayerBase::~LadderGame02LayerBase() {
    // A newer layer may have registered itself before this one dies, and its pointer must survive.
    if (instance == this) {
        instance = nullptr;
    }
}

bool LadderGame02LayerBase::init() {
    // Set before the base init, so that anything it calls can already find this layer.
    instance = this;
    return LadderGameLayerBase::init(true);
}

bool LadderGame02LayerBase::eventTouchBegan(Touch& touch) {
    if (!touchEnabled_) {
        return false;
    }
    dealTouch(touch.location.x < director().visibleSize().width / 2);
    return true;
}

void LadderGame02LayerBase::dealTouch(bool left) {
    if (gameStart && running_) {
        LARoleSprite::changeDirection();
        return;
    }
    // The direction is set first, so that the start or the resume already finds it.
    LARoleSprite::changeDirection(left ? LADirection::Left : LADirection::Right);
    if (!gameStart) {
        startGame();
    } else {
        resumeForRole();
    }
}

LAScrollNode* LadderGame02LayerBase::createScrollNode() const {
    return LA2ScrollNode::create();
}

LACubeGroup* LadderGame02LayerBase::createCubeGroup() const {
    return LA2CubeGroup::create();
}

LARoleSprite* LadderGame02LayerBase::createRoleSprite() const {
    return LA2RoleSprite::create();
}

LAPropController* LadderGame02LayerBase::getPropController() const {
    return LA2PropController::getInstance();
}
