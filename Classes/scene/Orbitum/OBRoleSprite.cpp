/*
 * Moves a figure round the screen's centre and keeps it on its ring. startRunCircle() sets up an
 * endless circling action, and update() feeds it the ring's current radius each frame. Once the
 * figure is dead, update() places it directly instead. The disappear event of its own ring cuts
 * the tie and starts the swallow, which ends in the virtual disappearToCenter().
 */
#include "Classes/scene/Orbitum/OBRoleSprite.h"

#include <cmath>
#include <numbers>

#include "Classes/scene/Orbitum/OBCircleSprite.h"
#include "Classes/scene/SceneBase/VKCircleVarBy.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/input/NotificationCenter.h"

using engine::Vec2;

namespace {

constexpr float kDegrees = 180 / std::numbers::pi_v<float>;
constexpr float kDeadBelowRing = 5;

}  // namespace

OBRoleSprite::~OBRoleSprite() {
    // The handler registered in initRole() captures this, so it must not outlive the figure.
    engine::NotificationCenter::instance().removeAll(this);
}

void OBRoleSprite::initRole(float rotationOffset) {
    ring_ = nullptr;
    rotationOffset_ = rotationOffset;
    dead_ = false;
    scheduleUpdate();
    engine::NotificationCenter::instance().add(
        this, kDisappearEvent, [this](engine::Object* ring) { eventCircleSpriteDisappear(ring); });
}

Vec2 OBRoleSprite::centre() {
    const engine::Size canvas = engine::director().visibleSize();
    return {canvas.width / 2, canvas.height / 2};
}

void OBRoleSprite::startRunCircle(float anglePerSecond, float startAngle) {
    stopActionByTag(kMoveTag);
    circling_ =
        VKCircleVarBy::create(1, centre(), kStartRadius, kStartRadius, anglePerSecond, VarType::Uniform);
    circling_->setChangeRotation(true);
    circling_->setChangeRotationFunc(
        [this](engine::Node* target, float angle) { target->setRotation(angle + rotationOffset_); });
    // With an offset of 90, a start angle of pi/2 gives -90 + 90 = 0: the figure stands upright at
    // the top of the circle.
    setRotation(-startAngle * kDegrees + rotationOffset_);
    setPosition(centre() + Vec2{std::cos(startAngle), std::sin(startAngle)} * kStartRadius);
    run(engine::repeatForever(circling_.get()), kMoveTag);
}

void OBRoleSprite::adjustCircleRadius() {
    if (!ring_) {
        return;
    }
    if (!dead_) {
        if (circling_) {
            circling_->usingChangingRadius(ring_->getCurrentRadius());
        }
        return;
    }
    // The angle is taken from the present position, so a dead figure moves only along its own
    // radius: a ring of radius 200 puts it 195 from the centre.
    const Vec2 offset = position() - centre();
    const float angle = std::atan2(offset.y, offset.x);
    setPosition(centre() +
                Vec2{std::cos(angle), std::sin(angle)} * (ring_->getCurrentRadius() - kDeadBelowRing));
}

void OBRoleSprite::update(float) {
    adjustCircleRadius();
}

void OBRoleSprite::eventCircleSpriteDisappear(engine::Object* ring) {
    // Every listening figure hears of every swallowed ring; only the one tied to it goes on.
    if (ring != ring_) {
        return;
    }
    // Without a ring, adjustCircleRadius() returns at once, so update() can't pull the figure back
    // while moveTo carries it inward.
    ring_ = nullptr;
    stopActionByTag(kMoveTag);
    run(engine::sequence(
        engine::spawn(engine::moveTo(kSwallowTime, centre()), engine::scaleTo(kSwallowTime, kSwallowScale)),
        engine::call([this] { disappearToCenter(); })));
}

void OBRoleSprite::disappearToCenter() {
    removeFromParent();
}
