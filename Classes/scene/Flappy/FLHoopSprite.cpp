/*
 * Takes a hoop from its reuse to the hero's flight through it. A refresh fits the hoop to a length
 * and clears its count, findLinkedThornGroup ties it to a door, and the check of each frame
 * compares the hoop's edges with the hero's. The hero's side of the hoop's line is counted when
 * the overlap begins and again when it ends; crossing the line in between passes the hoop, which
 * opens the door, fades the hoop out and scores.
 */
#include "Classes/scene/Flappy/FLHoopSprite.h"

#include <cstdlib>

#include "Classes/scene/Flappy/FLRoleSprite.h"
#include "Classes/scene/Flappy/FLScrollBase.h"
#include "Classes/scene/Flappy/FLThornList.h"
#include "Classes/scene/Flappy/FlappyGameLayerBase.h"
#include "Classes/scene/SceneBase/GLBitmask.h"
#include "Classes/scene/SceneBase/GLCoinSprite.h"
#include "Classes/scene/SceneBase/GLThornGroup.h"
#include "Classes/scene/SceneBase/ScoreNode.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/physics/PhysicsBody.h"

using engine::Vec2;

namespace {

constexpr float kTipLength = 25;
constexpr float kTipHalfHeight = 5;
constexpr float kFrontRise = 2;  // the front half's top edge above the hoop's line
constexpr float kPassTime = 0.3f;
constexpr float kCoinRange = 400;

FLRoleSprite* hero() {
    return FlappyGameLayerBase::instance ? FlappyGameLayerBase::instance->getRoleSprite() : nullptr;
}

}  // namespace

bool FLHoopSprite::initWithFile(const std::string& file) {
    if (!Sprite::init(file)) {
        return false;
    }
    door_.reset();
    coin_ = nullptr;
    passed_ = false;
    return true;
}

void FLHoopSprite::refresh(float length) {
    length_ = length;
    visited_ = spareA_ = spareB_ = false;
}

// Needs a running layer with its thorn list made, as neither is tested here. The list searches
// onward from the last door it gave out, so hoops have to be linked from left to right.
void FLHoopSprite::findLinkedThornGroup(float x) {
    door_ = FlappyGameLayerBase::instance->getThornList()->getNextThornDoorIndex(x);
    door_->extendToDoor();
}

void FLHoopSprite::addCoinSprite() {
    FLScrollBase* world = FlappyGameLayerBase::instance->getScrollBase();
    // The draw divided by 2^31 spans 0 to 1: a draw of 1073741824 gives 0.5 and puts the coin 200
    // above the hoop.
    float height = float(lrand48()) / 2147483648.0f * kCoinRange;
    Vec2 at = world->convertToLocal(worldPosition()) + Vec2{0, height};
    coin_ = GLCoinSprite::generateCoinSprite(world, at, GLCoinActionType::None, true, true);
}

bool FLHorHoopSprite::init() {
    if (!initWithFile("fl_circle01.png")) {
        return false;
    }
    setGlobalZ(kBackGlobalZ);
    setAnchor({0.5f, 0});
    float w = contentSize().width, h = contentSize().height;
    front_ = GLSPrite::create("fl_circle02.png");
    front_->setGlobalZ(kFrontGlobalZ);
    // The back half stands on the hoop's line and the front half hangs from it. The hero's global
    // z of 1 lies between theirs, so it is drawn inside the ring.
    front_->setAnchor({0.5f, 1});
    front_->setPosition(w / 2, kFrontRise);
    addChild(front_);
    Vec2 left[] = {
        {-w / 2, -h / 2 + kTipHalfHeight}, {-w / 2, -h / 2 - kTipHalfHeight}, {-w / 2 + kTipLength, -h / 2}};
    Vec2 right[] = {
        {w / 2, h / 2 + kTipHalfHeight}, {w / 2, h / 2 - kTipHalfHeight}, {w / 2 - kTipLength, h / 2}};
    tiePhysicsPolygon(kTouchableBitmask, kBackTag, left, 3, false, true);
    front_->tiePhysicsPolygon(kTouchableBitmask, kFrontTag, right, 3, false, true);
    setBodiesEnabled(false);
    return true;
}

void FLHorHoopSprite::setOpacity(uint8_t opacity) {
    FLHoopSprite::setOpacity(opacity);
    if (front_) {
        front_->setOpacity(opacity);
    }
}

void FLHorHoopSprite::refresh(float length) {
    // Setting scale and opacity afresh also undoes the growth and fade that onPassed leaves on a
    // reused hoop. A length of 300 on a picture 200 wide gives a scale of 1.5.
    setScale(length / contentSize().width);
    FLHoopSprite::refresh(length);
    setOpacity(255);
    setBodiesEnabled(false);
    side_ = 0;
    passed_ = false;
}

void FLHorHoopSprite::setBodiesEnabled(bool enabled) {
    for (GLSPrite* half : {static_cast<GLSPrite*>(this), front_}) {
        if (half->physicsBody()) {
            half->physicsBody()->setEnabled(enabled);
        }
    }
}

void FLHorHoopSprite::check(float) {
    if (passed_ || !hero()) {
        return;
    }
    // The tips stay harmless until the hoop's left edge reaches the window's right side.
    if (getWorldBoundBox(false).origin.x <= engine::director().visibleSize().width && physicsBody() &&
        !physicsBody()->isEnabled()) {
        setBodiesEnabled(true);
    }
    checkRoleEnter();
    // The leave is counted before the pass is tested: a hero who clears the line only in the frame
    // that ends the overlap has a side_ of 0 and does not pass.
    checkRoleLeave();
    checkRolePass();
    if (passed_) {
        onPassed();
    }
    preWorldX_ = worldPosition().x;
}

void FLHorHoopSprite::onPassed() {
    if (door_) {
        door_->openDoor();
    }
    visited_ = true;
    // The bodies go off before the hoop grows, so its widening tips cannot hit the hero who has
    // just passed.
    setBodiesEnabled(false);
    run(engine::spawn(engine::fadeTo(kPassTime, 0), engine::scaleTo(kPassTime, scaleX() * 2)));
    FlappyGameLayerBase::instance->getScoreNode()->addScore(1, false);
}

void FLHorHoopSprite::countSide() {
    side_ += hero()->worldPosition().y < positionY() ? -1 : 1;
}

void FLHorHoopSprite::checkRoleEnter() {
    float half = getFactSize(false).width / 2;
    float heroRight = hero()->worldPosition().x + hero()->getFactSize(false).width / 2;
    // The hero's x is fixed, so the hoop's edge of the last frame can be held against the hero's
    // present edge. This holds in the one frame in which the edges meet, however far the hoop
    // moved.
    if (preWorldX_ - half > heroRight && worldPosition().x - half <= heroRight) {
        countSide();
    }
}

void FLHorHoopSprite::checkRoleLeave() {
    float half = getFactSize(false).width / 2;
    float heroLeft = hero()->worldPosition().x - hero()->getFactSize(false).width / 2;
    if (preWorldX_ + half > heroLeft && worldPosition().x + half <= heroLeft) {
        countSide();
    }
}

void FLHorHoopSprite::checkRolePass() {
    float heroY = hero()->worldPosition().y;
    float halfHeight = hero()->getFactSize(false).height / 2;
    // Coming in below makes side_ -1, and leaving then makes it -2 below or 0 above, so neither
    // case matches any more. With the line at 500 and a hero 120 high, one who came in below
    // passes from a y of 560 on.
    passed_ = (heroY - halfHeight >= positionY() && side_ == -1) ||
              (heroY + halfHeight <= positionY() && side_ == 1);
}
