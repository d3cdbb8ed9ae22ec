/*
 * Moves the player with a single action slot, kMoveTag: tieCircleNode fills it with an endless
 * orbit, and flyWithAngle replaces that with one long straight dash. A bounce is just another
 * flyWithAngle call with a new angle. Contacts reach this class through the game layer, while
 * updateCheck, called from the layer's update, finds the deaths that depend on position alone.
 * Both kinds of death end in deadByAccacking, which also stops the layer's round.
 */
#include "Classes/scene/OneMoreDash/OMDPlayerSprite.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "Classes/MusicManager.h"
#include "Classes/scene/OneMoreDash/OMDArcNode.h"
#include "Classes/scene/OneMoreDash/OMDCircleNode.h"
#include "Classes/scene/OneMoreDash/OneMoreDashGameLayer.h"
#include "Classes/scene/SceneBase/VKCircleVarBy.h"
#include "Classes/scene/SceneBase/VKMoveVarBy.h"
#include "Classes/util/ZPMathUtil.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/physics/PhysicsBody.h"

using engine::Vec2;

namespace {

constexpr float kDegrees = 180 / std::numbers::pi_v<float>;
constexpr float kScaleFactor = 0.9f;
constexpr float kTieBodyPause = 0.01f;
constexpr float kArcBodyPause = 0.15f;
constexpr int kArcSamples = 20;
constexpr float kDeadHitScale = 1.35f;
constexpr float kGameOverDelay = 1.0f;

}  // namespace

bool OMDPlayerSprite::init() {
    if (!GLRoleSprite::init(AnimType::FaceDown, kHeight, 1)) {
        return false;
    }
    setScaleFactorX(kScaleFactor);
    setScaleFactorY(kScaleFactor);
    // The layer accepts a contact only if its first node carries this tag.
    tiePhysicsCircle(kHeroBitmask, kPlayerTag, getPhysicsSizeWithScaleFactor().width / 2, false);
    return true;
}

void OMDPlayerSprite::disablePhysicsForMoment(engine::Node* node, float duration) {
    if (!node->physicsBody()) {
        return;
    }
    node->physicsBody()->setEnabled(false);
    // A call still pending from an earlier pause is dropped, or it would end this one early: a
    // 0.01 s pause followed at once by a 0.15 s one would last only 0.01 s.
    node->stopActionByTag(kEnableTag);
    auto enable = [node] {
        // The body is looked up again because it may be gone by the time the delay ends.
        if (node->physicsBody()) {
            node->physicsBody()->setEnabled(true);
        }
    };
    node->run(engine::sequence(engine::delay(duration), engine::call(enable)), kEnableTag);
}

// The turn starts from the player's present angle round the centre and keeps its top
// pointing outward.
void OMDPlayerSprite::tieCircleNode(OMDCircleNode* circle) {
    tied_ = circle;
    // Unlike tied_, this one survives the dash, so continueGame still finds a circle after a death
    // in flight.
    lastTied_ = circle;
    stopActionByTag(kMoveTag);
    const float radius = circle->getCircleRadius();
    VKCircleVarBy* orbit =
        VKCircleVarBy::create(kOrbitTime, circle->position(), radius, radius, 360, VarType::Uniform);
    orbit->setChangeRotation(true);
    orbit->setChangeRotationFunc([](engine::Node* node, float angle) { node->setRotation(angle + 90); });
    run(engine::repeatForever(orbit), kMoveTag);
    disablePhysicsForMoment(this, kTieBodyPause);
}

void OMDPlayerSprite::flyToNextCircleNode() {
    MusicManager::getInstance()->playEffect(EffectType::Jump01);
    dashing_ = true;
    // With no circle tied both differences are zero, atan2 gives 0 and the dash goes to the right.
    const Vec2 centre = tied_ ? tied_->position() : position();
    flyWithAngle(std::atan2(positionY() - centre.y, positionX() - centre.x));
    tied_.reset();
}

void OMDPlayerSprite::flyWithAngle(float angle) {
    dashAngle_ = angle;
    // Turns a counter-clockwise angle from the x axis into a clockwise rotation from upright:
    // straight up (pi/2) gives 0, straight right (0) gives 90.
    setRotation(90 - angle * kDegrees);
    stopActionByTag(kMoveTag);
    const Vec2 target = position() + Vec2{std::cos(angle), std::sin(angle)} * kDashDistance;
    // 5000 units at 4000 per second take 1.25 s.
    auto* dash = VKMoveVarTo::create(kDashDistance / kDashSpeed, target, VarType::Uniform);
    run(engine::sequence(dash, engine::call([] {})), kMoveTag);
}

// The arc is sampled in the world from its circle's centre, along its present turn.
void OMDPlayerSprite::hitByArcNode(engine::Node* body) {
    // The arc's body is paused, not the player's, so the same arc cannot bounce the player again
    // for 0.15 s while other bodies still can be met.
    disablePhysicsForMoment(body, kArcBodyPause);
    auto* arc = static_cast<OMDArcNode*>(body->parent());
    engine::Node* circle = arc ? arc->parent() : nullptr;
    if (!circle) {
        return;
    }
    const Vec2 centre = circle->worldPosition();
    std::vector<Vec2> polyline;
    for (int i = 0; i < kArcSamples; ++i) {
        // Node rotation is clockwise in degrees, hence the minus and the division; the arc's own
        // angle is added in radians, a twentieth of it per sample.
        const float angle = -arc->rotation() / kDegrees + float(i) * arc->getAngle() / kArcSamples;
        polyline.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * arc->getRadius());
    }
    Vec2 meet;
    float leave = 0;
    // Half the radius of the player's body, which is tied with width / 2.
    const float radius = getPhysicsSizeWithScaleFactor().width / 4;
    // Without a meeting point the present dash simply goes on.
    if (ZPMathUtil::getInstance()->getCirclePolygonIntersectPoint(worldPosition(), radius, dashAngle_,
                                                                  polyline, meet, leave)) {
        flyWithAngle(leave);
    }
}

void OMDPlayerSprite::updateCheck() {
    if (getGlRoleDead()) {
        return;
    }
    const Vec2 at = worldPosition();
    // In orbit only the bottom counts, and the lower edge is what is tested; in flight the
    // player's centre is tested against all four sides.
    if (tied_) {
        if (at.y - getFactSize(false).height / 2 <= 0) {
            deadByAccacking();
        }
        return;
    }
    const engine::Size screen = engine::director().visibleSize();
    if (at.x < 0 || at.x > screen.width || at.y < 0 || at.y > screen.height) {
        deadByAccacking();
        setVisible(false);
    }
}

// Has no guard of its own against a second call: updateCheck and dealWithPhysicsNode both test
// getGlRoleDead first.
void OMDPlayerSprite::deadByAccacking() {
    MusicManager::getInstance()->playEffect(EffectType::Bump01);
    showDeadAction(false, false, kDeadHitScale);
    if (OneMoreDashGameLayer* layer = OneMoreDashGameLayer::instance) {
        // Pausing unschedules the layer's update, so no further position check follows while the
        // game over waits out its delay.
        layer->pauseGame();
        layer->gameOver(kGameOverDelay);
    }
}
