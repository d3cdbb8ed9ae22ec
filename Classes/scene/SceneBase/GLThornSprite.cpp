/*
 * Switches one sprite between two looks, each with its own picture and anchor. changeStatus goes
 * through changeTexture to showDoor, which ties a physics body, or to showThorn, which removes it.
 * The anchor decides what a position means: a thorn is placed by its root at the window's edge, a
 * door by its inner edge. That is why the length methods hold for a door only.
 */
#include "Classes/scene/SceneBase/GLThornSprite.h"

#include "Classes/scene/SceneBase/GLViewUtil.h"
#include "Classes/util/Util.h"
#include "engine/core/Director.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/SpriteFrame.h"

namespace {

const char* const kThornPicture = "fl_thorn_bottom.png";
const char* const kDoorPicture = "fl_obstacle.png";
constexpr float kThinScale = 0.75f;  // in x, for thorn and door alike

float windowHeight() {
    return engine::director().visibleSize().height;
}

}  // namespace

bool GLThornSprite::init(GLThornType type) {
    if (!Sprite::init(kThornPicture)) {
        return false;
    }
    type_ = type;
    status_ = kThornStatus;
    companion_.reset();
    // Called directly, since changeStatus would return early: the status is already kThornStatus.
    changeTexture();
    return true;
}

void GLThornSprite::changeStatus(int status) {
    if (status == status_) {
        return;
    }
    // Drops the stretch that GLThornGroup::setThornsPosition gave the thorn, so the new picture
    // starts at its own height.
    setScaleY(1);
    status_ = status;
    changeTexture();
}

void GLThornSprite::changeTexture() {
    if (status_ == kDoorStatus) {
        showDoor();
    } else {
        showThorn();
    }
    setScaleX(kThinScale);
}

void GLThornSprite::showDoor() {
    setFrame(Util::getInstance()->getFrame(kDoorPicture));
    // Follows setFrame, because the box takes its size from the door picture.
    tiePhysicsBox(kTouchableBitmask, kHazardTag, contentSize(), false);
    setAnchor(type_ == GLThornType::Bottom ? engine::Vec2{0.5f, 1} : engine::Vec2{0.5f, 0});
    setFlippedX(false);
    setFlippedY(false);
    if (companion_) {
        companion_->setVisible(false);
    }
}

void GLThornSprite::showThorn() {
    removePhysicsBody();
    setFrame(Util::getInstance()->getFrame(kThornPicture));
    bool top = type_ == GLThornType::Top;
    setAnchor(top ? engine::Vec2{0.5f, 1} : engine::Vec2{0.5f, 0});
    setFlippedX(false);
    setFlippedY(top);
    // The companion is placed only here, so one set while the thorn is showing waits for the next
    // return from a door.
    if (companion_) {
        engine::Size size = contentSize();
        companion_->setPosition(size.width, top ? size.height : 0);
        companion_->setAnchor(anchor());
        companion_->setFlippedY(top);
        companion_->setVisible(true);
    }
}

void GLThornSprite::setPhysicsEnabled(bool enabled) {
    if (physicsBody()) {
        physicsBody()->setEnabled(enabled);
    }
}

float GLThornSprite::getPositionYWithLengthForDoor(float length) const {
    // In a window 640 high, a length of 200 puts a bottom door at y = 200 and a top door at 440;
    // getLengthForDoor undoes this.
    return type_ == GLThornType::Bottom ? length : windowHeight() - length;
}

void GLThornSprite::setPosWithLengthForDoor(float length) {
    setPositionY(getPositionYWithLengthForDoor(length));
}

float GLThornSprite::getLengthForDoor() const {
    return type_ == GLThornType::Bottom ? positionY() : windowHeight() - positionY();
}

void GLThornSprite::runFromToForDoor(float a, float b, float c, float speed, bool swap) {
    float x = positionX();
    // c is the starting length, a and b are the turning points; swap makes b the first.
    GLViewUtil::getInstance()->runUpDownAction(this, {x, getPositionYWithLengthForDoor(c)},
                                               {x, getPositionYWithLengthForDoor(a)},
                                               {x, getPositionYWithLengthForDoor(b)}, speed, swap);
}
