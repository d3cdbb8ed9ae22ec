/*
 * Steers two sprites that are children of the batches, not of the group, so moving the group does
 * not move them: setThornsPosition and extendToDoor copy its x instead. refresh gives the short
 * thorns, extendToDoor turns them into a closed door, and openDoor slides the panels apart from
 * there. update switches the bodies by the group's place in the window.
 */
#include "Classes/scene/SceneBase/GLThornGroup.h"

#include "Classes/MusicManager.h"
#include "Classes/scene/SceneBase/GLThornSprite.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/NineSliceSprite.h"

namespace {

constexpr float kShortThorn = 100;
constexpr float kOpenTime = 0.2f;
constexpr float kRightMargin = 150;  // pairs just right of the window are live already

engine::Size window() {
    return engine::director().visibleSize();
}

}  // namespace

bool GLThornGroup::init(engine::SpriteBatchNode* top, engine::SpriteBatchNode* bottom) {
    top_ = GLThornSprite::create(GLThornType::Top);
    bottom_ = GLThornSprite::create(GLThornType::Bottom);
    top->addChild(top_);
    bottom->addChild(bottom_);
    return true;
}

void GLThornGroup::setThornsPosition(float topLength, float bottomLength) {
    float x = positionX();
    top_->setPosition(x, window().height);
    // A length of 100 with a picture 400 high gives a scale of 0.25.
    top_->setScaleY(topLength / top_->contentSize().height);
    bottom_->setPosition(x, 0);
    bottom_->setScaleY(bottomLength / bottom_->contentSize().height);
}

void GLThornGroup::refresh() {
    for (GLThornSprite* thorn : {top_.get(), bottom_.get()}) {
        thorn->stopAllActions();
        thorn->setVisible(true);
        thorn->changeStatus(GLThornSprite::kThornStatus);
    }
    // Comes last, because changeStatus can reset the vertical scale to 1.
    setThornsPosition(kShortThorn, kShortThorn);
}

void GLThornGroup::extendToDoor() {
    top_->changeStatus(GLThornSprite::kDoorStatus);
    bottom_->changeStatus(GLThornSprite::kDoorStatus);
    float middle = window().height / 2;
    // Door anchors lie on the edges that face each other, so the opening between the panels is 2 *
    // 150 = 300 units.
    top_->setPosition(positionX(), middle + kDoorGap);
    bottom_->setPosition(positionX(), middle - kDoorGap);
}

void GLThornGroup::openDoor() {
    top_->run(engine::moveBy(kOpenTime, {0, kOpenDistance}));
    bottom_->run(engine::moveBy(kOpenTime, {0, -kOpenDistance}));
    MusicManager::getInstance()->playEffect(EffectType::FlOpen);
}

void GLThornGroup::update(float) {
    float x = worldPosition().x;
    bool live = x > 0 && x < window().width + kRightMargin;
    setVisible(live);
    top_->setPhysicsEnabled(live);
    bottom_->setPhysicsEnabled(live);
}
