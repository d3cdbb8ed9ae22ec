/*
 * Shows the hero's face beside a number and redraws that number after each change of the life
 * count.
 */
#include "Classes/scene/CatGame/CGRoleLife.h"

#include "Classes/AnimManager.h"
#include "Classes/DorvinInfoManager.h"
#include "Classes/scene/SceneBase/VKLabel.h"
#include "engine/scene/Sprite.h"

using namespace engine;

bool CGRoleLife::init() {
    setPosition({30, 220});
    int hero = DorvinInfoManager::getInstance()->getCurHeroId();
    Sprite* face =
        Sprite::createWithFrame(AnimManager::getInstance()->getAnimationFrame(AnimType::Down, 1, hero));
    float faceWidth = 0;
    if (face) {
        face->setAnchor({0, 0});
        face->setScale(0.4f);
        addChild(face);
        // The content size leaves out the node's scale, so the factor is applied again; without a
        // face the label starts at x 10.
        faceWidth = face->contentSize().width * 0.4f;
    }
    label_ = VKLabel::create(VKLabelType::Score, 80);
    label_->setAnchor({0, 0});
    label_->setPosition({faceWidth + 10, 0});
    addChild(label_);
    refresh();
    return true;
}

// Also called by continueGame, which gives back the full number of lives before the hero returns.
void CGRoleLife::refresh() {
    lives_ = kStartLives;
    show();
}

void CGRoleLife::addLife() {
    ++lives_;
    show();
}

void CGRoleLife::minusLife() {
    --lives_;
    show();
}

void CGRoleLife::show() {
    label_->setNumber(lives_);
}
